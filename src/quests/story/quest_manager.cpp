/*
 * Runs the current continent's story line: each frame it polls the active task, moves on once the
 * task is fulfilled and its reward collected, and then works out what the top bar has to show.
 * Counters and stages live in the shared StoryState, while the two active quests belong to the
 * component; most methods pick their line by the current location. Paying a reward only marks the
 * quest, and the counter moves in the next frame's check. A line placed from an old counter is
 * placed again in onStart, because the saved files are read in between.
 */
#include "quests/story/quest_manager.hpp"

#include "core/rewards/spawn_objects.hpp"
#include "core/save/save_load_manager.hpp"
#include "core/scripts.hpp"
#include "core/state/game_manager.hpp"
#include "core/state/location.hpp"
#include "core/switching/scene_change_manager.hpp"
#include "core/timing/double_click_suppressor.hpp"
#include "customisation/outfits/changing_room_state.hpp"
#include "platform/storage/preferences.hpp"
#include "platform/text/strings.hpp"
#include "production/barriers/blockade_controller.hpp"
#include "production/floors/floor_controler.hpp"
#include "production_management/camera/switch_camera.hpp"
#include "production_management/ledger/production_continent_data.hpp"
#include "production_management/ledger/production_continent_manager.hpp"
#include "production_management/tutorial/production_tutorial.hpp"
#include "quests/save/quest_counters_save.hpp"
#include "quests/story/story_stages.hpp"
#include "quests/story/story_state.hpp"
#include "quests/story/story_tasks.hpp"
#include "quests/tasks/quest_rewards.hpp"

#include <fmt/core.h>

