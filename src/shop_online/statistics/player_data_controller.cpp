/*
 * Keeps the play statistics in one PlayStatistics in the run state, so the static counters need no
 * controller object. Features report events as they happen, and a counter adds them to a session
 * record and to the all-time totals. aggregateAllPlayerData later turns these counts into rates
 * and averages, and records() gives read access to the whole. The set and create methods replace
 * entire records, so whatever those records had counted before is lost.
 */
#include "shop_online/statistics/player_data_controller.hpp"

#include "core/logging/orvel_logger.hpp"
#include "core/scripts.hpp"
#include "platform/services/time.hpp"
#include "production/elements/idle_type.hpp"
#include "shop_online/attribution/attribution_script.hpp"
#include "shop_online/sessions/player_sessions_controller.hpp"

namespace quorrin {

namespace {

// Maps the bonus names that callers pass as text to their enum values. The comparison is exact, so
// "PowerUp" and "PowerUp2" stay distinct and "cash" would not match "Cash".
constexpr std::pair<std::string_view, ZezoBonuses> zezoBonusNames[] = {
    {"Cash", ZezoBonuses::CASH},
    {"Diamonds", ZezoBonuses::DIAMONDS},
    {"PowerUp", ZezoBonuses::M15x4_POWER_UP},
    {"PowerUp2", ZezoBonuses::S20x50_POWER_UP},
    {"Chest", ZezoBonuses::CHEST},
    {"Card", ZezoBonuses::CARD},
    {"TrainBoost", ZezoBonuses::TRAIN_BOOST},
    {"ShipBoost", ZezoBonuses::SHIP_BOOST},
    {"FloorBoost", ZezoBonuses::PRODUCTION_BOOST},
};

// This and the next three accessors return references into the shared PlayStatistics, so a change
// made through them is at once visible to the other methods.
ShopDataForm& shop() {
    return runState<PlayStatistics>().shop;
}

AdvertisementDataForm& advertisement() {
    return runState<PlayStatistics>().advertisement;
}

GeneralDataForm& general() {
    return runState<PlayStatistics>().general;
}

TotalCountersDataForm& total() {
    return runState<PlayStatistics>().total;
}

} // namespace

void PlayerDataController::trackShopDiamondsPurchase(const DiamondPurchase& diamondPurchase) {
    shop().allDiamondPurchases.push_back(diamondPurchase);
    ++shop().diamondsPurchasesPerSession;
    ++total().totalDiamondsPurchases;
    total().totalDiamondsSpent += diamondPurchase.price;
}

// Adds to the in-shop counts alone, without a price or a purchase entry. It complements
// trackShopDiamondsPurchase, which leaves these counts untouched; a purchase that should appear in
// both needs both calls.
void PlayerDataController::setShopConvertedDiamondsPurchase() {
    ++shop().diamondsPurchasesInShopPerSession;
    ++total().totalDiamondsPurchasesInShop;
}

void PlayerDataController::trackShopIAP(const CashPurchase& cashPurchase) {
    shop().allCashPurchases.push_back(cashPurchase);
    ++shop().cashPurchasesPerSession;
    ++total().totalInAppPurchases;
    total().totalMoneySpent += cashPurchase.priceValue;
}

// The openings counted here are the divisor of the per-opening rates in deriveRates.
void PlayerDataController::trackShopButtonOpened() {
    ++shop().openShopCounterPerSession;
    ++total().openShopCounter;
}

void PlayerDataController::addEarnedDiamondsForTracking(const DiamondsEarnedForm& diamondsEarnedForm) {
    general().diamondsEarned.push_back(diamondsEarnedForm);
    total().amountOfDiamondsEarned += diamondsEarnedForm.totalAmount;
}

void PlayerDataController::addCashEarnedToPlayerData(double cashEarned) {
    general().cashEarnedInSessionForChocContinent += cashEarned;
    total().totalCashEarnedForChocContinent += cashEarned;
}

void PlayerDataController::addActivatedManagersForSession(const ManagerActivatedForm& managerActivatedForm) {
    general().managersActivated.push_back(managerActivatedForm);
    ++total().totalManagersActivated;
}

void PlayerDataController::addCompletedSpecialQuestForSession(const DailyQuestsForm& dailyQuestsForm) {
    general().dailyQuestsCompleted.push_back(dailyQuestsForm);
    ++total().totalSpecialQuestsCompletedForChocContinent;
}

void PlayerDataController::addCompletedStoryQuest() {
    ++general().storyQuestsCompletedInSessionForChocContinent;
    ++total().totalStoryQuestsCompletedInChocContinent;
}

// Floor feeds the production progress, Car the train and Base the ship. There is no default
// branch, so a value outside these three would add nothing.
void PlayerDataController::addBoostProgressPointsForIdleType(IdleType idleType, int points) {
    switch (idleType) {
    case IdleType::Floor:
        general().boostProgressProduction += points;
        total().boostProgressProduction += points;
        break;
    case IdleType::Car:
        general().boostProgressTrain += points;
        total().boostProgressTrain += points;
        break;
    case IdleType::Base:
        general().boostProgressShip += points;
        total().boostProgressShip += points;
        break;
    }
}

void PlayerDataController::countNewUnlockedProduction() {
    ++general().productionProgress;
    ++total().productionProgress;
}

// The tally is kept per requestor, because the bonus rates need the videos for ZezoBonus apart
// from the others.
void PlayerDataController::countWatchedAd(VideoRequestors videoRequestor) {
    advertisement().videos.count(videoRequestor);
    total().videos.count(videoRequestor);
}

void PlayerDataController::createNewZezoBonus(float playerReactionTime, const std::string& zezoBonus, bool offerTaken,
                                              int interpolationPeriod, SessionTicks timestamp) {
    // An offer is stored and counted whether or not it was taken, since the conversion rate
    // divides by all offers. Watched videos come in separately through countWatchedAd.
    advertisement().allZezoBonusesForSession.push_back(
        {playerReactionTime, getZezoBonusByName(zezoBonus), offerTaken, interpolationPeriod, timestamp});
    ++advertisement().zezoAdsOfferedInSession;
    ++total().totalZezoAdsOffered;
}

SessionTicks PlayerDataController::getTotalPlayTime() {
    // With no session counted there is no running time to add, so the stored total is the answer.
    // Otherwise 600 stored ticks and 40 running ones give 640.
    if (PlayerSessionsController::getTotalSessions() == 0) return total().totalPlayTime;
    return total().totalPlayTime + PlayerSessionsController::calculateTotalsessionTime(Time::clock());
}

std::string PlayerDataController::getOrganicValue() {
    return AttributionScript::installSource();
}

double PlayerDataController::getTotalDiamondsSpent() {
    return total().totalDiamondsSpent;
}

float PlayerDataController::getTotalZezoAdsOffered() {
    // This is the figure deriveRates stored last, so videos watched since then do not show until
    // aggregateAllPlayerData runs again.
    return advertisement().averageAdsWatchedPerSession;
}

int PlayerDataController::getZezoBonusCounter() {
    return total().videos.of(VideoRequestors::ZezoBonus);
}

int PlayerDataController::getTotalInAppPurchaseCount() {
    return total().totalInAppPurchases;
}

ZezoBonuses PlayerDataController::getZezoBonusByName(const std::string& bonusName) {
    for (const auto& [name, bonus] : zezoBonusNames)
        if (name == bonusName) return bonus;
    // An unknown name is logged and then treated as a production boost, so the caller still gets a
    // valid value and cannot tell it from a real "FloorBoost".
    OrvelLogger::Error("Didnt find ZezoBonus for name = " + bonusName);
    return ZezoBonuses::PRODUCTION_BOOST;
}

// The reference points at the live record, so later counting shows through it. Copy it where a
// fixed snapshot is needed.
const PlayStatistics& PlayerDataController::records() {
    return runState<PlayStatistics>();
}

void PlayerDataController::setShopDataForm(ShopDataForm form) {
    shop() = std::move(form);
}

void PlayerDataController::setAdvertisementDataForm(AdvertisementDataForm form) {
    advertisement() = std::move(form);
}

void PlayerDataController::setGeneralDataForm(GeneralDataForm form) {
    general() = std::move(form);
}

void PlayerDataController::setTotalCountersDataForm(TotalCountersDataForm form) {
    total() = std::move(form);
}

void PlayerDataController::createNewTotalCountersDataForm() {
    total() = {};
}

// The all-time totals are left alone; createNewTotalCountersDataForm resets those.
void PlayerDataController::createAllDataFormClasses() {
    shop() = {};
    advertisement() = {};
    general() = {};
}

// Meant for a session that has ended: getTotalPlayTime adds the running one itself, so adding it
// here early would count it twice.
void PlayerDataController::addTotalPlayTime(SessionTicks lastSessionTime) {
    total().totalPlayTime += lastSessionTime;
}

void PlayerDataController::aggregateAllPlayerData() {
    // The session values are brought up to date before the session count is read, because that
    // count is the divisor of several rates.
    PlayerSessionsController::aggregateSessionValues();
    runState<PlayStatistics>().deriveRates(PlayerSessionsController::getTotalSessions());
}

void PlayerDataController::saveSessionToJSON() {
    if (const auto sessions = scripts<PlayerSessionsController>()) sessions->saveSessionToJSON();
}

} // namespace quorrin
