// Pricing and buying an element's levels.
#include "core/logging/orvel_logger.hpp"
#include "core/rewards/spawn_objects.hpp"
#include "core/save/save_load_manager.hpp"
#include "core/scripts.hpp"
#include "core/state/game_manager.hpp"
#include "core/switching/scene_change_manager.hpp"
#include "core/tutorial/tutorial_controller.hpp"
#include "production/elements/idle_base.hpp"
#include "production/elements/idle_props.hpp"
#include "production_management/ledger/production_continent_manager.hpp"
#include "quests/story/quest_manager.hpp"
#include "shop_online/statistics/diamond_reasons.hpp"
#include "shop_online/statistics/player_data_controller.hpp"

#include <fmt/core.h>

namespace quorrin {
namespace {

/// The tutorial stage in which running out of room leads the player to the city.
constexpr int cityTutorialStage = 16;
// The number of icons shown, which is independent of the diamonds paid; those come from
// getDiamondsForBoost.
constexpr int diamondIconsPerBoost = 4;

void reportLackOfPlaces() {
    const Handle<SceneChangeManager> scenes = scripts<SceneChangeManager>();
    if (TutorialController::getTutorialStageForProdScene() == cityTutorialStage)
        scenes->UnloadAllAdditiveScenesAndStartZezoTutorial();
    else
        scenes->LoadNotEnoughInhabitantsScene();
}

void showReward(double amount, Handle<Object> from, SpawnObjects::MoneyTargetType kind) {
    find<SpawnObjects>("Canvas_GUI")->SpawnObjectsOfType(amount, from, kind);
}

} // namespace

// A fixed amount comes back as it was set; only the "as many as possible" setting looks at the
// cash and the next boost level.
int IdleBase::getBuyAmount(bool dontCache) {
    return isMaxFactorBuyAmount() ? getMaxBuyAmount(dontCache) : buyAmount;
}

void IdleBase::setBuyAmount(int amount, bool inLevelDialogueScene) {
    buyAmount = amount;
    if (inLevelDialogueScene) OnUpdateUpgradeStats();
}

int IdleBase::getLevelUpLevel() {
    return getIdleLevel() + getBuyAmount();
}

int IdleBase::getMaxBuyAmount(bool dontCache) {
    const int level = getIdleLevel();
    const double cash = scripts<GameManager>()->getCashMoney();
    if (dontCache || level != maxCache.level || cash > maxCache.cash)
        maxCache = {level, cash, getMaxBuyAmount_Main(level, cash)};
    return maxCache.amount;
}

// Adds up prices level by level until the cash no longer covers the sum. With prices of 100, 110
// and 121 and a cash of 215, the sums 100 and 210 fit and 331 does not, so the answer is 2. It is
// 1 even if not one level can be paid or none is left, so a result of 1 is no proof that the cash
// suffices.
int IdleBase::getMaxBuyAmount_Main(int currentLevel, double cashMoney) {
    const int limit = getNextBoostLevel(currentLevel);
    const IdleNumber available = cashMoney;
    double sum = 0;
    int level = currentLevel;
    for (; level < limit; ++level) {
        sum += getIdleValue(IdleTypeIds::LEVEL_UP_COST, level);
        if (!GameManager::isEnoughMoneyToRemove(sum, available)) break;
    }
    return std::max(level - currentLevel, 1);
}

IdleNumber IdleBase::getLevelUpCost() {
    const int amount = getBuyAmount();
    const int level = getIdleLevel();
    // A manager's discount may end at any moment, so a discounted sum is never reused.
    const bool discounted = activeManagerFor(IdleTypeIds::LEVEL_UP_COST) != nullptr;
    // The stored flag covers the moment after a discount ends: level and amount still match then,
    // but the sum was made with the discount and has to be worked out anew.
    if (discounted || costCache.dontUseCacheOnLevelUpCost || level != costCache.level || amount != costCache.amount)
        costCache = {level, amount, getLevelUpCost(level, amount), discounted};
    // The cache holds the sum before the outfit reduction, which is applied afresh on each call.
    return getCostWithOutfitReductions(costCache.sum);
}

IdleNumber IdleBase::getLevelUpCost(int actLevel, int amount) {
    double sum = 0;
    for (int level = actLevel; level < actLevel + amount; ++level)
        sum += getIdleValue(IdleTypeIds::LEVEL_UP_COST, level);
    return sum;
}

// A factor above 1 lowers the price by the same share: 1.2 leaves 0.8, so 1000 becomes 800. From a
// factor of 2 on, the share would be 0 or less, and a hundredth of the price is charged instead.
IdleNumber IdleBase::getCostWithOutfitReductions(double baseCosts) const {
    constexpr double lastShare = 0.01;
    const double share = 2 - outfitColorFactor(IdleTypeIds::LEVEL_UP_COST);
    return baseCosts * (share > 0 ? share : lastShare);
}

// Works back from the discounted price. At a discount of 0.3, a price of 700 stands for 1000 in
// full, so 300 was saved. The discount must be below 1, or the division fails.
IdleNumber IdleBase::calclulateSavedMoney(ManagerTitle title, double levelUpCost) const {
    const double discount = getMinEffectValue(title, ManagerEffect::UpgradeCostDecrease);
    return levelUpCost / (1 - discount) * discount;
}

bool IdleBase::enoughMoneyAvailableToBuyLevel() {
    return scripts<GameManager>()->hasEnoughCashMoneyToRemove(getLevelUpCost());
}

const char* IdleBase::topLevelTextKey() const {
    switch (getIdleType()) {
    case IdleType::Floor: return "FloorTopLevel";
    case IdleType::Car: return "TrainTopLevel";
    case IdleType::Base: return "ShipTopLevel";
    }
    return "FloorTopLevel";
}

// Goes past the cost cache, so asking for this price leaves the sum kept for the chosen buy amount
// alone.
IdleNumber IdleBase::getOneLevelCost() {
    return getCostWithOutfitReductions(getLevelUpCost(getIdleLevel(), 1));
}

bool IdleBase::canBuyOneLevel() {
    // The top level is tested first, so no price is asked for a level beyond the last.
    return !isAtTopLevel() && scripts<GameManager>()->hasEnoughCashMoneyToRemove(getOneLevelCost());
}

void IdleBase::BuyLevel(bool trackingForQuests) {
    // Price and amount are read before anything changes, since under the maximum setting both
    // depend on cash and level. This call also fills costCache.sum, which the saved money is
    // worked out from below.
    const IdleNumber price = getLevelUpCost();
    const int amount = getBuyAmount();
    // This test also books the residents, so it must run once per purchase, and the cash is taken
    // only after it succeeds.
    if (hasEnoughPlacesToHireWorkers()) {
        if (const ManagerObject* manager = activeManagerFor(IdleTypeIds::LEVEL_UP_COST); manager && trackingForQuests)
            QuestManager::setOrAddSavedCashMoney(calclulateSavedMoney(manager->title, costCache.sum));
        scripts<GameManager>()->removeCashMoney(price);
        raiseLevel(amount);
    } else {
        reportLackOfPlaces();
    }
    scripts<SaveLoadManager>()->Save();
}

// Having nothing to buy counts as success, so a held button simply idles when the cash runs out.
// Setting the buy amount to 1 makes BuyLevel charge the price just tested; the setting stays at 1
// afterwards.
bool IdleBase::levelFast() {
    if (!canBuyOneLevel()) return true;
    const int level = getIdleLevel();
    buyAmount = 1;
    BuyLevel(false);
    return getIdleLevel() > level;
}

int IdleBase::amountOfNewWorkerForLevel() {
    return GetAmountOfNewWorkerForLevel(getBuyAmount());
}

bool IdleBase::hasEnoughPlacesToHireWorkers() {
    const int needed = amountOfNewWorkerForLevel();
    const Handle<ProductionContinentManager> ledger = scripts<ProductionContinentManager>();
    // Cleared before the test, so that a refused purchase does not keep the answer of the one
    // before.
    workerAddedBool = false;
    if (ledger->getAmountOfFreeResidentPlaces() < needed) {
        OrvelLogger::Info("Not enough ResidentSpaces!");
        return false;
    }
    workerAddedBool = needed > 0;
    if (workerAddedBool) ledger->addWorkersToSceneAndContinent(needed);
    return true;
}

void IdleBase::raiseLevel(int amount) {
    const int oldLevel = getIdleLevel();
    const int newLevel = oldLevel + amount;
    // Stored before the calls below, so that whatever they ask of the element is answered for the
    // new level.
    getIdleManagerIdle().idleLevel = newLevel;
    wake(); // A floor hires the workers of its new level in its next step.
    BoostNeedsNewWorker(oldLevel, newLevel);
    // Visits each level passed, not just the last: going from 8 to 12 still pays for a boost level
    // at 10.
    for (int level = oldLevel + 1; level <= newLevel; ++level)
        if (isBoostLevel(level)) rewardBoostLevel(level, newLevel);
    if (workerAddedBool) showReward(1, &object(), SpawnObjects::MoneyTargetType::Inhabitants);
}

void IdleBase::rewardBoostLevel(int level, int levelUpgradedTo) {
    onBoostLevelReached(level);
    wasBoostLevelFlag = true;
    // The sprite follows the boost level being rewarded, while the progress below is tracked with
    // the level the whole purchase ends at.
    setSpriteOnUpgrade(level);
    GameManager::addDiamonds(getDiamondsForBoost(), TaskForEarningDiamonds::REACH_BOOST);
    showReward(diamondIconsPerBoost, &object(), SpawnObjects::MoneyTargetType::Diamonds);
    trackBoostProgressOfPlayer(levelUpgradedTo);
}

// The search relies on boost levels in ascending order. The highest level does not count as one,
// even if it is listed.
bool IdleBase::isBoostLevel(int level) const {
    return level < GetMaxLevel() && std::ranges::binary_search(getBoostLevels(), level);
}

// Looks strictly above the given level: with boosts at 10 and 25, level 10 gives 25. Past the last
// boost, the highest level is the goal.
int IdleBase::getNextBoostLevel(int level) const {
    const std::span<const int> levels = getBoostLevels();
    const auto next = std::ranges::upper_bound(levels, level);
    return next == levels.end() ? GetMaxLevel() : std::min(*next, GetMaxLevel());
}

// A boost level counts as its own last one: with boosts at 10 and 25, level 10 gives 10 and level
// 9 gives 0. The cap keeps the result below the highest level, so it stays below what
// getNextBoostLevel returns.
int IdleBase::getLastBoostLevel(int level) const {
    const std::span<const int> levels = getBoostLevels();
    const auto next = std::ranges::upper_bound(levels, std::min(level, GetMaxLevel() - 1));
    return next == levels.begin() ? 0 : *(next - 1);
}

// The points are the number of boost levels reached so far: with 10, 25 and 50, level 25 gives 2.
// Below the first entry, or with no entry left above the level, an error is logged and the result
// is 0.
int IdleBase::calculatePointsForBoostLevel(int levelUpgradedTo) const {
    const std::span<const int> levels = getBoostLevels();
    const auto next = std::ranges::upper_bound(levels, levelUpgradedTo);
    if (next != levels.begin() && next != levels.end()) return static_cast<int>(next - levels.begin());
    OrvelLogger::Error(fmt::format("Didn't found correct boost level for idleType = {} and level = {}",
                                   toString(getIdleType()), levelUpgradedTo));
    return 0;
}

void IdleBase::trackBoostProgressOfPlayer(int levelUpgradedTo) const {
    PlayerDataController::addBoostProgressPointsForIdleType(getIdleType(),
                                                            calculatePointsForBoostLevel(levelUpgradedTo));
}

} // namespace quorrin
