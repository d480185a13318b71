#pragma once

#include "core/amounts/idle_number.hpp"
#include "quests/tasks/task_type.hpp"

#include <string>

namespace quorrin {

class Fields;

/// What has to be reached, where it counts and what it pays, with the progress seen so far.
struct QuestTask {
    /// The values of `rewardType`.
    enum Reward { NoReward, Cash, Diamonds, SuperCandies };
    /// The two values of `scene` that are no scene id.
    static constexpr std::string_view allScenes = "AllScenes", productionScenes = "Production";

    IdleNumber amountNeeded = 0.0;
    IdleNumber currentAmount = 0.0;
    bool fulfilled = false;
    /// Selects the wording.
    std::string description;
    DifficultyLevel difficultyLevel = DifficultyLevel::BEGINNER;
    TaskType taskType = TaskType::EARN_CASH;
    /// Which floor, barrier, building, scene or chest; or how many hours.
    int specialIndicator = 0;
    std::string scene;
    /// The size of a cash reward in units of idle cash, or of a daily task's reward.
    int amount = 0;
    int rewardType = NoReward;

    bool countsIn(std::string_view sceneId) const;
    /// Takes a polled value. Once the target has been reached the task stays fulfilled.
    void record(double value);
    void describe(Fields& f);
};

/// One running quest, story or daily, with its own copy of the task.
struct Quest {
    int questId = 0;
    /// "Story" or "Random".
    std::string questType;
    /// The daily slot from 1 to 10; -1 for a story quest.
    int positionInActiveQuests = 0;
    bool rewardCollected = false;
    QuestTask questTask;
    int belongsToStage = 0;

    /// False for the blank record that a file holds in place of an absent quest.
    bool hasTask() const { return !questTask.scene.empty(); }
    bool awaitsCollection() const { return questTask.fulfilled && !rewardCollected; }
    void describe(Fields& f);
};

/// "A1" to "F2" for 0 to 9, else empty.
const std::string& getSceneIdBySpecialIndicator(int indicator);
constexpr double getSecondsBySpecialIndicators(int hours) {
    return hours * 3600.0;
}

} // namespace quorrin
