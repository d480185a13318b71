/*
 * Takes a money purchase from the tap to the thanks. A buy method leaves a mark in the preferences
 * and hands the product to the store, whose answer onFrame polls for. A bought product is granted,
 * reported if the player began it here, saved and thanked for, in that order. The owned state
 * rules the buttons: deactivatePackages locks what is owned, and the price and offline texts leave
 * those labels alone. The free gift takes a shorter way that does not touch the store.
 */
#include "shop_online/shop/shop_manager.hpp"

#include "core/logging/orvel_logger.hpp"
#include "core/scripts.hpp"
#include "core/state/game_manager.hpp"
#include "core/switching/scene_change_manager.hpp"
#include "core/texts/script_texts.hpp"
#include "core/timing/countdown_text.hpp"
#include "customisation/chests/chest_manager.hpp"
#include "platform/services/store.hpp"
#include "platform/storage/preferences.hpp"
#include "platform/text/strings.hpp"
#include "platform/widgets/button.hpp"
#include "platform/widgets/label.hpp"
#include "production/barriers/blockade_controller.hpp"
#include "production_management/machine/scm_element_manager.hpp"
#include "shop_online/attribution/attribution_script.hpp"
#include "shop_online/rating/store_rating.hpp"
#include "shop_online/shop/money_products.hpp"
#include "shop_online/shop/product_contents.hpp"
#include "shop_online/shop/shop_congratulations.hpp"
#include "shop_online/shop/shop_items_manager.hpp"
#include "shop_online/statistics/diamond_reasons.hpp"
#include "shop_online/statistics/player_data_controller.hpp"
#include "shop_online/statistics/statistics_forms.hpp"

#include <fmt/core.h>

