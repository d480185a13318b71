/*
 * Serves as the hub of a production scene. It finds and keeps the floors, train and ship, combines
 * the income boosts into one factor, counts managers and quest progress, and collects the workers
 * that register as they start. The x2 boost has two halves: boostInfo holds its running time,
 * while its stage is stored in the preferences under a key for the scene. onFrame() keeps the
 * halves together by dropping the stage to 0 when no boost runs.
 */
#include "production/hub/idle_manager.hpp"

#include "core/logging/orvel_logger.hpp"
#include "core/scripts.hpp"
#include "core/state/cash_icon.hpp"
#include "core/state/game_manager.hpp"
#include "core/state/game_scene_manager.hpp"
#include "platform/storage/preferences.hpp"
#include "platform/text/numbers.hpp"
#include "production/floors/door_spawn.hpp"
#include "production/floors/floor_idle.hpp"
#include "production/floors/vovuv_controller.hpp"
#include "production/harbour/ship_idle.hpp"
#include "production/harbour/transport_worker.hpp"
#include "production/train/car_idle.hpp"
#include "production/train/conductor_controller.hpp"
#include "progression/boosts/boost_info.hpp"
#include "progression/boosts/boost_manager.hpp"
#include "progression/boosts/night_hours.hpp"
#include "progression/skills/skill_tree_manager.hpp"
#include "quests/daily/daily_quest_manager.hpp"
#include "shop_online/shop/shop_items_manager.hpp"

