/*
 * Builds the story quest's dialog and handles its two ways out: going to the task or collecting
 * the reward. startDialog receives the quest and fills in the contents once; they are not
 * refreshed while the dialog is open. The quest object is shared with QuestManager, so a reward
 * marked as collected here is what lets the manager's next check move the line on. The layout
 * below supplies the children that the controller finds by name.
 */
#include "quests/story/story_quest_info_panel.hpp"

#include "core/panels/panel_controller_base.hpp"
#include "core/scripts.hpp"
#include "core/state/game_manager.hpp"
#include "core/state/location.hpp"
#include "core/switching/scene_change_manager.hpp"
#include "core/texts/script_texts.hpp"
#include "core/timing/double_click_suppressor.hpp"
#include "core/tutorial/tutorial_controller.hpp"
#include "customisation/candy/candy_picture.hpp"
#include "platform/storage/preferences.hpp"
#include "production_management/tutorial/production_tutorial.hpp"
#include "quests/story/quest_manager.hpp"
#include "quests/story/story_stages.hpp"
#include "quests/story/story_texts.hpp"
#include "shop_online/attribution/attribution_script.hpp"
#include "ui/kit.hpp"

namespace quorrin {
namespace {

/// The tutorial waits at this stage for the task that asks for more Rodive.
constexpr int waitingTutorialStage = 16;
// The same number stands in quest_manager.cpp, where it triggers the explanation of this task. The
// two must be changed together, or the tutorial would be handed over at a different task from the
// one explained.
constexpr int inhabitantsTask = 8;

/// The candy of the scene in which this stage's choice is made.
std::string getSpriteForStage(int stage) {
    const bool onIce = GameManager::getCurrentLocation() == Location::Location2;
    // The stage is capped at the last one: with a count of 10, stage 11 is looked up as 10, so the
    // final stage's candy stays on show.
    const std::string letter = getSceneLetterForNewCandyByStage(std::min(stage, StoryStages::count));
    return CandyPicture::baseLayerSprite(letter + (onIce ? "2" : "1"), CandyVariation::BaseLayer::baseLayer1);
}

/// Shows the story quest as it stands when the panel opens, and leads to it or pays for it.
class StoryQuestInfoPanelController : public PanelControllerBase, public IStartDialog<std::shared_ptr<Quest>> {
public:
    // The contents come from the quest passed in, but whether it is finished comes from the
    // manager's active quest. The two agree because OnInfoButtonClicked passes the active quest.
    void startDialog(std::shared_ptr<Quest> shownQuest) override {
        quest = std::move(shownQuest);
        const bool finished = scripts<QuestManager>()->questFinishedFlag();
        setPanelInfos();
        // Helps with the very first quest only, until goToQuest has stored the key.
        child("TutArrow")
            ->setActive(!finished && QuestManager::storyQuestCounterChocolate() == 0 &&
                        !Preferences::hasKey("GoThereButtonClicked"));
        child("CollectButton")->setActive(finished);
        child("CollectButtonFrameImage")->setActive(finished);
        // Stays visible beside the collect button but is switched off once the quest is finished,
        // or while the task's scene cannot be entered yet.
        child<Button>("Go2Button")->setInteractable(!finished && canReach(quest->questTask.scene));
    }

    // A task for all scenes opens its own panel from here, a task for the active scene is left to
    // goToQuest, and for others the scene is loaded: in "A1", a task for "B1" leads to B1.
    void goThere() {
        if (!quest) return;
        const QuestTask& task = quest->questTask;
        if (task.scene == QuestTask::allScenes) {
            if (task.taskType == TaskType::SPECIAL_OPEN_CHESTS)
                sceneChangeManager->UnloadAllAditiveScenesAndLoadNewAdditive("ChestInventoryScene");
            if (task.taskType == TaskType::SPECIAL_CRAFT_OUTFIT)
                sceneChangeManager->UnloadAllAditiveScenesAndLoadNewAdditive("TailoringScene");
        } else if (task.scene == GameManager::getActiveSceneId()) {
            scripts<QuestManager>()->goToQuest(task);
        } else {
            // The player only arrives in the scene this way; goToQuest is not called, so the
            // camera is not sent to the task.
            sceneChangeManager->UnloadAllAdditiveScenesBeforeLoadingScene(
                GameManager::getSceneNameFromSceneId(task.scene));
        }
    }

    // Relies on startDialog having set the quest, which holds because the button is hidden until
    // then. All steps run in one frame, before the manager's next check can move the counter.
    void OnCollectButtonClicked() {
        if (!quest->awaitsCollection() || DoubleClickSuppressor::suppress()) return;
        handOverToTutorial();
        scripts<QuestManager>()->GetChestFromQuest(*quest);
        // Looks one task ahead of the counter, so it has to follow the payment before the line
        // moves on.
        scripts<QuestManager>()->handleFinishedQuest();
        // While this key exists, no stage end waits for its candy. If the task just paid closes a
        // stage, the key must be gone before the line gets there.
        Preferences::deleteKey("StageFinished");
        AttributionScript::sendEvent("QuestProgress", {{"QuestProgress", "1"}});
        sceneChangeManager->UnloadScene();
    }

protected:
    Handle<Button> getExitButton() override { return child<Button>("TopBarHolder/ExitButton"); }

private:
    void setPanelInfos() {
        updateThisContentBox(quest->questTask);
        showStage();
    }

