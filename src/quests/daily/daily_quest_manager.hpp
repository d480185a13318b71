#pragma once

#include "platform/scene/component.hpp"
#include "quests/tasks/quest.hpp"

namespace quorrin {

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

    bool questSceneOpen = false;
};

} // namespace quorrin
