/*
 * Builds the two confirm dialogs and carries a tap on the price to the shop section that sells the
 * offer. ConfirmPanelInvoker finds the ShopItem for a pressed button and loads the scene, whose
 * controller receives the item in startDialog() and fills the widgets by name. No diamonds are
 * taken here: buy() maps the offer to a section's method, and that method charges the player. The
 * chest dialog reuses this path and replaces just the name and the details.
 */
#include "shop_online/offers/confirm_purchase.hpp"

#include "core/panels/panel_controller_base.hpp"
#include "core/state/game_manager.hpp"
#include "core/switching/scene_change_manager.hpp"
#include "core/texts/script_texts.hpp"
#include "shop_online/offers/offer_sections.hpp"
#include "shop_online/offers/shop_item.hpp"
#include "ui/kit.hpp"

namespace quorrin {
namespace {

// The method pointer decides Section, and that type decides which component is fetched from the
// shop object, so the object must carry it.
template <class Section>
void call(const Object& shop, void (Section::*buy)()) {
    (*shop.get<Section>().*buy)();
}

void buy(ShopDiamondPurchases offer, const Object& shop) {
    using enum ShopDiamondPurchases;
    // Offers without a section method of their own share one. X50Boost and X1000Boost sell the
    // X2Boost offer, and both skill points sell H4InstantCandy; their rows in the offer table have
    // the same prices, 50 and 100, so the terms agree.
    switch (offer) {
    case WoodenChest: return call(shop, &CratesPanelController::BuyCommonChest);
    case RareChest: return call(shop, &CratesPanelController::BuyRareChest);
    case GoldenChest: return call(shop, &CratesPanelController::BuyEpicChest);
    case LegendaryChest: return call(shop, &CratesPanelController::BuyLegendaryChest);
    case X2Boost:
    case X50Boost:
    case X1000Boost: return call(shop, &PowerUpPanelController::Buy1h2xBoost);
    case X4Boost: return call(shop, &PowerUpPanelController::Buy3d4xBoost);
    case X5Boost: return call(shop, &PowerUpPanelController::Buy7d5xBoost);
    case X10Boost: return call(shop, &PowerUpPanelController::Buy4h10xBoost);
    case X20Boost: return call(shop, &PowerUpPanelController::Buy12h20xBoost);
    case X100Boost: return call(shop, &PowerUpPanelController::Buy10m100xBoost);
    case FreeIC: return call(shop, &InstantCashPanelController::Buy4hFreeIC);
    case H4InstantCash: return call(shop, &InstantCashPanelController::Buy4hIC);
    case D1InstantCash: return call(shop, &InstantCashPanelController::Buy1dIC);
    case D3InstantCash: return call(shop, &InstantCashPanelController::Buy3dIC);
    case H4InstantCandy:
    case ChocoSkillPoint:
    case IceSkillPoint: return call(shop, &CandyPanelController::Buy4hSC);
    case D1InstantCandy: return call(shop, &CandyPanelController::Buy1dSC);
    case D3InstantCandy: return call(shop, &CandyPanelController::Buy3dSC);
    }
}

/// Shows an offer, and hands a tap on its price to the shop's section that sells it.
class ConfirmPanelController : public PanelControllerBase, public IStartDialog<Handle<ShopItem>> {
public:
    // The price shown and the grey state go by the card's itemCost, while the section charges the
    // price in the offer table, so the two must match.
    void startDialog(Handle<ShopItem> item) override {
        const ShopDiamondPurchases offer = item->offer;
        child<Image>("Panel/ContentBox2/ImagePurchasedItem")->setSprite(getItemSpriteFromEnum(offer));
        child<Label>("Panel/TextItem")->setKey(nameKeyOf(diamondOffer(offer)));
        // A gift reads as one, not as a price of nothing.
        const bool isFree = item->itemCost == 0;
        child("Panel/Button/Icon")->setActive(!isFree);
        child<Label>("Panel/Button/CostText")
            ->setText(isFree ? ScriptTexts::Localize("Free") : std::to_string(item->itemCost));
        // The condition holds a copy of the cost but asks for the balance each time it runs, so
        // each evaluation sees the current diamonds.
        greyUnless(*child("Panel/Button"), [cost = item->itemCost] { return GameManager::getDiamonds() >= cost; });
        addFunctionToConfirmButton(offer);
        showContent(*item);
    }

protected:
    Handle<Button> getExitButton() override { return child<Button>("Panel/TopNavBar/Button"); }
    virtual const char* nameKeyOf(const DiamondOffer& offer) const { return offer.nameKey; }

