/*
 * Moves the quest counters between their owners and one save file. Writing gathers a snapshot from
 * the daily, story, production, forge and other states; reading loads the same structure and hands
 * each value back. The structure's field list gives each value its name in the file. A new counter
 * therefore needs a member, a line in that list, and a line in both the gathering and the handing
 * back, or it is lost on the way.
 */
#include "quests/save/quest_counters_save.hpp"

#include "core/save/save_load_manager.hpp"
#include "core/state/game_manager.hpp"
#include "customisation/forge/forge_state.hpp"
#include "customisation/outfits/changing_room_state.hpp"
#include "production/hub/idle_manager.hpp"
#include "progression/zezo/zezo_bonus_state.hpp"
#include "quests/daily/daily_quest_state.hpp"
#include "quests/login_reward/daily_reward_state.hpp"
#include "quests/story/story_stages.hpp"
#include "quests/story/story_state.hpp"

#include <algorithm>

namespace quorrin {
namespace {

// Brings a saved story position into range before it is used. Both upper ends are included, so a
// counter equal to the number of tasks is kept, while one above it is lowered to it and a negative
// one becomes 0.
StoryState::Line soundLine(Location location, int counter, int stage) {
    return {std::clamp(counter, 0, StoryStages::of(location).taskCount()), std::clamp(stage, 0, StoryStages::count)};
}

} // namespace

// The strings are the names in the file and are separate from the members. Changing one, even its
// spelling, would cut the value off from files already written.
void QuestCountersSave::describe(Fields& f) {
    // If this check fails, no field is visited, and a structure being loaded would keep its
    // defaults.
    if (!f.always({"storyStageChocolate"})) return;
    f("randomQuestCounter", randomQuestCounter);
    f("dailyRandomQuests", dailyRandomQuests);
    f("activeDailyRandomQuests", activeDailyRandomQuests);
    f("weeklyQuestCounter", weeklyQuestCounter);
    f("weeklyTimer", weeklyTimer);
    f("dailyQuestDate", dailyQuestDate);
    f("storyQuestCounterChocolate", storyQuestCounterChocolate);
    f("storyQuestCounterIcecream", storyQuestCounterIcecream);
    f("storyStageChocolate", storyStageChocolate);
    f("storyStageIcecream", storyStageIcecream);
    f("currentlyEarnedCash", currentlyEarnedCash);
    f("savedProdcutionBoostCounter", savedProdcutionBoostCounter);
    f("recentlySpentSuperCash", recentlySpentSuperCash);
    f("zezoBoostCounter", zezoBoostCounter);
    f("activateManagersCounter", activateManagersCounter);
    f("welcomeBackBoostCounter", welcomeBackBoostCounter);
    f("savedCashMoneyWithUpgradeDecreaseManager", savedCashMoneyWithUpgradeDecreaseManager);
    f("outfitsColorized", outfitsColorized);
    f("outfitsUpgraded", outfitsUpgraded);
    f("materialsForged", materialsForged);
    f("dailyrewardCollect", dailyrewardCollect);
}

void QuestCountersSave::write() {
    const DailyQuestState& daily = DailyQuestState::get();
    const StoryState& story = StoryState::get();
    // Designated initialisers have to follow the order in which the members are declared. One left
    // out would still compile and save its default, often 0, over the real count.
    const QuestCountersSave save{
        .randomQuestCounter = daily.randomQuestStage,
        .dailyRandomQuests = daily.dailyRandomQuests,
        .activeDailyRandomQuests = daily.allActiveRandomQuests,
        .weeklyQuestCounter = daily.weeklyQuestStage,
        .weeklyTimer = daily.weeklyTimer,
        .dailyQuestDate = GameManager::getDailyQuestDate(),
        .storyQuestCounterChocolate = story.chocolate.counter,
        .storyQuestCounterIcecream = story.iceCream.counter,
        .storyStageChocolate = story.chocolate.stage,
        .storyStageIcecream = story.iceCream.stage,
        .currentlyEarnedCash = GameManager::getRecentlyEarnedCash(),
        .savedProdcutionBoostCounter = IdleManager::getBoostCounterForProduction(),
        .recentlySpentSuperCash = GameManager::getRecentlySpentDiamonds(),
        .zezoBoostCounter = ZezoBonusState::getZezoBoostCounter(),
        .activateManagersCounter = IdleManager::getActivtedManagerCounter(),
        .welcomeBackBoostCounter = GameManager::getWelcomeBackBoostCounter(),
        .savedCashMoneyWithUpgradeDecreaseManager = story.savedCashmoneyWhenUpgrading,
        .outfitsColorized = ChangingRoomState::get().outfitsColorized,
        .outfitsUpgraded = ChangingRoomState::get().outfitsUpgraded,
        .materialsForged = ForgeState::materialsForgedCounter(),
        .dailyrewardCollect = DailyRewardState::get().dailyRewardCollect,
    };
    SaveLoadManager::SaveToJSon(FileType::QuestCounter, save);
}

void QuestCountersSave::read() {
    const auto save = SaveLoadManager::LoadFromJSon<QuestCountersSave>(FileType::QuestCounter);
    // Leaves before touching any owner, so they keep the values they already have.
    if (!save) return;

    DailyQuestState& daily = DailyQuestState::get();
    // A negative stage from the file becomes 0.
    daily.randomQuestStage = std::max(save->randomQuestCounter, 0);
    daily.dailyRandomQuests = save->dailyRandomQuests;
    // The loaded quests are shared, not copied, so the slots set next apply to the quests now in
    // the daily state. They count from 1: the first quest gets 1, the second 2.
    daily.allActiveRandomQuests = save->activeDailyRandomQuests;
    // A quest's slot is its place in the list, whatever the file says.
    for (int slot = 0; const auto& quest : daily.allActiveRandomQuests)
        quest->positionInActiveQuests = ++slot;
    daily.weeklyQuestStage = save->weeklyQuestCounter;
    daily.weeklyTimer = save->weeklyTimer;
    GameManager::setDailyQuestDate(save->dailyQuestDate);

    StoryState& story = StoryState::get();
    // Each line is limited by the task count of its own location, so the two locations must not be
    // swapped.
    story.chocolate = soundLine(Location::Location1, save->storyQuestCounterChocolate, save->storyStageChocolate);
    story.iceCream = soundLine(Location::Location2, save->storyQuestCounterIcecream, save->storyStageIcecream);
    story.savedCashmoneyWhenUpgrading = save->savedCashMoneyWithUpgradeDecreaseManager;

    // From here on the values go back to the features that count for the quests, unchanged. Each
    // setter pairs with the getter used for the same field when writing.
    GameManager::setRecentlyEarnedCash(save->currentlyEarnedCash);
    GameManager::setRecentlySpentDiamonds(save->recentlySpentSuperCash);
    GameManager::setWelcomeBackBoostCounter(save->welcomeBackBoostCounter);
    IdleManager::setBoostCounterForProduction(save->savedProdcutionBoostCounter);
    IdleManager::setActivatedManagerCounter(save->activateManagersCounter);
    ZezoBonusState::setZezoBoostCounter(save->zezoBoostCounter);
    ChangingRoomState::get().outfitsColorized = save->outfitsColorized;
    ChangingRoomState::get().outfitsUpgraded = save->outfitsUpgraded;
    // The function gives a reference to the counter, so assigning to its result sets the counter
    // itself.
    ForgeState::materialsForgedCounter() = save->materialsForged;
    DailyRewardState::get().dailyRewardCollect = save->dailyrewardCollect;
}

} // namespace quorrin