namespace quorrin {
namespace {

constexpr auto X2BoostName = "x2";
constexpr int highestBoostStage = 3;
/// What a diamond buys off a barrier's wait.
constexpr double secondsPerDiamond = 90;

// Held in runState, not in members of IdleManager, so the quest methods below share one set of
// counters.
struct QuestCounters {
    int activatedManagersCounter = 0;
    /// Only the first entry counts.
    std::vector<int> ProductionBoostCounterForQuest;
};

} // namespace

IdleManager::IdleManager() : boostInfo(std::make_shared<BoostInfo>(X2BoostName)) {}

void IdleManager::onCreate() {
    if (!Preferences::hasKey(boostStageKey())) Preferences::setInt(boostStageKey(), 0);
    bindHud();
}

void IdleManager::onFrame() {
    BoostManager::getInstance().BoostRunLoop();
    const bool boostRuns = isVideoBoostActive();
    int stage = boostStage();
    // An expired boost loses its stage here, which brings the video factor back to 1. Testing for
    // 0 first avoids writing the preferences on every idle frame.
    if (!boostRuns && stage != 0) {
        stage = 0;
        Preferences::setInt(boostStageKey(), stage);
    }
    showBoostStage(stage, boostRuns);
}

Handle<FloorIdle> IdleManager::getFloorIdle(int thisIdle) {
    // The list is filled on the first request and then kept. While no floor is found it stays
    // empty, and the next call searches again.
    if (floorIdles.empty()) floorIdles = find("Floors")->getAllInChildren<FloorIdle>();
    // An index outside the list gives a null handle, which callers have to expect.
    return thisIdle >= 0 && thisIdle < std::ssize(floorIdles) ? floorIdles[thisIdle] : nullptr;
}

Handle<CarIdle> IdleManager::getTrainIdle() {
    if (!trainIdle) trainIdle = find<CarIdle>("CarObjects/Car");
    return trainIdle;
}

Handle<ShipIdle> IdleManager::getShipIdle() {
    if (!shipIdle) shipIdle = find<ShipIdle>("ShipObjects/Ship");
    return shipIdle;
}

// Every part multiplies the others. With skills at 1.5, a video factor of 4, an inventory factor
// of 2, double income and no night bonus, the result is 1.5 * (4 * 2 * 2) * 1 = 24.
double IdleManager::getTotalBoostsFactor(bool x2VideoBoostIncluded) const {
    const int video = x2VideoBoostIncluded ? getVideoBoostFactorWithoutSkill() : 1;
    const int inventory = BoostManager::getInstance().getBoostsFactor();
    const int doubleIncome = ShopItemsManager::getAllTimeCashBoost() ? 2 : 1;
    // The bonus needs both the active city boost and the night; either alone leaves the factor at
    // 1.
    const int night = scripts<GameManager>()->isVideoBoostCityActive() && isNight() ? 2 : 1;
    // The cast comes before the multiplications, so the product is formed in double and cannot
    // overflow an int.
    return getTotalSkills4BoostFactor() * (static_cast<double>(video) * inventory * doubleIncome) * night;
}

IdleNumber IdleManager::getTotalSkills4BoostFactor() const {
    using enum SkillItemType;
    // Starts at 1, the neutral value for a product; one skill factor of 0 would wipe out all
    // income.
    double product = 1;
    for (SkillItemType skill :
         {Scene__40__82_50, AllScenesInAllLocations__20__56_50, VideoBonusFactor__20__56_50, VideoBonusFactor__40__76})
        product *= SkillTreeManager::Instance().getSkillFactor(skill);
    return product;
}

const std::string& IdleManager::boostStageKey() const {
    // The scene's id gives each scene its own stored stage. It is read once, so the key stays the
    // same for as long as this object lives.
    if (stageKey.empty()) stageKey = "BoostStage" + GameSceneManager::GetSceneId();
    return stageKey;
}

int IdleManager::boostStage() const {
    // Stored values outside the range are pulled in: 7 counts as 3 and -1 as 0.
    return std::clamp(Preferences::getInt(boostStageKey()), 0, highestBoostStage);
}

int IdleManager::getVideoBoostFactorWithoutSkill() const {
    // Stages 0 to 3 give factors 1 to 4. Whether the boost still runs is not asked here; that
    // rests on onFrame() having reset the stage.
    return boostStage() + 1;
}

void IdleManager::addBoost(float duration) {
    boostInfo->addBoostDurationAndStartBoost(duration);
    std::vector<int>& counters = runState<QuestCounters>().ProductionBoostCounterForQuest;
    for (TaskType task : DailyQuestManager::getTaskTypesOfRandomQuest()) {
        // Each matching task adds one, so two such tasks raise the counter by two for a single
        // boost.
        if (task != TaskType::SPECIAL_BOOST_PRODUCTION) continue;
        // The list may still be empty, and front() needs an entry.
        if (counters.empty()) counters.push_back(0);
        ++counters.front();
    }
}

float IdleManager::getRemainingBoostTimeInSeconds() const {
    return boostInfo->getRemainingBoostTimeInSeconds();
}

std::string IdleManager::getRemainingBoostString() const {
    return boostInfo->ToString();
}

void IdleManager::setBoostInfo(std::shared_ptr<BoostInfo> info) {
    // A null is replaced by a fresh boost, because the other methods use boostInfo without
    // checking it.
    boostInfo = info ? std::move(info) : std::make_shared<BoostInfo>(X2BoostName);
}

void IdleManager::setSceneInfos(SceneInfo& sceneInfo) {
    scripts<GameSceneManager>()->setSceneInfos(sceneInfo);
    // Set after the game scene manager has written its part, so these two values are the ones that
    // stand.
    sceneInfo.NumUnlockedFloors = calcNumUnlockerdFloors();
    sceneInfo.X2Boost = boostInfo;
}

void IdleManager::initFromSceneInfo(const SceneInfo& sceneInfo) {
    scripts<GameSceneManager>()->initFromSceneInfo(sceneInfo);
}

int IdleManager::calcNumUnlockerdFloors() const {
    return static_cast<int>(std::ranges::count(productionIdlesProps, true, &FloorIdleProps::unlocked));
}

IdleNumber IdleManager::getTotalMangersInScene() const {
    const auto onFloors = static_cast<int>(std::ranges::count_if(productionIdlesProps, &FloorIdleProps::hasManager));
    // Train and harbour add 0 or 1 each: three managed floors and a managed train without a
    // harbour manager give 4.
    return onFloors + carIdleProps.hasManager() + harbourIdleProps.hasManager();
}

int IdleManager::getAllManagersWithTitle(int specialIndicator) const {
    // 3 means Sage and 2 Professional; any other number, not just 1, counts the Juniors.
    const ManagerTitle title = specialIndicator == 3   ? ManagerTitle::Sage
                               : specialIndicator == 2 ? ManagerTitle::Professional
                                                       : ManagerTitle::Junior;
    const auto countIn = [title](const ManagerList& list) {
        return static_cast<int>(std::ranges::count(list, title, &ManagerObject::title));
    };
    // The floors share one static list, so it is counted once and not once per floor.
    return countIn(carIdleProps.IdleManagerList) + countIn(FloorIdleProps::IdleManagerList()) +
           countIn(harbourIdleProps.IdleManagerList);
}

bool IdleManager::isAnyFloorManagerUsing(int index) const {
    return std::ranges::count(productionIdlesProps, index, &FloorIdleProps::managerIndex) > 0;
}

void IdleManager::OnFloorManagerIndexDeleted(int sellManagerIndex) {
    OrvelLogger::Info("OnFloorManagerIndexDeleted(" + std::to_string(sellManagerIndex) + ")");
    // Floors refer to their managers by index, so all of them have to hear of a removal, not only
    // the one that used that manager.
    for (FloorIdleProps& floor : productionIdlesProps)
        floor.OnManagerIndexDeleted(sellManagerIndex);
}

void IdleManager::addCounterForActivatingdManager() {
    // Empty quest entries are passed over. The counter rises once for each matching quest, not
    // once per activation.
    for (const auto& quest : DailyQuestManager::getActiveRandomQuests())
        if (quest && quest->questTask.taskType == TaskType::SPECIAL_ACTIVATE_MANAGER_BOOST)
            ++runState<QuestCounters>().activatedManagersCounter;
}

int IdleManager::getActivtedManagerCounter() {
    return runState<QuestCounters>().activatedManagersCounter;
}

void IdleManager::setActivatedManagerCounter(int countedActivatedManagers) {
    runState<QuestCounters>().activatedManagersCounter = countedActivatedManagers;
}

const std::vector<int>& IdleManager::getBoostCounterForProduction() {
    return runState<QuestCounters>().ProductionBoostCounterForQuest;
}

void IdleManager::setBoostCounterForProduction(const std::vector<int>& allCountedBoosts) {
    std::vector<int>& counters = runState<QuestCounters>().ProductionBoostCounterForQuest;
    if (allCountedBoosts.empty())
        counters.push_back(0);
    else
        counters = allCountedBoosts;
}

std::string IdleManager::getActiveSceneId() const {
    return GameManager::getActiveSceneId();
}

int IdleManager::getPrestigeCounterForScene() const {
    return scripts<GameSceneManager>()->getPrestigeCounter();
}

int IdleManager::getIndexForContinent() const {
    const Location location = GameManager::getCurrentLocation();
    // The result picks from lists with one entry per continent, such as the ship's walkways.
    // Location1 gives 0 silently; anything else unexpected also gives 0, but with an error in the
    // log.
    if (location == Location::Location2) return 1;
    if (location != Location::Location1)
        OrvelLogger::Error(std::string("Didn't find index for loaction = ") +
                           (location == Location::Location3 ? "Location3" : "UnknownLocation"));
    return 0;
}

std::string IdleManager::getCoinSpriteForContinent() const {
    return cashIconOf(GameManager::getCurrentLocation());
}

IdleNumber IdleManager::getBossMoneyNeededForUnblocking(int blockadeNr) const {
    const float secondsLeft =
        getSecondsNeededForUnblocking(blockadeNr) - scripts<GameSceneManager>()->getBlockadeTime();
    // With 1000 seconds left the price is 1000 / 90 = 11.1, so 11. At 45 seconds the half rounds
    // to the even 0, and at 135 seconds 1.5 rounds to 2. The lower bound keeps an elapsed wait
    // from giving a negative price.
    return std::max(roundHalfToEven(secondsLeft / secondsPerDiamond), 0);
}

void IdleManager::addWorkingVovuv(VovuvController* newVovuv) {
    allWorkingRodive.emplace_back(newVovuv);
    // The figure is listed apart from its controller, so adding a worker means filling both lists.
    allActiveWorkingRodive.push_back(newVovuv->child("Rori"));
    newVovuv->setVovuvMood();
}

void IdleManager::addDoorVovuv(DoorSpawn* newVovuv) {
    allDoorRodive.emplace_back(newVovuv);
}

void IdleManager::addTransportWorker(TransportWorker* newTransportWorker) {
    allTransportWorkers.emplace_back(newTransportWorker);
    allActiveTransportRodive.push_back(newTransportWorker->child("Rori"));
    // Uses the worker's figure, which it looks up in onCreate(); registering from onStart(), as it
    // does, is late enough.
    newTransportWorker->setVovuvMood();
}

void IdleManager::setConductor(ConductorController* newConductor) {
    allActiveConductors.push_back(newConductor->child("Rori"));
    // The latest conductor replaces the one before, whereas the list above keeps the figures of
    // both.
    conductor = newConductor;
}

} // namespace quorrin
