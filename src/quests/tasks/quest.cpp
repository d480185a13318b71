/*
 * Decides where a task counts and when it is fulfilled, and names the fields that storage handles
 * for quests and tasks. A quest describes its task as a nested record, so the two lists together
 * cover one running quest.
 */
#include "quests/tasks/quest.hpp"

#include "core/state/location.hpp"
#include "platform/storage/fields.hpp"

namespace quorrin {

bool QuestTask::countsIn(std::string_view sceneId) const {
    return scene == sceneId || scene == allScenes || (scene == productionScenes && !isCityName(sceneId));
}

void QuestTask::record(double value) {
    // An unchanged amount keeps the text it has already worked out.
    if (value != currentAmount.getValue()) currentAmount = value;
    // The flag is only ever set here, not cleared: with a target of 5, recording 6 and then 2
    // leaves currentAmount at 2 and the task fulfilled.
    if (currentAmount.getValue() >= amountNeeded.getValue()) fulfilled = true;
}

void QuestTask::describe(Fields& f) {
    f("amountNeeded", amountNeeded);
    f("currentAmount", currentAmount);
    f("fulfilled", fulfilled);
    f("description", description);
    f("difficultyLevel", difficultyLevel);
    f("taskType", taskType);
    f("specialIndicator", specialIndicator);
    f("scene", scene);
    f("amount", amount);
    f("rewardType", rewardType);
    // toString uses both enum values as unchecked table indexes, so stored values have to lie
    // within these bounds.
    f.require(difficultyLevel >= DifficultyLevel::BEGINNER && difficultyLevel <= DifficultyLevel::CASH);
    f.require(taskType >= TaskType::EARN_CASH && taskType <= TaskType::NO_RANDOM_QUEST);
}

void Quest::describe(Fields& f) {
    f("questId", questId);
    f("questType", questType);
    f("positionInActiveQuests", positionInActiveQuests);
    f("rewardCollected", rewardCollected);
    f("questTask", questTask);
    f("belongsToStage", belongsToStage);
}

const std::string& getSceneIdBySpecialIndicator(int indicator) {
    static const std::string ids[] = {"A1", "B1", "D1", "E1", "F1", "A2", "B2", "D2", "E2", "F2"}, none;
    return indicator >= 0 && indicator < std::ssize(ids) ? ids[indicator] : none;
}

} // namespace quorrin
