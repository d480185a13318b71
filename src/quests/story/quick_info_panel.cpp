/*
 * Builds the story goal's bar and keeps it in step with QuestManager by polling. Each late frame
 * compares the prompt, quest and amount last shown with the present ones: a new prompt or quest
 * redraws the whole bar, a new amount only the progress. Taps go back to QuestManager, which opens
 * the quest dialog or the candy panel. The layout functions name the children that the component
 * looks up, so a name has to be changed in both places.
 */
#include "quests/story/quick_info_panel.hpp"

#include "core/scripts.hpp"
#include "core/state/game_manager.hpp"
#include "platform/animation/pose.hpp"
#include "production_management/tutorial/tutorial_hand.hpp"
#include "quests/story/quest_manager.hpp"
#include "quests/story/story_texts.hpp"
#include "ui/kit.hpp"

namespace quorrin {
namespace {

using Prompt = QuestManager::Prompt;

constexpr double secondsBeforeCollectArrow = 5;

/// Mirrors the story line in the top bar. It looks every frame, but touches a text only when something has changed.
class QuickInfoPanel : public Component {
public:
    // Reached from the panel itself and from the collect button. The countdown is stopped first,
    // or the arrow would still appear after the dialog has opened; it does not return until
    // showPrompt runs again.
    void open() {
        arrowRoutine.stop();
        collectArrow->hide();
        firstQuestArrow->hide();
        quests->OnInfoButtonClicked();
    }

protected:
    // Both arrows are called "TutArrow", so only the path through their panel tells them apart.
    void onCreate() override {
        quests = scripts<QuestManager>();
        collectArrow = child("CollectPanel/TutArrow");
        firstQuestArrow = child("QuestPanel/TutArrow");
        barText = child<Label>("BarText");
        progressBar = child<Image>("ProgressBar");
        // It stays in colour while only the finish button inside it can be tapped.
        get<Button>()->colors.disabled = {};
    }

    // Quests are compared by pointer, so a new quest counts as a change even when the prompt stays
    // at Task, as when one task follows another within a stage.
    void onLateFrame() override {
        if (quests->prompt() != shownPrompt || quests->getActiveQuestForContinent() != shownQuest) {
            shownPrompt = quests->prompt();
            shownQuest = quests->getActiveQuestForContinent();
            showPrompt();
            object().play(motion::bounce());
        } else if (shownPrompt == Prompt::Task && shownQuest && shownQuest->questTask.currentAmount != shownAmount) {
            showProgress(shownQuest->questTask);
        }
    }

    // An empty prompt differs from every real one, so the next late frame redraws all texts in the
    // new language.
    void onLanguageChanged() override { shownPrompt.reset(); }

private:
    // Sets every part from the prompt alone, whatever was shown before, and then fills in the
    // texts of the view that is now visible.
    void showPrompt() {
        // The pointer is tested too, because the manager's prompt starts as Task before there need
        // be a quest.
        const bool isTask = shownPrompt == Prompt::Task && shownQuest;
        const bool isCollect = shownPrompt == Prompt::Collect;
        const bool isNewCandy = shownPrompt == Prompt::NewCandy || shownPrompt == Prompt::NewCandyElsewhere;
        // This panel also holds the candy and story-complete views, so it gives way only to the
        // reward.
        child("QuestPanel")->setActive(!isCollect);
        child("CollectPanel")->setActive(isCollect);
        taskView()->setActive(isTask);
        child("FinishStage")->setActive(isNewCandy);
        child("StoryComplete")->setActive(shownPrompt == Prompt::StoryComplete);
        // The tag's box has no name of its own and is reached through its label.
        child("LocationNameText")->parent()->setActive(isTask || isNewCandy);
        child<Image>("ContentBar")->setBox(isNewCandy ? festive() : theme::bubble);
        // Off while a stage waits for its candy and when no quest is left. A candy owed from a
        // converted game file does not switch it off, so the current task can still be opened
        // then.
        get<Button>()->setInteractable(shownQuest && !QuestManager::checkIfStageIsInFinishingState());
        firstQuestArrow->setActive(isTask && isFirstQuest());
        // A countdown from an earlier offer must end here, before offerReward may start a new one,
        // or it could show the arrow at the wrong time.
        arrowRoutine.stop();
        collectArrow->hide();

        if (isTask) updateThisContentBox(shownQuest->questTask);
        if (isCollect) offerReward(shownQuest->questTask);
        if (isNewCandy) activateFinishQuestStageTransform(shownPrompt == Prompt::NewCandy);
    }

    void updateThisContentBox(const QuestTask& task) {
        child<Label>("LocationNameText")->setText(StoryTexts::getSceneNameForQuest(task));
        child<Label>("QuestText")->setText(StoryTexts::localizeDescription(task));
        child<Image>("QuestPanel/QuestImages")->setSprite(StoryTexts::getIconForTask(task));
        child<Image>("RewardChestImage")->setSprite(StoryTexts::getChestSpriteForQuest(task.difficultyLevel));
        showProgress(task);
    }

    // Noting the amount here serves both callers; without it onLateFrame would set the same text
    // again in every frame.
    void showProgress(const QuestTask& task) {
        shownAmount = task.currentAmount;
        barText->setText(StoryTexts::getProgressText(task));
        progressBar->setFillAmount(StoryTexts::getProgressPercent(task));
    }

    void offerReward(const QuestTask& task) {
        // The task view has a "QuestImages" as well, hence the full path.
        child<Image>("CollectPanel/QuestImages")->setSprite(StoryTexts::getChestSpriteForQuest(task.difficultyLevel));
        arrowRoutine = after(secondsBeforeCollectArrow, [this] { collectArrow->show(); });
    }