namespace quorrin {
namespace {

using enum TaskType;

/// The chocolate task that asks for more Rodive, and what the guide has to say about it.
constexpr int inhabitantsTask = 8;
constexpr int inhabitantsExplanation = 92;
// This figure goes to the fly-in alone and does not depend on the reward; the cash itself is added
// in GetChestFromQuest.
constexpr int flyingCoins = 100;

// The reference leads into the shared state, so writing through it moves the line itself and not a
// copy.
StoryState::Line& currentLine() {
    return StoryState::get().lineOf(GameManager::getCurrentLocation());
}

const StoryStages& getActivStageForLocation() {
    return StoryStages::of(GameManager::getCurrentLocation());
}

// For scene "A1" the key is "UpdateQuestInA1". The two converters at the end write it and onStart
// reads it, so both sides must build it here.
std::string owedCandyKey(const std::string& sceneId) {
    return "UpdateQuestIn" + sceneId;
}

/// Set once a line's last candy has been chosen. "StageFinished" cannot say so for good: the other line deletes it.
std::string_view storyCompleteKey() {
    // Each continent has its own key, so finishing one line does not cancel the last candy choice
    // of the other.
    return GameManager::getCurrentLocation() == Location::Location2 ? "StoryCompleteIce" : "StoryCompleteChocolate";
}

void setStageForQuest(int stage) {
    currentLine().stage = stage;
}

// Rewards fly in from their picture in the top bar.

void sendCoins(SpawnObjects& spawner, Handle<Object> rewardIcon) {
    spawner.SpawnObjectsOfType(flyingCoins, rewardIcon, SpawnObjects::MoneyTargetType::Cash);
}

void sendChest(SpawnObjects& spawner, Handle<Object> rewardIcon, DifficultyLevel difficulty) {
    spawner.SpawnChest(QuestRewards::getRarityTypeFromChest(difficulty), rewardIcon);
}

// Does nothing in the city or in a scene without a SwitchCamera. Of the types that goToQuest
// passes, REMOVE_BLOCKADE and LEVEL_PRODUCTION share the last branch, and without an active
// barrier the camera stays where it is.
void scrollToTask(TaskType type) {
    const auto camera = scripts<SwitchCamera>();
    if (!camera || QuestManager::isCity()) return;
    if (type == LEVEL_TRAIN) {
        camera->switchToTrainStation();
    } else if (type == LEVEL_SHIP) {
        camera->switchToLeftEnd();
    } else if (type == UNLOCK_PRODUCTION_FACILITY) {
        if (auto floor = find<FloorControler>("Floors")->getFloorToUnlock())
            camera->scrollToFirstLockedTransform(floor);
    } else if (auto barrier = scripts<BlockadeController>()->getActiveBlockadeRectTransform()) {
        camera->scrollToObject(barrier);
    }
}

} // namespace

int& QuestManager::storyQuestCounterChocolate() {
    return StoryState::get().chocolate.counter;
}

int& QuestManager::storyQuestCounterIcecream() {
    return StoryState::get().iceCream.counter;
}

int& QuestManager::currentStageChocolate() {
    return StoryState::get().chocolate.stage;
}

int& QuestManager::currentStageIce() {
    return StoryState::get().iceCream.stage;
}

// With 50 saved, an amount of 20 makes 70, while 0 or a negative amount brings the sum back to 0.
// resetCounterForQuestTask relies on the second case.
void QuestManager::setOrAddSavedCashMoney(double amount) {
    IdleNumber& saved = StoryState::get().savedCashmoneyWhenUpgrading;
    saved = amount > 0 ? saved + amount : 0;
}

IdleNumber QuestManager::getSavedCashMoney() {
    return StoryState::get().savedCashmoneyWhenUpgrading;
}

// The saved cash is read from StoryState and not from the meter, so it has to be cleared
// separately, or the next task of this type would start partly filled.
void QuestManager::resetCounterForQuestTask(const QuestTask& task) {
    if (task.taskType == SPECIAL_SAVE_MONEY_WITH_MANAGER) setOrAddSavedCashMoney(0);
    TaskMeter::resetCounter(task.taskType, task.specialIndicator);
}

int QuestManager::getStoryQuestCounter() {
    return currentLine().counter;
}

int QuestManager::getStageForQuest(int counter) {
    return getActivStageForLocation().stageOf(counter);
}

// Worked out from the counter, not from the stored stage, which follows only when createStoryQuest
// copies this value into the line.
int QuestManager::getStage() {
    return getStageForQuest(getStoryQuestCounter());
}

// The casts come before the division, so 3 of 8 gives 0.375 and no fraction is lost to
// whole-number division.
float QuestManager::getQuestStageProgress() {
    const auto [done, total] = getActivStageForLocation().progressAt(getStoryQuestCounter());
    return static_cast<float>(done) / static_cast<float>(total);
}

std::string QuestManager::getQuestStageProgressText() {
    const auto [done, total] = getActivStageForLocation().progressAt(getStoryQuestCounter());
    return fmt::format("{}/{}", done, total);
}

// True while the line stands at a stage's end and the candy choice is still open. The key
// "StageFinished" closes it, and collecting a reward in the quest dialog deletes that key so that
// the next stage end can wait again.
bool QuestManager::checkIfStageIsInFinishingState() {
    const int counter = getStoryQuestCounter();
    if (!getActivStageForLocation().isStageEnd(counter) || Preferences::hasKey("StageFinished")) return false;
    // Before the line's end the first test settles it. At the end the counter stays at taskCount,
    // so the permanent key must be missing as well, or the last choice would come back whenever
    // "StageFinished" is deleted.
    return counter < getActivStageForLocation().taskCount() || !Preferences::hasKey(storyCompleteKey());
}

bool QuestManager::isCity() {
    return isCityName(Scenes::baseName());
}

bool QuestManager::onIce() const {
    return GameManager::getCurrentLocation() == Location::Location2;
}

const std::shared_ptr<Quest>& QuestManager::getActiveQuestForContinent() const {
    return onIce() ? activeStoryQuestIcecream : activeStoryQuestChocolate;
}

TaskType QuestManager::getActiveQuestTask() const {
    const auto& quest = getActiveQuestForContinent();
    return quest ? quest->questTask.taskType : NO_RANDOM_QUEST;
}

bool QuestManager::questFinishedFlag() const {
    const auto& quest = getActiveQuestForContinent();
    return quest && quest->awaitsCollection();
}

void QuestManager::loadChocQuestsFromJson(std::shared_ptr<Quest> quest) {
    if (quest && quest->hasTask()) activeStoryQuestChocolate = std::move(quest);
}

void QuestManager::loadIceQuestsFromJson(std::shared_ptr<Quest> quest) {
    if (quest && quest->hasTask()) activeStoryQuestIcecream = std::move(quest);
}

void QuestManager::saveQuestsToJson() {
    QuestCountersSave::write();
}

void QuestManager::loadJSON() {
    QuestCountersSave::read();
}

// The counters have to be in place before onStart, which may build a quest from them.
void QuestManager::onCreate() {
    loadJSON();
}

// The order matters: a converted line is put back first, a quest is created only if none is held
// by then, and the prompt comes last because it depends on both. Creating with `true` leaves the
// counter alone, so entering a scene cannot skip a task.
void QuestManager::onStart() {
    // QuestTutorial acts on this stored stage every frame, so one left over from an earlier scene
    // must not carry on here.
    Preferences::deleteKey("QuestTutorial");
    meter.attach();
    if (!inhabitantsTutArrow) inhabitantsTutArrow = tryFind("InhabitantsTutArrow");
    // Read only here, so a change to the key while the scene runs does not reach the prompt until
    // the scene starts again.
    owesCandy = Preferences::getString(owedCandyKey(GameManager::getActiveSceneId())) == "true";
    if (convertedLine) {
        // The game file is converted first of all; the counter file and the ledger have since brought back the old
        // line.
        placeAtStage(convertedLine->first, convertedLine->second);
        // Writes the restored position back, so that the next start does not read the old one
        // again.
        saveQuestsToJson();
    }
    if (!activeQuest()) createAndDisplayStoryQuest(true);
    updatePrompt();
}

void QuestManager::onFrame() {
    // Runs before the cash reset, which looks at the active task: if this step moves on to
    // EARN_CASH, the reset is skipped in the same frame.
    checkIfQuestWasFulfilled();
    // Cash counts only from the moment that a task asks for it.
    if (getActiveQuestTask() != EARN_CASH) GameManager::setRecentlyEarnedCash(0);
    // Comes last so that it judges the quest the check may just have created, not the one just
    // paid.
    updatePrompt();
}

// The status is asked for before rewardCollected on purpose: that call also refreshes the task's
// amount. With the two swapped, progress would stand still until the reward had been collected,
// which it never could be.
void QuestManager::checkIfQuestWasFulfilled() {
    Quest* quest = activeQuest().get();
    if (quest && getFulfilledStatusOfThisTask(quest->questTask) && quest->rewardCollected)
        createAndDisplayStoryQuest(false);
}

// Where the task does not count in the active scene, its own amount is recorded again, so this
// scene's figures cannot overwrite the progress made elsewhere.
bool QuestManager::getFulfilledStatusOfThisTask(QuestTask& task) const {
    const bool isPolled = task.countsIn(GameManager::getActiveSceneId());
    task.record(isPolled ? getCurrentValueForTask(task.taskType, task.specialIndicator)
                         : task.currentAmount.getValue());
    return task.fulfilled;
}

// Three types have a source outside the meter; the workers are totalled over the whole continent,
// not just this scene.
double QuestManager::getCurrentValueForTask(TaskType type, int indicator) const {
    switch (type) {
    case GET_RODIVE: return scripts<ProductionContinentManager>()->getTotalWorkersInContinent();
    case SPECIAL_SAVE_MONEY_WITH_MANAGER: return getSavedCashMoney();
    case SPECIAL_CRAFT_OUTFIT: return ChangingRoomState::get().outfitsUpgraded;
    default: return meter.read(type, indicator);
    }
}

// The stage is set first because storyQuestOf copies it into the quest; otherwise the first quest
// of a new stage would carry the old stage. Past the line's end this empties the active quest.
void QuestManager::createStoryQuest(int questId) {
    setStageForQuest(getStage());
    activeQuest() = storyQuestOf(GameManager::getCurrentLocation(), questId);
}

// The line's counter chooses the task. The questId is merely stored in the quest, which is why an
// initial quest can carry 0 at any position.
std::shared_ptr<Quest> QuestManager::storyQuestOf(Location location, int questId) {
    const StoryState::Line& line = StoryState::get().lineOf(location);
    const auto task = getStoryQuestTaskAtIndex(line.counter, location);
    return task ? std::make_shared<Quest>(Quest{questId, "Story", -1, false, *task, line.stage}) : nullptr;
}

// The counter tested is the chocolate one whatever the continent, so the scene must be "A1" too.
// Only newly created quests come through here; one loaded from file does not repeat the
// explanation.
void QuestManager::introduceQuest() {
    const auto tutorial = scripts<ProductionTutorial>();
    if (storyQuestCounterChocolate() != inhabitantsTask || !tutorial || GameManager::getActiveSceneId() != "A1") return;
    tutorial->activateZezoTutorial(inhabitantsExplanation);
    if (inhabitantsTutArrow) inhabitantsTutArrow->show();
}

void QuestManager::deactivateInhabitantsTutArrow() {
    if (inhabitantsTutArrow) inhabitantsTutArrow->hide();
}

// The step is capped at taskCount: with 40 tasks, 39 becomes 40 and 40 stays 40. At the cap there
// is no task left, so the active quest becomes empty and updatePrompt can report the story as
// complete.
void QuestManager::createAndDisplayStoryQuest(bool isInitializing) {
    int& counter = currentLine().counter;
    if (!isInitializing) counter = std::min(counter + 1, getActivStageForLocation().taskCount());
    createStoryQuest(isInitializing ? 0 : counter);
    introduceQuest();
}

// The branches are in order of precedence. When a stage ends, the next quest already exists and
// may even be fulfilled, but its reward is held back until the candy has been chosen. A candy owed
// from a conversion does not hold a reward back; it only comes before the plain task.
void QuestManager::updatePrompt() {
    const bool finishing = checkIfStageIsInFinishingState();
    if (!finishing && questFinishedFlag()) {
        currentPrompt = Prompt::Collect;
    } else if (finishing || owesCandy) {
        currentPrompt = newCandyPrompt(getStoryQuestCounter());
    } else if (activeQuest()) {
        currentPrompt = Prompt::Task;
    } else if (currentPrompt != Prompt::StoryComplete) {
        currentPrompt = Prompt::StoryComplete;
        // Written on the change to this prompt, not in every frame. checkIfStageIsInFinishingState
        // reads it to keep the final choice closed.
        Preferences::setInt(storyCompleteKey(), 1);
    }
}

// The counter is passed in because handleFinishedQuest asks about a position that the line has not
// reached yet. The city never counts as the candy's scene, even if its id contains the letter.
QuestManager::Prompt QuestManager::newCandyPrompt(int counter) const {
    const std::string letter = getSceneLetterForNewCandyByStage(getStageForQuest(counter));
    return !isCity() && contains(GameManager::getActiveSceneId(), letter) ? Prompt::NewCandy
                                                                          : Prompt::NewCandyElsewhere;
}

// The stage gives the letter and the continent the digit: "B" on the ice continent makes "B2".
std::string QuestManager::sceneIdForNewCandy() const {
    return getSceneLetterForNewCandyByStage(getStage()) + (onIce() ? "2" : "1");
}

// Looks one task ahead, since the counter moves only in the next frame. If counter 4 is a stage's
// last task, 5 is the stage end and the candy prompt appears at once. It must therefore run before
// that frame's check.
void QuestManager::handleFinishedQuest() {
    const int next = getStoryQuestCounter() + 1;
    currentPrompt = getActivStageForLocation().isStageEnd(next) ? newCandyPrompt(next) : Prompt::Task;
}

// At the end of the line there is no quest, and the tap is ignored so that the dialog does not
// start with an empty pointer.
void QuestManager::OnInfoButtonClicked() {
    if (!activeQuest() || DoubleClickSuppressor::suppress()) return;
    startRoutine(SceneChangeManager::LoadSceneAndStartDialog<std::shared_ptr<Quest>>("QuestInfoScene", activeQuest()));
}

void QuestManager::onFinishStageButtonClicked() {
    if (!DoubleClickSuppressor::suppress()) scripts<SceneChangeManager>()->LoadSceneAdditive("CustomizeCandy");
}

// The quest is marked as paid before anything is granted, so a second call returns without paying.
// The fly-in comes afterwards and is optional: without an icon or a spawner the method stops, but
// the reward has already been given.
void QuestManager::GetChestFromQuest(Quest& quest) {
    if (std::exchange(quest.rewardCollected, true)) return;
    QuestTask& task = quest.questTask;
    const bool paysCash = task.difficultyLevel == DifficultyLevel::CASH;
    // With a unit of 500 and a task amount of 3, this adds 1500.
    if (paysCash) scripts<GameManager>()->addCashMoney(QuestRewards::cashUnit(1) * task.amount);
    QuestRewards::grantChest(task);

    const auto icon = tryFind("QuickInfoPanel/RewardChestImage");
    const auto spawner = object().scene().root().getInChildren<SpawnObjects>();
    if (!icon || !spawner) return;
    if (paysCash)
        sendCoins(*spawner, icon);
    else
        sendChest(*spawner, icon, task.difficultyLevel);
}

void QuestManager::goToQuest(const QuestTask& task) {
    // The quest dialog reads this key and stops showing its arrow at the button.
    Preferences::setInt("GoThereButtonClicked", 1);
    SceneChangeManager& scenes = *scripts<SceneChangeManager>();
    switch (task.taskType) {
    case EARN_CASH:
    case GET_RODIVE: return scenes.UnloadScene();
    case UNLOCK_PRODUCTION_FACILITY:
    case LEVEL_PRODUCTION:
    case REMOVE_BLOCKADE:
    case LEVEL_TRAIN:
    // The targets lie in the production scene under the quest's panel, so the panel is closed
    // before the camera is sent there.
    case LEVEL_SHIP: scenes.UnloadScene(); return scrollToTask(task.taskType);
    case UNLOCK_NEW_LOCATION: return scenes.LoadSceneAdditive("MapScene");
    case UPGRADE_LOCATION:
        startRoutine(
            SceneChangeManager::LoadSceneAndStartDialog<std::string>("PrestigeScene", GameManager::getActiveSceneId()));
        return;
    case UPGRADE_SCM:
        // Outside the city this only leads there; the panel itself is not opened from here. The
        // other city tasks below follow the same pattern.
        return isCity() ? scenes.LoadSceneAdditive("SCMScene") : scenes.UnloadAllAditiveScenesBeforeLoadingCity();
    case UPGRADE_HOUSE:
        return isCity() ? scenes.LoadSceneAdditive("TownhallScene") : scenes.UnloadAllAditiveScenesBeforeLoadingCity();
    case UNLOCK_ENTERTAINMENT_SUPPLY:
    case UNLOCK_CITY_HOUSE:
    case UNLOCK_FOOD_SUPPLY:
    case UPGRADE_FOOD_SUPPLY:
    case UPGRADE_ENTERTAINMENT_SUPPLY:
    case UNLOCK_SPECIAL_BUILDING:
        return isCity() ? scenes.UnloadScene() : scenes.UnloadAllAditiveScenesBeforeLoadingCity();
    case SPECIAL_OPEN_CHESTS: return scenes.LoadSceneAdditive("ChestInventoryScene");
    case SPECIAL_CRAFT_OUTFIT: return scenes.LoadSceneAdditive("TailoringScene");
    default: return;
    }
}

// Sets the counter to the stage's first task and remembers the placement for onStart to repeat.
// The current continent only needs its quest rebuilt in memory; the other one needs its file
// changed too.
void QuestManager::placeAtStage(Location location, int stage) {
    StoryState::Line& line = StoryState::get().lineOf(location);
    line = {StoryStages::of(location).firstTaskOf(stage), stage};
    convertedLine = {location, stage};
    if (location == GameManager::getCurrentLocation()) return createStoryQuest(line.counter);

    // The other continent's line is played from that continent's own file, which still holds the old quest.
    std::shared_ptr<Quest> quest = storyQuestOf(location, line.counter);
    // Judged by the argument, as onIce() would tell the continent the player is on, which here is
    // the other one.
    const bool onIceLine = location == Location::Location2;
    (onIceLine ? activeStoryQuestIcecream : activeStoryQuestChocolate) = quest;
    const FileType file = onIceLine ? FileType::IcecreamContinent : FileType::ChocContinent;
    // If no ledger can be loaded, only the shared line and the quest in memory change.
    if (auto ledger = SaveLoadManager::LoadFromJSon<ProductionContinentData>(file)) {
        (onIceLine ? ledger->activeIcecreamQuest : ledger->activeChocolateQuest) = std::move(quest);
        SaveLoadManager::SaveToJSon(file, *ledger);
    }
}

// The helper's stage is one higher than the index counted from 0, so a result of 3 places the line
// at stage 2. The placement must come before the loop, which reads the new stage to decide which
// unlocked scenes still owe a candy.
void QuestManager::setNewChocolateStageFromOldQuestCounter(int oldCounter) {
    placeAtStage(Location::Location1, getNewChocolateStageFromOldQuestCounter(oldCounter) - 1);
    for (const std::string& id : scripts<GameManager>()->getAllScenesCurrentlyUnlocked())
        if (contains(id, "1") && getSceneIdForForNewCandyByStageAndLocation(currentStageChocolate(), id))
            Preferences::setString(owedCandyKey(id), "true");
}

// Unlike the chocolate line, this marks every unlocked scene with a "2" in its id, whatever the
// stage.
void QuestManager::setNewIceStageFromOldQuestCounter(int oldCounter) {
    placeAtStage(Location::Location2, setNewIceStageFromOldOneQuestCounter(oldCounter) - 1);
    for (const std::string& id : scripts<GameManager>()->getAllScenesCurrentlyUnlocked())
        if (contains(id, "2")) Preferences::setString(owedCandyKey(id), "true");
}

} // namespace quorrin
