#pragma once

#include "core/state/location.hpp"
#include "platform/scene/component.hpp"
#include "quests/tasks/task_meter.hpp"

#include <optional>

namespace quorrin {

/// Runs the story line of the current continent: polls its task, offers and pays the reward, and moves on.
/// At the end of a stage the line waits until the player has been to the candy panel.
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
    static void resetCounterForQuestTask(const QuestTask& task);

    // Where the current continent's line stands.
    static int getStoryQuestCounter();
    static int getStageForQuest(int counter);
    static int getStage();
    static float getQuestStageProgress();
    static std::string getQuestStageProgressText();
    static bool checkIfStageIsInFinishingState();
    static bool isCity();

    /// Empty once the line has been played to its end.
    const std::shared_ptr<Quest>& getActiveQuestForContinent() const;
    /// NO_RANDOM_QUEST while there is no active quest.
    TaskType getActiveQuestTask() const;
    /// Whether the active task is fulfilled and its reward still to be had.
    bool questFinishedFlag() const;

    /// What the top bar has to show.
    enum class Prompt { Task, Collect, NewCandy, NewCandyElsewhere, StoryComplete };
    Prompt prompt() const { return currentPrompt; }
    /// The production scene in which the coming stage's candy is chosen.
    std::string sceneIdForNewCandy() const;

    void OnInfoButtonClicked();
    void onFinishStageButtonClicked();
    /// Leads the player to where the task can be worked on; called with the quest's panel open.
    void goToQuest(const QuestTask& task);
    /// Pays the reward, with its fly-in, unless it has been paid. The line moves on in the next frame.
    void GetChestFromQuest(Quest& quest);
    /// Takes the offer off the top bar as soon as the reward has been paid.
    void handleFinishedQuest();

    /// Points at the inhabitants while the story asks for more. Unless it is wired, it is "InhabitantsTutArrow".
    Handle<Object> inhabitantsTutArrow;
    void deactivateInhabitantsTutArrow();

    // The active quests travel in the continent file. Either may be empty.
    std::shared_ptr<Quest> getChocolateContinentQuest() const { return activeStoryQuestChocolate; }
    std::shared_ptr<Quest> getIcecreamContinentQuest() const { return activeStoryQuestIcecream; }
    /// An empty pointer or a quest without a task is ignored.
    void loadChocQuestsFromJson(std::shared_ptr<Quest> quest);
    void loadIceQuestsFromJson(std::shared_ptr<Quest> quest);

    void saveQuestsToJson();
    // These place a line by the single counter of an older game file.
    void setNewChocolateStageFromOldQuestCounter(int oldCounter);
    void setNewIceStageFromOldQuestCounter(int oldCounter);

protected:
    void onCreate() override;
    void onStart() override;
    void onFrame() override;

private:
    std::shared_ptr<Quest>& activeQuest() { return onIce() ? activeStoryQuestIcecream : activeStoryQuestChocolate; }
    bool onIce() const;
    void loadJSON();
    /// Moves the line on first, unless `isInitializing`.
    void createAndDisplayStoryQuest(bool isInitializing);
    void createStoryQuest(int questId);
    /// The quest at which a line stands, or none past its end.
    static std::shared_ptr<Quest> storyQuestOf(Location location, int questId);
    void introduceQuest();
    void placeAtStage(Location line, int stage);
    void checkIfQuestWasFulfilled();
    bool getFulfilledStatusOfThisTask(QuestTask& task) const;
    double getCurrentValueForTask(TaskType type, int indicator) const;
    void updatePrompt();
    Prompt newCandyPrompt(int counter) const;

    std::shared_ptr<Quest> activeStoryQuestChocolate;
    std::shared_ptr<Quest> activeStoryQuestIcecream;
    TaskMeter meter;
    Prompt currentPrompt = Prompt::Task;
    /// A converted game file may leave this scene with a candy choice to catch up on.
    bool owesCandy = false;
    /// The line and stage that an older game file has just been converted to.
    std::optional<std::pair<Location, int>> convertedLine;
};

} // namespace quorrin
