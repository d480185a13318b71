#pragma once

#include "core/timing/tick_timer.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/signal.hpp"
#include "quests/tasks/task_meter.hpp"

namespace quorrin {

class SpawnObjects;

/// Keeps the ten daily quests: draws them each day, polls their progress and pays their rewards.
class DailyQuestManager : public Component {
public:
    /// Set by the scene loader once "QuestScene" is there.
    static bool& justOpenedQuestScene();
    /// Spent diamonds are counted only while this is set.
    static bool& randomQuestRequiresDiamondsSpent();
    /// The slots themselves, in order.
    static const std::vector<std::shared_ptr<Quest>>& getActiveRandomQuests();
    /// The kind of each slot; empty unless all ten are filled.
    static std::vector<TaskType> getTaskTypesOfRandomQuest();

    /// Adds a positive amount to the saved cash that daily quests count; anything else resets it.
    static void setOrAddSavedCashMoney(double amount);
    static IdleNumber getSavedCashMoney();
    static void resetCounterForQuestTask(const QuestTask& task);

    /// Fills a slot, from 1, with the day's next task, or with a placeholder once ten have been drawn. A reroll
    /// takes one of the spare tasks instead, and does not count as a draw.
    static void createNewRandomQuest(int positionInActiveQuests, bool rerolled = false);

    bool questSceneOpen = false;
    /// Tells the open panel to show the slots and bars anew: when it has opened, and after every poll.
    Signal<> onQuestsChanged;
    // The panel sets these for the rewards' fly-in.
    Handle<SpawnObjects> spawnObjects;
    Handle<Object> coinStartPoint;

    /// What the task pays, in its own currency. Cash and super candies go by the income and the machine's rate at the
    /// moment the panel opened.
    IdleNumber rewardAmount(const QuestTask& task) const;
    /// False if nothing was paid: a double tap, or a quest that has nothing to collect.
    bool collectReward(Quest& quest);

    /// The chests of the daily bar are 0 to 2; the weekly bar's is 3.
    static constexpr int weeklyChest = 3;
    static int questsNeededForBarChest(int type);
    static bool canTakeBarChest(int type);
    /// The key of the text that says why the chest cannot be taken: too few quests, or taken; its "{0}" is the
    /// number of quests that it needs.
    static const char* barChestRefusal(int type);
    /// Gives the chest, and shows it in place of the quest panel.
    static void getChestFromDailyQuest(int type);
    /// Gives the chest of the task's difficulty, counted as opened, and starts the task's count afresh.
    static void GetChestFromQuest(Quest& quest);

protected:
    void onStart() override;
    void onFrame() override;

private:
    void initializeQuestScene();
    void checkIfQuestWasFulfilled();
    bool getFulfilledStatusOfThisTask(QuestTask& task) const;
    double getCurrentValueForTask(TaskType type, int indicator) const;
    void getCashFromQuest(const IdleNumber& cash);
    void getDiamondsFromQuest(int diamonds);

    TaskMeter meter;
    TickTimer tickTimer{0.3f};
    IdleNumber currentIdleCash;
    IdleNumber currentSuperCandyRate;
    Handle<Object> exclamationMark;
};

} // namespace quorrin