    /// Repeats the amount on the offer's card, if it has one.
    virtual void showContent(const ShopItem& item) {
        // The amount was already worked out for the card, so its text and icon are copied from
        // there. Without an AmountText the band is hidden, and the early return avoids reading a
        // null handle.
        const Handle<Object> amount = item.object().tryChild("AmountText");
        child("Amount")->setActive(amount != nullptr);
        if (!amount) return;
        child<Label>("Amount/AmountText")->setText(amount->get<Label>()->text());
        child<Image>("Amount/Icon")->setSprite(amount->parent()->child<Image>("Icon")->sprite());
    }

private:
    void addFunctionToConfirmButton(ShopDiamondPurchases offer) {
        // The offer is captured by value and the shop is looked up when the listener is added, so
        // the tap itself needs neither the item nor a new search.
        child<Button>("Panel/Button")->onClick.add(this, [offer, shop = find("ShopCanvas")] { buy(offer, *shop); });
    }
};

// A null frame marks an empty promise, which hides its line; count and key are then unused.
struct PromisedCards {
    const char* frame = nullptr;
    int count = 0;
    const char* key = nullptr;
};

struct ChestPromise {
    /// The range of cards, as shown, and the count that its words go by.
    const char* cards;
    int most;
    PromisedCards first = {}, second = {};
};

/// In the order of the chests in ShopDiamondPurchases.
constexpr ChestPromise chestPromises[] = {
    {"2-5", 5},
    {"13-17", 17, {"Rare", 2, "RareCards"}},
    {"33-37", 37, {"Epic", 1, "EpicCards"}, {"Rare", 2, "RareCards"}},
    {"63-67", 67, {"Legendary", 1, "LegendaryCards"}, {"Epic", 3, "EpicCards"}},
};

/// The confirm dialog that also tells what a chest holds.
class ConfirmPanelControllerChest : public ConfirmPanelController {
protected:
    const char* nameKeyOf(const DiamondOffer& offer) const override { return offer.chestNameKey; }
    void showContent(const ShopItem& item) override { setContentBasedOnChest(item.offer); }

private:
    void setContentBasedOnChest(ShopDiamondPurchases offer) {
        // Chests are the first four offers, so the enum value is the row: GoldenChest is 2 and
        // gives "33-37" with at least one epic and two rare cards. Any later offer stops at the
        // range check and leaves the content as it was built.
        const auto index = static_cast<std::size_t>(offer);
        if (index >= std::size(chestPromises)) return;
        const ChestPromise& promise = chestPromises[index];
        child<Label>("CardContent/Text")
            ->setText(ScriptTexts::Sentence("Cards", {{promise.cards, static_cast<double>(promise.most)}}));
        child("AtLeastText")->setActive(promise.first.frame != nullptr);
        showCards(*child("FirstContent"), promise.first);
        showCards(*child("SecondContent"), promise.second);
    }

    static void showCards(Object& line, const PromisedCards& cards) {
        line.setActive(cards.frame != nullptr);
        // Appending a null frame to a string would be undefined behaviour, so an empty promise
        // must stop here.
        if (!cards.frame) return;
        line.child<Image>("Image")->setSprite(std::string("collectibles/cards/") + cards.frame);
        line.child<Label>("Text")->setText(
            ScriptTexts::Sentence(cards.key, {{std::to_string(cards.count), static_cast<double>(cards.count)}}));
    }
};

Layout confirmDialog(const Layouts& details) {
    Layouts content{box("ContentBox2", theme::skyWell,
                        {image("shop/decor/rays").size(440).moving(motion::spin(14)),
                         image("ImagePurchasedItem", "").size(400, 360).moving(motion::bob({0, -10}, 2))})
                        .fillWidth()
                        .height(440),
                    paragraph("TextItem", "", theme::heading.sized(52))};
    content.insert(content.end(), details.begin(), details.end());
    content.push_back(button("Button", theme::green, {priceTag("CostText", "icons/diamond", theme::outlined.sized(56))})
                          .size(460, 150));
    // The controller looks for the exit button under "Panel/TopNavBar/Button", so the title panel
    // is renamed once it is built.
    const Layout panel =
        dialog("Panel", Text{"ConfirmPurchaseTitle"}, std::move(content), {.width = 860, .exitButton = "Button"})
            .whenBuilt([](Object& built) { built.child("TitlePanel")->setName("TopNavBar"); });
    return group("ConfirmCanvas", {panel});
}

Layout cardsLine(std::string name) {
    return band(std::move(name), {image("Image", "collectibles/cards/back").size(72, 100),
                                  label("Text", "", theme::body.sized(44).left()).fillWidth()})
        .gap(32);
}

} // namespace

void ConfirmPanelInvoker::openConfirmPanel(const Object& pressed) {
    open("ConfirmPurchase", pressed.getInParent<ShopItem>());
}

void ConfirmPanelInvoker::openConfirmPanelChest(const Object& pressed) {
    open("ConfirmPurchaseChest", pressed.getInParent<ShopItem>());
}

void ConfirmPanelInvoker::openInfoPanelChest(const Object& pressed) {
    open("ConfirmPurchaseChest", pressed.get<ShopItem>());
}

void ConfirmPanelInvoker::open(const std::string& sceneName, Handle<ShopItem> item) {
    // A button without a ShopItem opens nothing, and a second tap while the scene is still loading
    // does not load it twice.
    if (!item || Scenes::isLoading(sceneName)) return;
    startRoutine(SceneChangeManager::LoadSceneAndStartDialog<Handle<ShopItem>>(sceneName, item));
}

Layout confirmPurchaseScene() {
    return confirmDialog({band("Amount", {priceTag("AmountText", "icons/coin", theme::heading)}).hidden()})
        .with<ConfirmPanelController>();
}

// There is no Amount band here, since the chest controller's showContent() does not look for one.
// The names must match those in setContentBasedOnChest().
Layout confirmPurchaseChestScene() {
    return confirmDialog({cardsLine("CardContent"),
                          label("AtLeastText", Text{"ChestHoldsAtLeast"}, theme::note.sized(36)),
                          cardsLine("FirstContent"), cardsLine("SecondContent")})
        .with<ConfirmPanelControllerChest>();
}

} // namespace quorrin
