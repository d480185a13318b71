/*
 * Deals the day's quests, follows their progress and pays for them. Quests, pool and stages live
 * in DailyQuestState, and this component adds the rates for the open panel. Scene start and the
 * opening of the panel check for a new day or week; after that a timer drives
 * checkIfQuestWasFulfilled(), which records progress and refills collected slots.
 * resetCounterForQuestTask() has to clear the same counter that getCurrentValueForTask() reads, or
 * a new quest would start with old progress.
 */
#include "quests/daily/daily_quest_manager.hpp"

#include "core/logging/orvel_logger.hpp"
#include "core/rewards/spawn_objects.hpp"
#include "core/scripts.hpp"
#include "core/state/game_manager.hpp"
#include "core/switching/scene_change_manager.hpp"
#include "core/timing/double_click_suppressor.hpp"
#include "customisation/chests/chest_manager.hpp"
#include "customisation/forge/forge_state.hpp"
#include "customisation/outfits/changing_room_state.hpp"
#include "platform/storage/preferences.hpp"
#include "production/hub/idle_manager.hpp"
#include "production_management/machine/scm_element_manager.hpp"
#include "quests/daily/daily_quest_state.hpp"
#include "quests/login_reward/daily_reward_state.hpp"
#include "quests/tasks/quest_rewards.hpp"
#include "shop_online/statistics/diamond_reasons.hpp"
#include "shop_online/statistics/player_data_controller.hpp"

