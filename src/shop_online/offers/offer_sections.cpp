/*
 * Sells the diamond offers section by section. The cash and candy sections work out their amounts
 * at start and write them on the cards, and the buy methods later hand over those stored amounts.
 * A sale runs in a fixed order: pay() checks and takes the diamonds, the goods are added, then
 * "Congratulations" replaces the dialog. The free chest and the free cash are limited by two
 * preferences instead of by diamonds.
 */
#include "shop_online/offers/offer_sections.hpp"

#include "core/congratulations/congratulations_manager.hpp"
#include "core/logging/orvel_logger.hpp"
#include "core/scripts.hpp"
#include "core/state/game_manager.hpp"
#include "core/switching/scene_change_manager.hpp"
#include "customisation/chests/chest_manager.hpp"
#include "platform/storage/preferences.hpp"
#include "platform/widgets/label.hpp"
#include "production/hub/idle_manager.hpp"
#include "production_management/ledger/production_continent_manager.hpp"
#include "production_management/machine/scm_element_manager.hpp"
#include "shop_online/shop/product_contents.hpp"
#include "shop_online/shop/shop_congratulations.hpp"
#include "shop_online/shop/shop_items_manager.hpp"
#include "shop_online/statistics/player_data_controller.hpp"
#include "shop_online/stored_wait.hpp"
#include "shop_online/videos/rewarded_video_service.hpp"