    void updateThisContentBox(const QuestTask& task) {
        child<Label>("SceneNameText")->setText(StoryTexts::getSceneNameForQuest(task));
        // GET_RODIVE has a text of its own here, so the dialog words this task differently from
        // the top bar.
        child<Label>("InfoText")
            ->setText(task.taskType == TaskType::GET_RODIVE ? ScriptTexts::Localize("GetRodiveDetailed")
                                                            : StoryTexts::localizeDescription(task));
        child<Image>("QuestImage")->setSprite(StoryTexts::getPictureForTask(task));
        child<Label>("QuestProgressText")->setText(StoryTexts::getProgressText(task));
        child<Image>("QuestProgressBar")->setFillAmount(StoryTexts::getProgressPercent(task));
        child<Image>("RewardImage")->setSprite(StoryTexts::getChestSpriteForQuest(task.difficultyLevel));
    }

    // Stages count from 0 but the badge from 1, so stage 0 shows "1". The candy is looked up with
    // that higher number too, because it is the index that the line has when this stage is done
    // and its candy is chosen.
    void showStage() {
        const int stageNumber = QuestManager::getStage() + 1;
        child<Label>("StageText")->setText(std::to_string(stageNumber));
        child<Label>("ProgressText")->setText(QuestManager::getQuestStageProgressText());
        child<Image>("ProgressBar")->setFillAmount(QuestManager::getQuestStageProgress());
        child<Image>("CandyVariationImage")->setSprite(getSpriteForStage(stageNumber));
    }

    // All scenes, the active scene and any city pass without a lookup; another production scene
    // needs an entry from getSceneInfo.
    bool canReach(const std::string& scene) const {
        return scene == QuestTask::allScenes || scene == GameManager::getActiveSceneId() || isCityName(scene) ||
               gameManager->getSceneInfo(scene, false);
    }

    // Lets the waiting tutorial go on when the reward for its task is collected. It acts only in
    // "A1", at the waiting stage and with the chocolate counter still on that task; in every other
    // case collecting goes on without it.
    void handOverToTutorial() {
        const auto tutorial = scripts<ProductionTutorial>();
        if (!tutorial || GameManager::getActiveSceneId() != "A1") return;
        if (TutorialController::getTutorialStageForProdScene() != waitingTutorialStage ||
            QuestManager::storyQuestCounterChocolate() != inhabitantsTask)
            return;
        tutorial->reactivateWaitigOver();
        tutorial->startNewTutStage();
        sceneChangeManager->UnloadAllAdditiveScenesAndStartZezoTutorial();
    }

    std::shared_ptr<Quest> quest;
};

using Controller = StoryQuestInfoPanelController;

// Both names must match the lookups in updateThisContentBox and showStage, which fill in the bar
// and its empty label.
Layout captionedBar(std::string fillName, std::string labelName, const BoxStyle& fill) {
    return progressBar("", std::move(fillName), fill)
        .height(60)
        .holding({label(std::move(labelName), "", theme::body.sized(36)).fill()});
}

Layout taskCard() {
    const Layout words =
        column({row({image("icons/map").size(56), label("SceneNameText", "", theme::note.sized(36).left()).fillWidth()})
                    .fillWidth(),
                paragraph("InfoText", "", theme::body.sized(46).left()).fillHeight()})
            .fill();
    return card("", {row({pictureWell("QuestImage", "").size(300), words}).gap(30).fillWidth().height(300),
                     captionedBar("QuestProgressBar", "QuestProgressText", theme::greenFill)})
        .gap(22)
        .fillWidth();
}

// The rays are named after the collect button but stand behind the reward; startDialog shows them
// together with that button.
Layout rewardBand() {
    const Layout reward =
        group(
            {image("CollectButtonFrameImage", "collectibles/ceremony/rays").size(330).moving(motion::spin(14)).hidden(),
             image("RewardImage", "").size(170).moving(motion::sway(4, 2.4f))})
            .size(230, 180);
    return band("", {label("RewardCaption", Text{"QuestReward"}, theme::heading.sized(48)), reward}).gap(40);
}

// The badge's number, the bar and the candy picture start empty and are set by showStage.
Layout stageBand() {
    constexpr BoxStyle badge{theme::pink.top, theme::pink.bottom, 64, theme::outline, theme::ink};
    return band("",
                {column({label("StageCaption", Text{"QuestStage"}, theme::note),
                         box("ContentCircle", badge, {label("StageText", "", theme::outlined.sized(56))}).size(116)})
                     .gap(4),
                 column({paragraph("StageHint", Text{"QuestStageHint"}, theme::note),
                         captionedBar("ProgressBar", "ProgressText", theme::pinkFill)})
                     .fillWidth(),
                 image("CandyVariationImage", "").size(150).moving(motion::bob({0, 6}, 2))});
}

// The arrow is a child of the go button and moves with it. The collect button starts hidden, so
// nothing can be collected before startDialog has checked the quest.
Layout buttons() {
    return row({secondaryButton("Go2Button", Text{"QuestGoThere"}, "icons/arrowRight")
                    .width(410)
                    .holding({pointer("TutArrow", Pointing::Up).anchor(Anchor::Bottom, 110, 116).hidden()})
                    .onClick(&Controller::goThere),
                primaryButton("CollectButton", Text{"Collect"}, "icons/gift")
                    .width(410)
                    .moving(motion::pulse(.04f, 1))
                    .onClick(&Controller::OnCollectButtonClicked)
                    .hidden()})
        .gap(24);
}

} // namespace

Layout questInfoScene() {
    const Layout info = column("InfoPanel", {taskCard(), rewardBand(), stageBand(), buttons()}).gap(26).fillWidth();
    // The header's name is part of the path "TopBarHolder/ExitButton" in getExitButton, so the two
    // have to stay the same.
    return dialog("Panel", Text{"QuestInfoTitle"}, {info}, {.headerName = "TopBarHolder"}).with<Controller>();
}

} // namespace quorrin
