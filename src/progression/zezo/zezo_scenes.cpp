/*
 * Lays out the two dialogs in which Zezo makes his offers, both in the frame that zezoDialog()
 * gives. The production dialog holds a hidden page for each offer, with two for cash, above one
 * pair of buttons. The city dialog sets a plain gift beside a larger one. ZezoBonus and
 * ZezoBonusCity are attached to the finished dialogs and take the player's choice.
 */
#include "progression/zezo/zezo_scenes.hpp"

#include "city/buildings/building_tables.hpp"
#include "core/state/game_manager.hpp"
#include "progression/zezo/zezo_bonus.hpp"
#include "progression/zezo/zezo_bonus_city.hpp"
#include "ui/kit.hpp"

namespace quorrin {
namespace {

Layout zezoDialog(std::string name, Layouts content) {
    // The renaming waits until the dialog is built, as it works on its objects. TitlePanel must be
    // looked up before it becomes HeaderBar, and later lookups have to use the new names.
    return dialog(std::move(name), Text{"ZezoOfferTitle"}, std::move(content)).whenBuilt([](Object& panel) {
        Object& header = *panel.child("TitlePanel");
        header.setName("HeaderBar");
        header.parent()->setName("PanelImage");
    });
}

Layout happyZezo(float height) {
    return image("Zezo", "figures/zezo/happy").height(height).pivot(Anchor::Bottom).moving(motion::sway(2.5f, 2.4f));
}

Layout shining(std::string sprite, float side) {
    // The rays reach past the picture: a side of 260 gives rays of 403, while the group itself
    // still measures 260.
    return group({image("collectibles/ceremony/rays").size(side * 1.55f).moving(motion::spin(24)),
                  image("Picture", std::move(sprite)).size(side).moving(motion::bob({0, 8}, 1.8f))})
        .size(side);
}

/// Zezo beside his gift, over a line on what it does.
Layout offerContent(const std::string& name, std::string sprite, Caption amount, const std::string& textKey) {
    const Layout stage =
        box("", theme::skyWell,
            {happyZezo(440).at(220, 490), shining(std::move(sprite), 260).at(610, 210),
             label("Amount", std::move(amount), theme::outlined.sized(76)).size(400, 100).at(610, 420)})
            .size(844, 510);
    // Hidden, so that the pages in one dialog do not all show at once. Each can be told by its
    // name, such as ChestContent.
    return column(name + "Content", {stage, paragraph("Description", Text{textKey}).height(120)}).fillWidth().hidden();
}

Layout offerContent(ZezoOffer offer, Caption amount) {
    const std::string name = bonusName(offer);
    // The name also forms the text key, so Chest reads ZezoOfferChest and a changed name needs a
    // changed text. The location matters only for the icon of cash, which has pages of its own
    // below.
    return offerContent(name, offerIcon(offer, Location::Location1), std::move(amount), "ZezoOffer" + name);
}

Layout productionBoostContent(ZezoOffer offer) {
    return offerContent(offer, offerAmountText(offer));
}

Layout candyOffer(std::string name, const Layout& picture, const Layout& action) {
    return card(std::move(name), {box("", theme::skyWell, {picture}).size(370, 290),
                                  label("Amount", "", theme::heading).size(360, 84), action.width(370)});
}

} // namespace

Layout zezoBonusScene() {
    const Layout decline = textButton("DeclineButton", Text{"ZezoDecline"}, theme::blue)
                               .width(340)
                               .onClick<ZezoBonus>([](ZezoBonus& panel) {
                                   panel.DeclineOffer();
                                   panel.CloseScene();
                               });
    // The two cash pages differ in name and picture but share one text, so they use the longer
    // overload and bring their own sprites.
    return zezoDialog(
               "ZezoBonus",
               {offerContent("Cash", "icons/coinStack", "", "ZezoOfferCash"),
                offerContent("IceCash", "icons/coinStackIce", "", "ZezoOfferCash"),
                offerContent(ZezoOffer::PowerUp, Text{"ZezoPowerUpTime"}),
                offerContent(ZezoOffer::PowerUp2, Text{"ZezoPowerUp2Time"}), offerContent(ZezoOffer::Diamonds, "25"),
                offerContent(ZezoOffer::Chest, Text{"ZezoRareChest"}),
                offerContent(ZezoOffer::Card, Text{"ZezoEpicCard"}), productionBoostContent(ZezoOffer::TrainBoost),
                productionBoostContent(ZezoOffer::ShipBoost), productionBoostContent(ZezoOffer::FloorBoost),
                row({decline, primaryButton("BonusButton", Text{"ZezoAccept"}, "icons/video").width(480)}).gap(24)})
        .with<ZezoBonus>();
}

Layout zezoBonusCityScene() {
    // Asked once, while the dialog is built, so its pictures show the candy of the player's
    // location at that moment.
    const std::string candy = superCandyIcon(GameManager::getCurrentLocation());
    const Layout greeting =
        row({happyZezo(300), paragraph("Description", Text{"ZezoCityOffer"}, theme::body.left())}).gap(30).fillWidth();
    const Layout plain =
        candyOffer("PlainOffer", image(candy).size(150),
                   secondaryButton("CollectButton", Text{"Collect"}).onClick(&ZezoBonusCity::onCollectButtonClicked));
    // One candy of 170 and three of 130 make four, to match the x4 on the button.
    const Layout heap = group({shining(candy, 170).at(185, 125), image(candy).size(130).at(90, 200),
                               image(candy).size(130).at(280, 200), image(candy).size(130).at(185, 215)});
    const Layout boosted =
        candyOffer("VideoOffer", heap,
                   primaryButton("BonusButton", "x4", "icons/video").onClick(&ZezoBonusCity::OnBonusButtonClicked));
    return zezoDialog("ZezoBonusCity", {greeting, row({plain, boosted}).gap(24)}).with<ZezoBonusCity>();
}

} // namespace quorrin