namespace quorrin {
namespace {

// Holds 0 until the first purchase has been processed and 1 from then on.
constexpr auto madePurchaseKey = "MadePurchase";
/// Set while a purchase that the player began in the shop is open; only such a one is reported.
constexpr auto itemBoughtKey = "ItemBought";
constexpr DateTime offerEnd{2021, 7, 1};
constexpr ShopBoost giftBoost{"1hx2", 2, shopSeconds::hour};

bool isCity() {
    return isCityName(Scenes::baseName());
}

// A product without an isOwned function counts as not owned, so its button stays open for another
// purchase. The button's id must be one that findProductContent knows.
bool isOwned(const ProductButton& button) {
    const ProductContent* content = findProductContent(button.productId);
    return content->isOwned && content->isOwned();
}

Label& priceLabel(const ProductButton& button) {
    return *button.object().getInChildren<Label>();
}

void trackPurchaseWithAttribution(const MoneyProduct& product, const StoreProduct& sold,
                                  const std::string& transactionId) {
    reportTreePlanted();
    AttributionScript::sendEvent("af_purchase", {{"af_currency", sold.isoCurrencyCode},
                                                 {"af_revenue", sold.localisedPrice},
                                                 {"af_quantity", "1"},
                                                 {"SKU", product.sku},
                                                 {"TRANSACTION_ID", transactionId}});
}

void trackPurchaseForSession(const MoneyProduct& product, const StoreProduct& sold) {
    PlayerDataController::trackShopIAP(
        {product.item, sold.price, sold.isoCurrencyCode, PlayerDataController::getTotalPlayTime()});
}

void trackPurchaseForLTV(InAppPurchaseForm& form, const MoneyProduct& product, const StoreProduct& sold) {
    form.SendIAPEvent(product.item, sold.price, sold.isoCurrencyCode);
}

} // namespace

void ShopManager::onCreate() {
    // Written only when the key is missing, so the mark of an earlier purchase survives the next
    // opening of the shop.
    if (!Preferences::hasKey(madePurchaseKey)) Preferences::setInt(madePurchaseKey, 0);
    productButtons = object().getAllInChildren<ProductButton>();
    timeLeftText = child<Label>("TimeLeftText");
    // Has to follow the filling of productButtons, since it walks that list.
    deactivatePackages();
}

void ShopManager::onStart() {
    // With the managers, so that a report is not dropped when the shop closes right after a purchase.
    purchaseForm = scripts<InAppPurchaseForm>();
    // Added only when there is none yet, so opening the shop again reuses the form instead of
    // stacking up another.
    if (!purchaseForm) purchaseForm = scriptsObject()->add<InAppPurchaseForm>();
    requestMoneyProducts();
    showCountdown();
}

void ShopManager::onFrame() {
    // Runs on each frame because the text counts tenths of a second once less than a day is left.
    showCountdown();
    // An answer stays with the store until a shop is there to take it.
    if (object().scene().isUnloading()) return;
    const std::optional<PurchaseAnswer> answer = service<Store>().takeAnswer();
    if (!answer) return;
    // A purchase that did not go through also clears the mark. Left in place, it would make a
    // later answer look like one the player began here.
    if (answer->bought)
        ProcessPurchase(*answer);
    else
        Preferences::deleteKey(itemBoughtKey);
}

void ShopManager::onGui() {
    const bool available = service<Store>().isCatalogueAvailable();
    if (!available)
        setOfflineText();
    else if (!pricesAreShown)
        SetLocalizedPrices();
    // Turning false while the catalogue is away makes SetLocalizedPrices run once more when it
    // returns, which replaces the offline texts.
    pricesAreShown = available;
}

// Buying

void ShopManager::buy(const std::string& productId) {
    // The mark lies in the preferences rather than in a field, so another instance of the shop
    // that takes the answer can still tell that the player began the purchase.
    Preferences::setInt(itemBoughtKey, 1);
    service<Store>().purchase(productId);
}

void ShopManager::ProcessPurchase(const PurchaseAnswer& purchase) {
    const bool begunInShop = Preferences::getInt(itemBoughtKey) == 1;
    if (const ProductContent* content = findProductContent(purchase.productId)) {
        grant(*content);
        if (begunInShop)
            trackInAppPurchaseWithDifferentTrackingMethods(*findMoneyProduct(content->id), purchase.transactionId);
        // Comes after grant, so that the save takes in what has just been given.
        scripts<SceneChangeManager>()->saveToJSONs();
        congratulate(*content);
        if (content->id == "d650") OrvelLogger::Info("ProcessPurchase: PASS. Product: '" + purchase.productId + "'");
    } else {
        OrvelLogger::Info("ProcessPurchase: FAIL. Unrecognized product: '" + purchase.productId + "'");
    }
    // Locks the button of a one-off product at once, now that grant has set its owned flag.
    deactivatePackages();
    // The key must still hold its old value here, so the line that sets it to 1 has to stay below.
    // A first purchase that was not begun in the shop sets the key too, and the event is then no
    // longer sent.
    if (begunInShop && Preferences::getInt(madePurchaseKey) == 0) AttributionScript::sendEvent("Unique_PU");
    Preferences::setInt(madePurchaseKey, 1);
    Preferences::deleteKey(itemBoughtKey);
}

void ShopManager::grant(const ProductContent& content) {
    for (const ShopBoost& boost : content.boosts)
        boost.addToInventory();
    if (content.legendaryChest) scripts<ChestManager>()->addLegendaryChest();
    if (content.diamonds > 0) GameManager::addDiamonds(content.diamonds, TaskForEarningDiamonds::PURCHASED_IN_SHOP);
    // Empty for a product that leaves no owned mark.
    if (content.setOwned) content.setOwned(true);

    // Two products also act on the running scene: barriers are cleared only outside the city, and
    // city production is recalculated only inside it. In the other scene just the steps above
    // apply.
    if (content.id == "blockaderemover" && !isCity()) Scenes::findComponent<BlockadeController>()->removeAllBlockades();
    if (content.id == "tripplecityincome" && isCity()) scripts<SCMElementManager>()->calcAndSetSCMProduction();
    // Fires last, so listeners find the goods already handed over.
    onProductGranted(content.id);
}

void ShopManager::congratulate(const ProductContent& content) {
    // A product with a reward name gets the shared diamonds congratulation. The others go out
    // through onThanks, with a localised text if they have a key and their fixed text if not.
    if (content.rewardName) return showCongratulations("diamonds", content.rewardName);
    onThanks(content.id, content.picture, content.shownAmount,
             content.textKey ? ScriptTexts::Localize(content.textKey) : content.fixedText);
}

void ShopManager::trackInAppPurchaseWithDifferentTrackingMethods(const MoneyProduct& product,
                                                                 const std::string& transactionId) {
    // If the store does not know the product, an empty StoreProduct is used and the reports still
    // go out, with default price and currency.
    const StoreProduct sold = service<Store>().product(product.id).value_or(StoreProduct{});
    trackPurchaseWithAttribution(product, sold, transactionId);
    trackPurchaseForSession(product, sold);
    trackPurchaseForLTV(*purchaseForm, product, sold);
    OrvelLogger::Info(fmt::format("{} = {}", product.id, sold.localisedPrice));
}

void ShopManager::FreeBoost() {
    giftBoost.addToInventory();
    // Must be set before deactivatePackages, which hides the gift's banner by this flag.
    ShopItemsManager::setFreeGift(true);
    deactivatePackages();
    showCongratulations("boost", "x2");
}

// Labels

void ShopManager::deactivatePackages() {
    for (const auto& button : productButtons) {
        if (!isOwned(*button)) continue;
        button->get<Button>()->setInteractable(false);
        priceLabel(*button).setKey("AlreadyBought");
    }
    if (ShopItemsManager::getFreeGift()) child("FreeGift")->hide();
    // Already hidden in onCreate outside the city, so ShopPanelController finds the section
    // inactive and ignores a request to open it.
    if (!isCity()) child("InstantSuperCandy")->hide();
}

// A product that the store does not list keeps its present label, and an owned one keeps its
// "AlreadyBought".
void ShopManager::SetLocalizedPrices() {
    for (const auto& button : productButtons)
        if (const auto product = service<Store>().product(button->productId); product && !isOwned(*button))
            priceLabel(*button).setText(product->localisedPrice);
    OrvelLogger::Info("ShopManager Price texts set");
}

void ShopManager::setOfflineText() {
    for (const auto& button : productButtons)
        if (!isOwned(*button)) priceLabel(*button).setKey("NoConnection");
}

void ShopManager::showCountdown() {
    const double secondsLeft = secondsBetween(Time::clock(), offerEnd.ticks());
    // Exactly 0 seconds left still shows the label; at -0.1 it is hidden and its text is no longer
    // updated.
    timeLeftText->object().setActive(secondsLeft >= 0);
    if (secondsLeft >= 0) timeLeftText->setText(ScriptTexts::Captioned("TimeLeft", TimeSpanToString(secondsLeft)));
}

std::string ShopManager::TimeSpanToString(double seconds) {
    return countdownTextWithTenths(seconds);
}

} // namespace quorrin
