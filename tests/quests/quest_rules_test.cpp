/*
 * Checks the quest rules on plain values, with no game running: when a task counts and stays
 * fulfilled, which records are refused on loading, how tasks fall into stages, and when a week
 * ends. Task indexes and stages count from 0, while the stages found for old counters count from
 * 1.
 */
#include "platform/storage/fields.hpp"
#include "quests/daily/daily_quest_state.hpp"
#include "quests/story/story_stages.hpp"
#include "quests/story/story_tasks.hpp"

#include <gtest/gtest.h>

namespace quorrin {
namespace {

constexpr Location chocolate = Location::Location1, iceCream = Location::Location2;

TEST(QuestTask, StaysFulfilledOnceItsTargetIsReached) {
    QuestTask task{.amountNeeded = 5};
    task.record(4);
    EXPECT_FALSE(task.fulfilled);
    task.record(5);
    // A recorded amount replaces the last one and is not added to it, so the figure drops to 0
    // while the fulfilled flag stays.
    task.record(0);
    EXPECT_TRUE(task.fulfilled);
    EXPECT_EQ(task.currentAmount.getValue(), 0);
}

// A scene is either a plain id, which has to match, or a group name: AllScenes takes in the
// cities, Production leaves them out.
TEST(QuestTask, CountsOnlyWhereItsSceneSays) {
    const std::tuple<const char*, const char*, bool> cases[] = {{"B1", "B1", true},
                                                                {"B1", "A1", false},
                                                                {"AllScenes", "Icecream_City", true},
                                                                {"Production", "F2", true},
                                                                {"Production", "Choclate_City", false}};
    for (const auto& [scene, open, counts] : cases)
        EXPECT_EQ(QuestTask{.scene = scene}.countsIn(open), counts) << scene << " in " << open;
}

TEST(QuestRecord, AnAbsentQuestLoadsAsAbsentAndAnUnknownKindNotAtAll) {
    // A null quest is still written as something readable, which loads as a quest without a task.
    // The two records below fail to load as a whole, because a value is outside its range.
    EXPECT_FALSE(fromJson<Quest>(toJson(std::shared_ptr<Quest>())).value().hasTask());
    EXPECT_FALSE(fromJson<Quest>(R"({"questTask": {"taskType": 36}})"));
    EXPECT_FALSE(fromJson<Quest>(R"({"questTask": {"difficultyLevel": -1}})"));
}

TEST(StoryStages, CoverEachLineExactly) {
    // The length is one past the last task. The counter rests there when the line is finished:
    // stage 25, one beyond the last, with its progress full.
    for (const auto& [line, length] : {std::pair{chocolate, 160}, {iceCream, 162}}) {
        const StoryStages& stages = StoryStages::of(line);
        EXPECT_TRUE(getStoryQuestTaskAtIndex(length - 1, line));
        EXPECT_FALSE(getStoryQuestTaskAtIndex(length, line));
        EXPECT_EQ(stages.stageOf(length - 1), 24);
        EXPECT_EQ(stages.stageOf(length), 25);
        EXPECT_TRUE(stages.isStageEnd(length));
        EXPECT_FALSE(stages.isStageEnd(0));
        EXPECT_EQ(stages.progressAt(length).done, stages.progressAt(length).total);
    }
    // This stage covers tasks 10 to 17, eight in all; at task 13 the tasks 10, 11 and 12 are done.
    EXPECT_EQ(StoryStages::of(chocolate).progressAt(13).done, 3);
    EXPECT_EQ(StoryStages::of(chocolate).progressAt(13).total, 8);
}

TEST(StoryStages, OldCountersFindTheirStage) {
    // The pairs sit on the borders between stages, such as 27 and 28. An old counter of 0 gives
    // 25, the same as 154 past the end.
    for (const auto& [old, stage] :
         {std::pair{0, 25}, {1, 1}, {27, 1}, {28, 2}, {139, 14}, {148, 22}, {153, 24}, {154, 25}})
        EXPECT_EQ(getNewChocolateStageFromOldQuestCounter(old), stage) << old;
    for (const auto& [old, stage] : {std::pair{19, 1}, {20, 2}, {64, 7}, {85, 15}, {91, 24}, {92, 25}})
        EXPECT_EQ(setNewIceStageFromOldOneQuestCounter(old), stage) << old;
}

TEST(DailyQuestRules, AWeekEndsAtMidnightSevenDaysOn) {
    DailyQuestState state;
    // The time of day is dropped: from 23:00 on the 10th the week ends at 0:00 on the 17th, which
    // is six days and one hour later.
    state.weeklyTimer = DateTime{2031, 3, 10, 23}.ticks();
    EXPECT_EQ(state.endOfWeek(), (DateTime{2031, 3, 17}.ticks()));
}

} // namespace
} // namespace quorrin
