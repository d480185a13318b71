/*
 * Presents a finished story quest and hands out its chest when the player collects. The quest
 * arrives through the start dialog, which fills the labels and the picture that the layout leaves
 * blank. Collecting clears tutorial arrows where needed, pays through the quest manager and closes
 * the scene.
 */
#include "quests/story/finished_quest_panel.hpp"

#include "core/logging/orvel_logger.hpp"
#include "core/scripts.hpp"
#include "core/state/game_manager.hpp"
#include "core/switching/scene_change_manager.hpp"
#include "core/timing/double_click_suppressor.hpp"
#include "quests/story/quest_manager.hpp"
#include "quests/story/quest_tutorial.hpp"
#include "quests/story/story_texts.hpp"
#include "quests/tasks/quest_rewards.hpp"
#include "ui/kit.hpp"

namespace quorrin {
namespace {

/// Names a finished story quest and its chest, and pays it.
class FinishedQuestController : public Component, public IStartDialog<std::shared_ptr<Quest>> {
public:
    void startDialog(std::shared_ptr<Quest> finishedQuest) override {
        quest = std::move(finishedQuest);
        const DifficultyLevel difficulty = quest->questTask.difficultyLevel;
        child<Label>("QuestText")->setText(StoryTexts::localizeDescription(quest->questTask));
        // A quest of this kind has no chest to name, so the reward label and picture stay as the
        // layout made them.
        if (difficulty == DifficultyLevel::CASH) return;
        child<Label>("RewardText")
            ->setKey(QuestRewards::chestNameKey(QuestRewards::getRarityTypeFromChest(difficulty)));
        child<Image>("RewardImage")->setSprite(StoryTexts::getChestSpriteForQuest(difficulty));
    }

    void OnCollectButtonClicked() {
        OrvelLogger::Info("CollectButtonClicked");
        // Until the dialog has started there is no quest to pay. The suppressor is asked only when
        // there is one, and it stops a double click from paying twice.
        if (!quest || DoubleClickSuppressor::suppress()) return;
        if (GameManager::getActiveSceneId() == "A1") hideArrows(*scripts<QuestTutorial>());
        // Pays before the scene is unloaded, while this panel still holds the quest.
        scripts<QuestManager>()->GetChestFromQuest(*quest);
        scripts<SceneChangeManager>()->UnloadSceneWithName("FinishedQuest");
    }

private:
    // Arrow 1 goes for every quest; levelling the ship also clears arrow 2, and levelling the
    // train arrow 3.
    void hideArrows(QuestTutorial& arrows) const {
        arrows.deactivateTutArrows(1);
        if (quest->questTask.description == "LevelShip") arrows.deactivateTutArrows(2);
        if (quest->questTask.description == "LevelTrain") arrows.deactivateTutArrows(3);
    }

    // Null until the dialog starts; afterwards it keeps the quest alive for as long as the panel
    // exists.
    std::shared_ptr<Quest> quest;
};

} // namespace

Layout finishedQuestScene() {
    return dialog("Panel", Text{"QuestFinishedTitle"},
                  {paragraph("QuestText", "", theme::body.sized(46)), pictureWell("RewardImage", ""),
                   label("RewardText", "", theme::heading.sized(48)),
                   primaryButton("CollectButton", Text{"Collect"}, "icons/gift")
                       .onClick(&FinishedQuestController::OnCollectButtonClicked)},
                  {.exitButton = ""})
        .with<FinishedQuestController>();
}

} // namespace quorrin
