#pragma once

#include "platform/scene/component.hpp"
#include "quests/tasks/quest.hpp"

namespace quorrin {

/// Runs the story line of the current continent: polls its task, offers and pays the reward, and moves on.
class QuestManager : public Component {
public:
    // The position in each line, and its stage counted from 0. These outlast scenes.
    static int& storyQuestCounterChocolate();
    static int& storyQuestCounterIcecream();
    static int& currentStageChocolate();
    static int& currentStageIce();

    /// Adds a positive amount to the cash that managers have saved; anything else resets it.
    static void setOrAddSavedCashMoney(double amount);
    static IdleNumber getSavedCashMoney();

    /// NO_RANDOM_QUEST while there is no active quest.
    TaskType getActiveQuestTask() const;
    void deactivateInhabitantsTutArrow();

    // The active quests travel in the continent file. Either may be empty.
    std::shared_ptr<Quest> getChocolateContinentQuest() const { return activeStoryQuestChocolate; }
    std::shared_ptr<Quest> getIcecreamContinentQuest() const { return activeStoryQuestIcecream; }
    /// An empty pointer or a quest without a task is ignored.
    void loadChocQuestsFromJson(std::shared_ptr<Quest> quest);
    void loadIceQuestsFromJson(std::shared_ptr<Quest> quest);

    void saveQuestsToJson();
    void setNewChocolateStageFromOldQuestCounter(int oldCounter);
    void setNewIceStageFromOldQuestCounter(int oldCounter);

private:
    std::shared_ptr<Quest> activeStoryQuestChocolate;
    std::shared_ptr<Quest> activeStoryQuestIcecream;
};

} // namespace quorrin