    // The tag names the candy's scene instead of the task's. If that is another scene, the button
    // stays visible but cannot be tapped, and its text tells the player to go there.
    void activateFinishQuestStageTransform(bool isHere) {
        child<Label>("LocationNameText")->setText(StoryTexts::getProductionSceneName(quests->sceneIdForNewCandy()));
        child<Button>("FinishButton")->setInteractable(isHere);
        child<Label>("FinishButton/Text")->setKey(isHere ? "ChooseNewCandy" : "GoToCorrectScene");
    }

    // The task view's group is unnamed, so it is found through the reward picture inside it.
    Handle<Object> taskView() const { return child("RewardChestImage")->parent(); }

    // The chocolate counter keeps its value on the other continent, so the location has to be
    // tested as well.
    static bool isFirstQuest() {
        return GameManager::getCurrentLocation() == Location::Location1 &&
               QuestManager::storyQuestCounterChocolate() == 0;
    }

    static BoxStyle festive() { return {theme::gold.top, theme::gold.bottom, 36, theme::outline, theme::ink}; }

    Handle<QuestManager> quests;
    Handle<Object> collectArrow, firstQuestArrow;
    Handle<Label> barText;
    Handle<Image> progressBar;
    RoutineHandle arrowRoutine;

    std::optional<Prompt> shownPrompt;
    // Holding a share keeps the old quest alive, so a new one cannot get the same address and pass
    // unnoticed in the comparison.
    std::shared_ptr<Quest> shownQuest;
    double shownAmount = 0;
};

Layout leftPicture(std::string name, std::string sprite) {
    return image(std::move(name), std::move(sprite)).size(104).anchor(Anchor::Left, 16, 0);
}

Layout arrow() {
    return pointer("TutArrow", Pointing::Up)
        .anchor(Anchor::Bottom, 210, 116)
        .hidden()
        .with<YieldsToLessons>(Precedence::StoryGoal);
}

// The empty texts and sprites are filled in by updateThisContentBox. QuestManager also finds
// "RewardChestImage" by name as the start of the fly-in; under another name the reward would be
// paid without one.
Layout taskView() {
    return group({
        leftPicture("QuestImages", ""),
        group({paragraph("QuestText", "", theme::body.sized(30).left())})
            .size(426, 74)
            .anchor(Anchor::TopLeft, 130, 24),
        group({box("ProgressBarBackground", theme::track), box("ProgressBar", theme::greenFill),
               label("BarText", "", theme::body.sized(30)).fill()})
            .size(420, 36)
            .anchor(Anchor::TopLeft, 130, 101),
        image("RewardChestImage", "").size(88).anchor(Anchor::Right, -14, 0).moving(motion::sway(4, 2.4f)),
    });
}

// The tap goes straight to QuestManager and not through the panel's open, so it works while the
// panel's own button is off.
Layout finishStageView() {
    return group("FinishStage", {
                                    leftPicture("CandyImage", "icons/candy").moving(motion::sway(10, 1.4f)),
                                    button("FinishButton", theme::green.rounded(30),
                                           {label("Text", "", theme::outlined.sized(32).wrapped()).fill()})
                                        .padding({16, 6, 16, 16})
                                        .size(512, 110)
                                        .anchor(Anchor::BottomRight, -16, -14)
                                        .onClick<QuestManager>(&QuestManager::onFinishStageButtonClicked),
                                });
}

Layout storyCompleteView() {
    return group(
        "StoryComplete",
        {
            leftPicture("TrophyImage", "icons/trophy"),
            paragraph("StoryCompleteText", Text{"StoryComplete"}, theme::body.sized(34).left()).margin({136, 0, 20, 0}),
        });
}

// Shared by the task and the candy view, so it stands beside them and not inside either.
Layout nameTag() {
    constexpr BoxStyle tag{theme::pink.top, theme::pink.bottom, 24, 5, theme::ink};
    return box("", tag, {label("LocationNameText", "", theme::outlined.sized(30))})
        .asRow()
        .padding(18, 0)
        .height(48)
        .anchor(Anchor::TopLeft, 116, -26);
}

Layout collectView() {
    return group("CollectPanel",
                 {
                     button("CollectButton", theme::gold,
                            {image("CheckMark", "icons/check").size(88).moving(motion::pulse(.12f, 1)),
                             label("Text", Text{"CollectReward"}, theme::outlined.sized(44)).fillWidth(),
                             image("QuestImages", "").size(104).moving(motion::sway(9, .9f))})
                         .fill()
                         .onClick<QuickInfoPanel>(&QuickInfoPanel::open),
                     arrow(),
                 });
}

} // namespace

// The candy, story-complete and collect views start hidden, which leaves the task view until the
// first showPrompt.
Layout quickInfoPanel() {
    const Layout questPanel =
        group("QuestPanel", {box("ContentBar", theme::bubble).fill(), taskView(), finishStageView().hidden(),
                             storyCompleteView().hidden(), nameTag(), arrow()});
    // The third arrow is renamed because QuestTutorial looks up its goal arrow as
    // "QuestTutArrow1"; showPrompt leaves it alone.
    return group("QuickInfoPanel", {questPanel, collectView().hidden(), arrow().named("QuestTutArrow1")})
        .size(660, 152)
        .with<Button>()
        .with<QuickInfoPanel>()
        .onClick<QuickInfoPanel>(&QuickInfoPanel::open);
}

} // namespace quorrin