namespace quorrin {
namespace {

using enum ShopDiamondPurchases;
using namespace shopSeconds;
// Holds the time of the last free chest; for freeCashKey below, only the presence of the key
// matters.
constexpr auto freeChestKey = "FreeChestOpened";
constexpr auto freeCashKey = "FreeInstantCash";

/// Takes the offer's price or, if the player is short of it, says so and gives false.
bool pay(ShopDiamondPurchases offer) {
    // Nothing is taken unless the whole price is there, and a false result means that the caller
    // must not hand anything over. A balance equal to the price is enough.
    const DiamondOffer& terms = diamondOffer(offer);
    if (GameManager::getDiamonds() < terms.price) {
        scripts<SceneChangeManager>()->LoadSceneAdditive("NotEnoughDiamonds");
        return false;
    }
    GameManager::removeDiamonds(terms.price, terms.item);
    PlayerDataController::setShopConvertedDiamondsPurchase();
    return true;
}

void congratulate(std::string type, std::string name, double amount = 0) {
    // The info must be set before the scene is replaced, so that it is ready when
    // "Congratulations" opens.
    scripts<CongratulationsManager>()->setCongratulationsInfo(std::move(type), std::move(name), amount);
    scripts<SceneChangeManager>()->ReplaceAdditiveScene("Congratulations");
}

bool isOnChocolateContinent() {
    return GameManager::getCurrentLocation() == Location::Location1;
}

void sellChest(ShopDiamondPurchases offer, void (ChestManager::*addChest)(), const char* rewardName) {
    if (!pay(offer)) return;
    (*scripts<ChestManager>().*addChest)();
    congratulate("chest", rewardName);
}

void sellBoost(ShopDiamondPurchases offer, const ShopBoost& boost) {
    if (!pay(offer)) return OrvelLogger::Info("Broke");
    boost.addToInventory();
    congratulate("boost", "x" + std::to_string(boost.factor));
}

/// `heap` is the size of the reward's picture, from 1 to 3.
bool sellCash(ShopDiamondPurchases offer, const IdleNumber& amount, int heap) {
    // Diamonds are never taken for a trip that brings nothing.
    if (amount <= 0 || !pay(offer)) return false;
    scripts<GameManager>()->addCashMoney(amount);
    // The name joins continent and heap: a heap of 2 gives "supercash2" in Location1 and
    // "supercashice2" elsewhere.
    congratulate("Cash", (isOnChocolateContinent() ? "supercash" : "supercashice") + std::to_string(heap), amount);
    return true;
}

void sellCandies(ShopDiamondPurchases offer, const IdleNumber& amount, int heap) {
    if (amount <= 0 || !pay(offer)) return;
    scripts<GameManager>()->addSuperCandies(amount);
    congratulate("SuperCandy", (isOnChocolateContinent() ? "supercandy" : "icecandy") + std::to_string(heap), amount);
}

/// Works out what a rate yields in so many seconds, and writes it on the offer's card.
IdleNumber priceUp(const Object& section, const std::string& card, double rate, int seconds) {
    // The rate is per second: 2.5 over 3,600 seconds gives 9,000.
    const IdleNumber amount = rate * seconds;
    section.child<Label>(card + "/AmountText")->setText(amount.ToString());
    return amount;
}

/// Empty in a city.
Handle<IdleManager> production() {
    return scripts<IdleManager>();
}

} // namespace

// Chests

void CratesPanelController::onStart() {
    if (!Preferences::hasKey(freeChestKey)) Preferences::setString(freeChestKey, "0");
    lastButtonClick = readStoredTicks(freeChestKey);
    freeChestButton = child("FreeChestButton");
    freeChestTextGO = child("FreeChestWait");
    freeChestText = child<Label>("FreeChestText");
    // Sets the button and the wait text at once instead of on the next frame; the handles above
    // must be filled first.
    onFrame();
}

void CratesPanelController::onFrame() {
    // Button and wait are never shown together: below zero the wait is over, while exactly zero
    // still counts as waiting. msToWait is 43,200,000 milliseconds, or 12 hours.
    const float remaining = secondsLeftOfWait(lastButtonClick, msToWait);
    freeChestButton->setActive(remaining < 0);
    freeChestTextGO->setActive(remaining >= 0);
    if (remaining >= 0) freeChestText->setText(waitToString(remaining));
}

void CratesPanelController::BuyCommonChest() {
    sellChest(WoodenChest, &ChestManager::addCommonChest, "wooden chest");
}

void CratesPanelController::BuyRareChest() {
    sellChest(RareChest, &ChestManager::addRareChest, "iron chest");
}

// The three names differ: the GoldenChest offer adds an epic chest, which is announced as a
// "golden chest".
void CratesPanelController::BuyEpicChest() {
    sellChest(GoldenChest, &ChestManager::addEpicChest, "golden chest");
}

void CratesPanelController::BuyLegendaryChest() {
    sellChest(LegendaryChest, &ChestManager::addLegendaryChest, "legendary chest");
}

void CratesPanelController::OnBonusButtonClicked() {
    // With ads removed there is no video, so the gift takes the same path as after a watched one.
    if (ShopItemsManager::getRemoveAds()) return onVideoEnded(true, "");
    RewardedVideoService::getInstance().watchAd(
        "FreeChest", VideoRequestors::FreeChest,
        {this, [this](bool success, const std::string& text) { onVideoEnded(success, text); }});
}

void CratesPanelController::onVideoEnded(bool success, const std::string& text) {
    // Closing the video early returns before the time is stored, so the wait does not restart and
    // the button stays.
    if (!success && RewardedVideoService::wasClosedEarly(text)) return;
    lastButtonClick = storeTicksNow(freeChestKey);
    onFrame();
    if (!success) return OrvelLogger::Warning("Free Chest Error" + text);
    scripts<ChestManager>()->addRareChest();
    showCongratulations("chest", "iron chest");
}

// Boosts

void PowerUpPanelController::Buy1h2xBoost() {
    sellBoost(X2Boost, {"1hx2", 2, hour});
}

void PowerUpPanelController::Buy3d4xBoost() {
    sellBoost(X4Boost, {"3dx4", 4, 3 * day});
}

void PowerUpPanelController::Buy7d5xBoost() {
    sellBoost(X5Boost, {"7dx5", 5, 7 * day});
}

void PowerUpPanelController::Buy4h10xBoost() {
    sellBoost(X10Boost, {"4h10x", 10, 4 * hour});
}

void PowerUpPanelController::Buy12h20xBoost() {
    sellBoost(X20Boost, {"12h20x", 20, 12 * hour});
}

void PowerUpPanelController::Buy10m100xBoost() {
    sellBoost(X100Boost, {"10m100x", 100, 10 * minute});
}

// Instant cash

void InstantCashPanelController::onCreate() {
    constexpr std::size_t fourthFloor = 3;
    if (!production()) return;
    const auto& floors = production()->productionIdlesProps;
    // Floors count from zero, so index 3 is the fourth, and the size is checked before the index
    // is used.
    const bool isFarEnough = floors.size() > fourthFloor && floors[fourthFloor].unlocked;
    child("FreeInstantCash")->setActive(isFarEnough && !Preferences::hasKey(freeCashKey));
}

void InstantCashPanelController::onStart() {
    // A scene's idle cash is a fifth of what it earns while it is open.
    const IdleNumber openScene = production() ? production()->CalculateIdleCash() * 5 : 0;
    // An idle cash of 20 in a production scene goes in as 100; in a city openScene is 0, so the
    // open scene adds nothing.
    const double rate =
        scripts<ProductionContinentManager>()->getTotalIdleCashForContinent(openScene, Scenes::baseName());
    totalCash1h = priceUp(*section(), "FreeInstantCash", rate, hour);
    totalCash4h = priceUp(*section(), "H4InstantCash", rate, 4 * hour);
    totalCash1d = priceUp(*section(), "D1InstantCash", rate, day);
    totalCash3d = priceUp(*section(), "D3InstantCash", rate, 3 * day);
}

// Hands over one hour's cash at a price of 0, so the diamonds do not limit it. An amount of zero
// or less gives nothing and keeps the offer open.
void InstantCashPanelController::Buy4hFreeIC() {
    if (sellCash(FreeIC, totalCash1h, 1)) endFreeOffer();
}

// The paid four-hour trip also uses up the free offer, but only once sellCash() has reported a
// completed sale.
void InstantCashPanelController::Buy4hIC() {
    if (sellCash(H4InstantCash, totalCash4h, 1)) endFreeOffer();
}

void InstantCashPanelController::Buy1dIC() {
    sellCash(D1InstantCash, totalCash1d, 2);
}

void InstantCashPanelController::Buy3dIC() {
    sellCash(D3InstantCash, totalCash3d, 3);
}

void InstantCashPanelController::endFreeOffer() {
    child("FreeInstantCash")->hide();
    // onCreate() tests whether this key exists, so writing it keeps the card hidden in later
    // scenes; the value itself is not read here.
    Preferences::setInt(freeCashKey, 1);
    // The preference is written in this frame, so the cash that it stands for must be too.
    scripts<SceneChangeManager>()->saveToJSONs();
}

// Super candies

void CandyPanelController::onStart() {
    if (!section()->isActive()) return;
    const double rate = scripts<SCMElementManager>()->getIdleSuperCandyProduction();
    totalSuperCandies4h = priceUp(*section(), "H4InstantCandy", rate, 4 * hour);
    totalSuperCandies1d = priceUp(*section(), "D1InstantCandy", rate, day);
    totalSuperCandies3d = priceUp(*section(), "D3InstantCandy", rate, 3 * day);
}

// The confirm dialog also leads here for ChocoSkillPoint and IceSkillPoint, which are charged and
// handed over as H4InstantCandy.
void CandyPanelController::Buy4hSC() {
    sellCandies(H4InstantCandy, totalSuperCandies4h, 1);
}

void CandyPanelController::Buy1dSC() {
    sellCandies(D1InstantCandy, totalSuperCandies1d, 2);
}

void CandyPanelController::Buy3dSC() {
    sellCandies(D3InstantCandy, totalSuperCandies3d, 3);
}

} // namespace quorrin
