/*
 * Builds the dialogs and short messages that lie over the constellations and hands them out as one
 * list, all hidden at first. Their buttons call methods of the SkillTreePanelController found
 * among the parents, so the list has to be placed below an object that carries it. Many labels and
 * pictures are empty here and only have names, by which they can be filled later.
 */
#include "core/rewards/coin_changer.hpp"
#include "progression/constellations/constellations_scene.hpp"
#include "progression/constellations/skill_tree_panel_controller.hpp"
#include "ui/kit.hpp"
#include "ui/named_frame.hpp"

namespace quorrin {
namespace {

using Controller = SkillTreePanelController;
using enum SkillConstellations;

// Has the same values as the style of this name in video_boost_scenes.cpp; each file keeps its own
// copy, so a change here does not reach the boost panels.
constexpr BoxStyle nightWell{rgb(0x2b2466), rgb(0x6a4fb8), 40};

// Makes a hidden dialog whose exit button calls the given controller method. Each caller passes
// its own, so leaving a dialog runs that dialog's handler.
Layout skyDialog(std::string name, const std::string& titleKey, Layouts content, void (Controller::*close)()) {
    return withNamedFrame(dialog(std::move(name), Text{titleKey}, std::move(content), {.headerName = "TopBar"}))
        .whenBuilt([close](Object& panel) {
            // Looked up only once the panel is built, because a layout has no parents in which to
            // search.
            Controller* controller = panel.getInParent<Controller>();
            panel.child<Button>("ExitButton")->onClick.add(controller, close);
        })
        .hidden();
}

Layout coin() {
    // Names the location outright, where the coins of the boost scenes leave it to CoinChanger's
    // default.
    return image("CashImage", "icons/coin").with<CoinChanger>(Location::Location1);
}

Layout missingPoints() {
    const Layout wanted = box("", nightWell,
                              {image("SkillpointImage", "").size(210).moving(motion::bob({0, 8}, 2)),
                               label("NeededSkillpointText", "", theme::outlined.sized(130))})
                              .asRow(30)
                              .fillWidth()
                              .height(300);
    // One way to pay: a button with the price, and below it what the player owns of that currency.
    // The icon is used twice, at 72 and at 44. Two such columns and their gap take 2 * 404 + 32 =
    // 840 in width.
    const auto offer = [](const Layout& icon, const std::string& buttonName, const char* priceName,
                          const char* purseName, const char* ownedName, const BoxStyle& style,
                          void (Controller::*buy)()) {
        const Layout price = button(buttonName, style, {icon.size(72), label(priceName, "", theme::outlined)});
        const Layout purse = row(purseName, {label("Caption", Text{"SkillYouHave"}, theme::note), icon.size(44),
                                             label(ownedName, "", theme::body.sized(34))});
        return column({price.size(404, 150).onClick(buy), purse.gap(8).width(404)});
    };
    return skyDialog(
        "MissingSkillpointPanel", "SkillMissingTitle",
        {wanted, paragraph("Text", Text{"SkillMissingText"}),
         row({offer(coin(), "BuyButtonCash", "CostNumberTextCash", "Cash", "SkillPointCashText", theme::green,
                    &Controller::OnBuySkillpointsWithCashMoneyClicked),
              offer(image("icons/diamond"), "BuyButtonDiamonds", "CostNumberTextDiamonds", "Diamonds",
                    "SkillPointDiamondsText", theme::blue, &Controller::OnBuySkillpointsWithDiamondsClicked)})
             .gap(32)},
        &Controller::OnNotEnoughSkillpointsCloseButtonyClicked);
}

Layout congratulations() {
    // Three pictures one inside the other, at 380, 330 and 190, so the spinning and the pulsing
    // one stay visible around the skill's own.
    const Layout star = box("", nightWell,
                            {image("skills/nodes/selection").size(380).moving(motion::spin(14)),
                             image("skills/nodes/bought").size(330).moving(motion::pulse(.05f, 1.4f)),
                             image("SkillImage", "").size(190)})
                            .fillWidth()
                            .height(420);
    // The OK button and the exit button share one handler, so both ways out do the same.
    return skyDialog(
        "CongratulationsPanel", "SkillUnlockedTitle",
        {column("Skill", {star, label("SkillNameText", "", theme::heading), paragraph("SkillEffectText", "")})
             .fillWidth(),
         primaryButton("OKButton", Text{"OK"}).onClick(&Controller::closeCongratulationsPanel)},
        &Controller::closeCongratulationsPanel);
}

// The price is only printed on the button; the handler is not given it. Whatever the handler
// charges must therefore come from the same LaneReset constant that the caller passes here.
Layout resetOffer(std::string name, const std::string& titleKey, Layouts refunds, int price,
                  void (Controller::*buy)()) {
    const Layout words = column({label("Title", Text{titleKey}, theme::body.left()).fillWidth(),
                                 row("", std::move(refunds)).gap(36).justify(Align::Start).fillWidth()});
    return band(std::move(name),
                {words.gap(10).fillWidth(),
                 primaryButton("ResetButton", std::to_string(price), "icons/diamond").width(260).onClick(buy)})
        .height(190);
}

Layout resetOffers() {
    // Both tags are used twice, in the band of their own continent and in the one for both. The
    // copies share a name, so a lookup has to start from the band to reach the right one.
    const Layout chocolate = priceTag("ChocoSkillpointText", skillPointSprite(Praline), theme::body.sized(52));
    const Layout icecream = priceTag("IceSkillpointText", skillPointSprite(Icecream), theme::body.sized(52));
    const Layout help =
        imageButton("ResetInfoButton", "icons/question").size(96).onClick(&Controller::controlResetPanel);
    // The explanation starts hidden, and the question mark beside the text calls
    // controlResetPanel. Each of the three bands pairs its refunds with its own price and handler;
    // the last one uses the price for all lanes.
    return skyDialog("ResetSkillpointsPanel", "SkillResetTitle",
                     {row({paragraph("Text", Text{"SkillResetText"}, theme::body.sized(36).left()), help}).fillWidth(),
                      paragraph("ResetInfoPanel", Text{"SkillResetInfo"}, theme::note.left()).hidden(),
                      resetOffer("ChocolateSkillpoints", continentNameKey(Praline), {chocolate},
                                 LaneReset::priceOfOneLane, &Controller::OnResetPanelChocButtonClicked),
                      resetOffer("IcecreamSkillpoints", continentNameKey(Icecream), {icecream},
                                 LaneReset::priceOfOneLane, &Controller::OnResetPanelIceButtonClicked),
                      resetOffer("AllCitiesPanel", "SkillResetBoth", {chocolate, icecream}, LaneReset::priceOfAllLanes,
                                 &Controller::OnResetPanelAllCitiesButtonClicked)},
                     &Controller::OnResetPanelCloseButtonClicked)
        .whenBuilt([](Object& panel) {
            // Added after building, because the top bar is made inside the dialog and is not
            // within reach of the layout above. Offsets grow downwards, so -104 puts the counter
            // above the bar's upper edge.
            panel.child("TopBar")->instantiate(
                counter("Diamonds", "SkillPointChocoText", "icons/diamond").anchor(Anchor::Top, 0, -104));
        });
}

// A bubble without any button of its own. It ignores input, so it does not take the taps meant for
// what lies beneath it. The default height suits the messages about skills; callers pass another y
// where the bubble would cover what it speaks of.
Layout message(std::string name, std::string icon, const std::string& textKey, float y = 900) {
    return box(std::move(name), theme::bubble,
               {image(std::move(icon)).size(110), paragraph("Text", Text{textKey}, theme::body.left())})
        .asRow(24)
        .padding(36, 28)
        .width(900)
        .at(540, y)
        .moving(motion::popIn())
        .ignoresInput()
        .hidden();
}

} // namespace

// The names given to the messages are their only handles, since they carry no controller and no
// click handler.
Layouts constellationDialogs() {
    return {missingPoints(), resetOffers(), congratulations(),
            message("UnlockPreviousSkillsPanel", "icons/lock", "SkillUnlockPrevious"),
            message("UnlockObservatoryPanel", "icons/observatory", "SkillUnlockObservatory"),
            message("MaxLevelReachedPanel", "icons/trophy", "SkillMaxLevelReached"),
            message("NotEnoughCashPanel", "icons/alert", "SkillNotEnoughCash"),
            message("NotEnoughDiamondsPanel", "icons/diamond", "SkillNotEnoughDiamonds"),
            // Under the reset panel, clear of the offers that they speak of.
            message("NothingToResetPanel", "icons/reset", "SkillResetNothing", 1540),
            message("ResetNeedsBothPanel", "icons/reset", "SkillResetNeedsBoth", 1540)};
}

} // namespace quorrin