namespace quorrin {
namespace {

using enum TaskType;

constexpr int slotCount = DailyQuestState::slotCount;
constexpr int poolQuestId = 99999, placeholderQuestId = 999;
constexpr int flyingIcons = 10;
constexpr auto questScene = "QuestScene";
/// One more than the highest bar chest taken today.
constexpr auto chestTakenKey = "ChestCollected";
constexpr auto weeklyChestTakenKey = "LegendaryChestCollected";
constexpr auto rerollKey = "RerollCounter";

constexpr int questsForBarChests[] = {3, 6, 10, DailyQuestState::weeklyGoal};

DailyQuestState& state() {
    return DailyQuestState::get();
}

/// The counters that their owners keep at all times, for daily quests alone.
int* dailyCounter(TaskType type) {
    switch (type) {
    case SPECIAL_FORGE_MATERIAL: return &ForgeState::materialsForgedCounter();
    case SPECIAL_COLLECT_DAILY_REWARD: return &DailyRewardState::get().dailyRewardCollect;
    case SPECIAL_COLORIZE_OUTFIT: return &ChangingRoomState::get().outfitsColorized;
    case SPECIAL_UPGRADE_OUTFIT: return &ChangingRoomState::get().outfitsUpgraded;
    default: return nullptr;
    }
}

/// A copy of the pool's row, so that no progress is left behind in the pool.
QuestTask getRandomQuestTask(std::size_t row) {
    QuestTask task = state().dailyRandomQuests[row];
    const auto hub = scripts<IdleManager>();
    constexpr int sages = 3;
    // Two goals are worked out from the player's present standing when the quest is dealt, and are
    // kept in the copy. Without an IdleManager in the scene the manager count is taken as 0.
    if (task.taskType == SPECIAL_SAVE_MONEY_WITH_MANAGER)
        task.amountNeeded = getAmountOfCashNeededToBeSaved(QuestRewards::cashUnit(1));
    if (task.taskType == SPECIAL_FIND_EXECUTIVE_MANAGER)
        task.amountNeeded = getAmountOfExecutivesNeeded(hub ? hub->getAllManagersWithTitle(sages) : 0);
    return task;
}

void noteDiamondQuests() {
    for (const auto& quest : state().allActiveRandomQuests)
        if (quest->questTask.taskType == SPECIAL_BUY_FOR_GEMS) state().randomQuestRequiresDiamondsSpent = true;
}

/// Draws ten quests, unless ten are there.
void initializeQuests() {
    // A full list is kept with its progress. A partly filled one is thrown away, since the new
    // quests are appended from position 1 on.
    if (state().isFull()) return;
    state().allActiveRandomQuests.clear();
    for (int position = 1; position <= slotCount; ++position)
        DailyQuestManager::createNewRandomQuest(position);
}

void initializeQuestsAtSceneStart() {
    // The pool has to be there before quests are dealt; with an empty one every slot would get a
    // placeholder.
    if (state().dailyRandomQuests.empty()) state().shufflePool();
    if (state().allActiveRandomQuests.empty()) initializeQuests();
    noteDiamondQuests();
}

/// The slots stay empty afterwards, until the panel opens or another scene starts.
void resetDailyQuests() {
    OrvelLogger::Info("Reset Daily Quests called");
    // Whole days are compared: 23:50 followed by 00:05 is a new day, two visits on one day are
    // not, and a clock set back resets nothing.
    if (startOfDay(Time::clock()) <= startOfDay(GameManager::getDailyQuestDate())) return;
    // Runs over the whole pool, not just the dealt quests, so that kinds left out yesterday start
    // from zero too.
    for (const QuestTask& task : state().dailyRandomQuests)
        DailyQuestManager::resetCounterForQuestTask(task);
    state().randomQuestStage = 0;
    state().allActiveRandomQuests.clear();
    state().shufflePool();
    GameManager::setDailyQuestDate(Time::clock());
    Preferences::deleteKey(chestTakenKey);
    Preferences::deleteKey(rerollKey);
}

void resetWeeklyQuests() {
    // 0 means that no week has begun yet, so the first one starts now.
    if (state().weeklyTimer == 0) state().weeklyTimer = Time::clock();
    if (Time::clock() < state().endOfWeek()) return;
    state().weeklyQuestStage = 0;
    state().weeklyTimer = Time::clock();
    Preferences::deleteKey(weeklyChestTakenKey);
}

/// A daily task for the chocolate city counts in either city.
bool isSceneToProof(std::string_view currentSceneId, std::string_view sceneToProof) {
    // The exception works one way: a task for the ice cream city does not count in the chocolate
    // city.
    return currentSceneId == sceneToProof || (currentSceneId == "Icecream_City" && sceneToProof == "Choclate_City");
}

} // namespace

bool& DailyQuestManager::justOpenedQuestScene() {
    return state().justOpenedQuestScene;
}

bool& DailyQuestManager::randomQuestRequiresDiamondsSpent() {
    return state().randomQuestRequiresDiamondsSpent;
}

const std::vector<std::shared_ptr<Quest>>& DailyQuestManager::getActiveRandomQuests() {
    return state().allActiveRandomQuests;
}

std::vector<TaskType> DailyQuestManager::getTaskTypesOfRandomQuest() {
    std::vector<TaskType> types;
    if (state().isFull())
        for (const auto& quest : getActiveRandomQuests())
            types.push_back(quest->questTask.taskType);
    return types;
}

void DailyQuestManager::setOrAddSavedCashMoney(double amount) {
    // Adding 50 and then 30 gives 80; zero or a negative amount clears the sum.
    state().savedCashmoneyWhenUpgrading = amount > 0 ? getSavedCashMoney() + amount : 0;
}

IdleNumber DailyQuestManager::getSavedCashMoney() {
    return state().savedCashmoneyWhenUpgrading;
}

void DailyQuestManager::resetCounterForQuestTask(const QuestTask& task) {
    const TaskType type = task.taskType;
    if (int* counter = dailyCounter(type)) *counter = 0;
    if (type == SPECIAL_SAVE_MONEY_WITH_MANAGER) setOrAddSavedCashMoney(0);
    if (type == SPECIAL_BUY_FOR_GEMS) randomQuestRequiresDiamondsSpent() = false;
    // Boost production is metered under indicator 0, which is also where getCurrentValueForTask()
    // reads it. Clearing the task's own indicator would leave the old count standing.
    TaskMeter::resetCounter(type, type == SPECIAL_BOOST_PRODUCTION ? 0 : task.specialIndicator);
}

void DailyQuestManager::createNewRandomQuest(int position, bool rerolled) {
    DailyQuestState& daily = state();
    const int rerolls = rerolled ? Preferences::getInt(rerollKey) : 0;
    const std::size_t row = rerolls != 0 ? slotCount - 1LL + rerolls : daily.randomQuestStage;
    // Once the ten slots have been dealt the stage stands at 10, so a slot collected later gets a
    // placeholder. A pool that is too short leads to the same.
    const bool fromPool = daily.randomQuestStage < slotCount && row < daily.dailyRandomQuests.size();
    const QuestTask task = fromPool ? getRandomQuestTask(row) : placeholderTask();
    const auto quest =
        std::make_shared<Quest>(Quest{fromPool ? poolQuestId : placeholderQuestId, "Random", position, false, task, 0});

    // In a full list the quest replaces the one at its place, position 1 being index 0. Otherwise
    // it is appended whatever the position says, so the first deal must run in order.
    if (daily.isFull())
        daily.allActiveRandomQuests.at(position - 1) = quest;
    else
        daily.allActiveRandomQuests.push_back(quest);
    if (task.taskType == SPECIAL_BUY_FOR_GEMS) daily.randomQuestRequiresDiamondsSpent = true;
    if (!rerolled) ++daily.randomQuestStage;
}

void DailyQuestManager::onStart() {
    // Comes first because it fills an empty pool, which resetDailyQuests() then walks to clear the
    // counters.
    initializeQuestsAtSceneStart();
    resetDailyQuests();
    resetWeeklyQuests();

    meter.attach();
    exclamationMark = tryFind("BottomNavBar/QuestButton/Image");
    if (Scenes::isLoaded(questScene)) initializeQuestScene();
}

void DailyQuestManager::onFrame() {
    // The flag is read and lowered in one step, so an opening is handled once. The resets go
    // before initializeQuestScene(), because a new day empties the slots and that call deals them
    // again.
    if (std::exchange(justOpenedQuestScene(), false)) {
        resetDailyQuests();
        resetWeeklyQuests();
        initializeQuestScene();
    }
    if (!tickTimer.tick()) return;
    questSceneOpen = questSceneOpen && Scenes::isLoaded(questScene);
    checkIfQuestWasFulfilled();
    if (questSceneOpen) onQuestsChanged();
}

void DailyQuestManager::initializeQuestScene() {
    // Both rates are taken at the opening and held, so the rewards shown do not drift while the
    // panel is open.
    currentIdleCash = QuestRewards::cashUnit(0.5);
    // The continent's own machine, as it runs now: the rate last kept from a city may be another continent's, or
    // none at all before the city was first visited.
    const auto machine = scripts<SCMElementManager>();
    currentSuperCandyRate = machine ? machine->machineRate() : IdleNumber(0.0);
    initializeQuests();
    questSceneOpen = true;
    onQuestsChanged();
}

void DailyQuestManager::checkIfQuestWasFulfilled() {
    bool anyDone = false;
    // A copy, since collected quests give up their slots on the way.
    for (const auto& quest : std::vector(getActiveRandomQuests())) {
        // The status call also records progress, so it stands left of && and is joined by |=. With
        // || the first finished quest would keep the later ones from being recorded.
        anyDone |= getFulfilledStatusOfThisTask(quest->questTask) && !quest->rewardCollected;
        if (quest->rewardCollected && state().isFull()) createNewRandomQuest(quest->positionInActiveQuests);
    }
    // The mark may not exist in a scene, and it keeps its last state while the panel is open.
    if (exclamationMark && !questSceneOpen) exclamationMark->setActive(anyDone);
}

bool DailyQuestManager::getFulfilledStatusOfThisTask(QuestTask& task) const {
    const std::string& sceneId = GameManager::getActiveSceneId();
    const bool isPolled = task.countsIn(sceneId) || isSceneToProof(sceneId, task.scene);
    // In a scene that does not count, the amount reached so far is handed back to record(), so
    // what the counters gathered there adds nothing.
    task.record(isPolled ? getCurrentValueForTask(task.taskType, task.specialIndicator)
                         : task.currentAmount.getValue());
    return task.fulfilled;
}

double DailyQuestManager::getCurrentValueForTask(TaskType type, int indicator) const {
    if (const int* counter = dailyCounter(type)) return *counter;
    switch (type) {
    // Seconds become hours: 5400 / 3600 = 1.5.
    case ACTIVATE_SUPPLY: return static_cast<float>(meter.totalSupplySeconds()) / 3600.0f;
    case SPECIAL_BOOST_PRODUCTION: return meter.read(type, 0);
    case SPECIAL_FIND_EXECUTIVE_MANAGER: return 0;
    case SPECIAL_SAVE_MONEY_WITH_MANAGER: return getSavedCashMoney();
    default: return meter.read(type, indicator);
    }
}

IdleNumber DailyQuestManager::rewardAmount(const QuestTask& task) const {
    // Cash and super candies are multiples of a rate: with 200 idle cash, an amount of 3 pays 600.
    // Diamonds are paid as they stand. initializeQuestScene() sets the rates, so it must have run
    // before.
    switch (task.rewardType) {
    case QuestTask::Cash: return currentIdleCash * task.amount;
    case QuestTask::SuperCandies: return currentSuperCandyRate * task.amount;
    default: return task.amount;
    }
}

bool DailyQuestManager::collectReward(Quest& quest) {
    // The suppressor is asked only about a quest that awaits collection, so other taps do not
    // reach it.
    if (!quest.awaitsCollection() || DoubleClickSuppressor::suppress()) return false;
    const QuestTask& task = quest.questTask;
    // Paid as the panel shows it.
    const IdleNumber reward = rewardAmount(task);
    switch (task.rewardType) {
    case QuestTask::Cash: getCashFromQuest(reward); break;
    case QuestTask::Diamonds: getDiamondsFromQuest(task.amount); break;
    case QuestTask::SuperCandies: scripts<GameManager>()->addSuperCandies(reward); break;
    }
    // Makes checkIfQuestWasFulfilled() hand the slot to another quest at its next run.
    quest.rewardCollected = true;
    ++state().weeklyQuestStage;
    PlayerDataController::addCompletedSpecialQuestForSession({task.taskType, task.difficultyLevel, task.rewardType});
    return true;
}

void DailyQuestManager::getCashFromQuest(const IdleNumber& cash) {
    // The cash is booked first and does not depend on the flying icons, which are left out when
    // spawnObjects is empty.
    scripts<GameManager>()->addCashMoney(cash);
    if (spawnObjects)
        spawnObjects->SpawnObjectsOfType(flyingIcons, coinStartPoint, SpawnObjects::MoneyTargetType::Cash);
}

void DailyQuestManager::getDiamondsFromQuest(int diamonds) {
    GameManager::addDiamonds(diamonds, TaskForEarningDiamonds::COMPLETE_QUEST);
    if (spawnObjects)
        spawnObjects->SpawnObjectsOfType(flyingIcons, coinStartPoint, SpawnObjects::MoneyTargetType::Diamonds);
}

int DailyQuestManager::questsNeededForBarChest(int type) {
    return questsForBarChests[type];
}

bool DailyQuestManager::canTakeBarChest(int type) {
    const int needed = questsNeededForBarChest(type);
    if (type == weeklyChest) return state().weeklyQuestStage >= needed && Preferences::getInt(weeklyChestTakenKey) <= 0;
    // After chest 1 the key is 2, so chests 0 and 1 are refused and 2 is still open. Taking a
    // higher chest first therefore gives up the lower ones.
    return state().collectedToday() >= needed && Preferences::getInt(chestTakenKey) <= type;
}

const char* DailyQuestManager::barChestRefusal(int type) {
    const bool isWeekly = type == weeklyChest;
    const int done = isWeekly ? state().weeklyQuestStage : state().collectedToday();
    // Expects a chest that canTakeBarChest() refuses. If the count is reached, the one reason left
    // is that it was taken before.
    if (done < questsNeededForBarChest(type)) return isWeekly ? "DailyChestThisWeek" : "DailyChestToday";
    return isWeekly ? "DailyChestTakenThisWeek" : "DailyChestTakenToday";
}

void DailyQuestManager::getChestFromDailyQuest(int type) {
    // Checked here as well, so a repeated call for the same chest gives nothing.
    if (!canTakeBarChest(type)) return;
    QuestRewards::presentChest(type);
    if (type == weeklyChest) Preferences::setInt(weeklyChestTakenKey, 1);
    Preferences::setInt(chestTakenKey, type + 1);
    scripts<SceneChangeManager>()->ReplaceAdditiveScene("Congratulations");
}

void DailyQuestManager::GetChestFromQuest(Quest& quest) {
    QuestTask& task = quest.questTask;
    QuestRewards::grantChest(task);
    // Beginner and cash chests are not added to the opened chests, and no rarity is asked for
    // them.
    if (task.difficultyLevel != DifficultyLevel::BEGINNER && task.difficultyLevel != DifficultyLevel::CASH)
        scripts<ChestManager>()->addOpenedChestAtIndex(QuestRewards::getRarityTypeFromChest(task.difficultyLevel));
    resetCounterForQuestTask(task);
}

} // namespace quorrin
