#pragma once

#include "platform/scene/run_state.hpp"
#include "platform/services/time.hpp"
#include "quests/tasks/quest.hpp"

namespace quorrin {

/// The day's ten quest slots and the counts behind the daily and weekly bars. They outlast scenes.
struct DailyQuestState {
    static constexpr int slotCount = 10;
    static constexpr int weeklyGoal = 70;
    /// The special indicator of the task that stands in a slot whose quest has been collected.
    static constexpr int placeholderMark = 99;

    static DailyQuestState& get() { return runState<DailyQuestState>(); }

    std::vector<std::shared_ptr<Quest>> allActiveRandomQuests;
    /// The pool in today's order.
    std::vector<QuestTask> dailyRandomQuests;
    /// Slot fills since the day began: ten quests, then a placeholder for each one collected.
    int randomQuestStage = 0;
    /// Quests collected this week.
    int weeklyQuestStage = 0;
    /// When the week began; 0 before the first.
    Ticks weeklyTimer = 0;
    IdleNumber savedCashmoneyWhenUpgrading = 0.0;
    bool randomQuestRequiresDiamondsSpent = false;
    bool justOpenedQuestScene = false;

    bool isFull() const { return std::ssize(allActiveRandomQuests) == slotCount; }
    int collectedToday() const { return randomQuestStage - slotCount; }
    Ticks endOfWeek() const;
    void shufflePool();
};

/// The twelve tasks from which each day's quests are drawn.
std::vector<QuestTask> allRandomTasks();
QuestTask placeholderTask();

// Targets that grow with the player.
int getAmountOfExecutivesNeeded(int currentManagers);
double getAmountOfCashNeededToBeSaved(double idleCash);

} // namespace quorrin
