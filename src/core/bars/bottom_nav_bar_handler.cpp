/*
 * Ties the bar's buttons to scenes that open on top of the current one, and drops taps that
 * DoubleClickSuppressor holds back. onStart finds the buttons, and onFrame then reads the story
 * state to reveal two of them. In a city both stop early, because the two handles stay empty
 * there.
 */
#include "core/bars/bottom_nav_bar_handler.hpp"

#include "core/scripts.hpp"
#include "core/switching/scene_change_manager.hpp"
#include "core/timing/double_click_suppressor.hpp"
#include "core/tutorial/tutorial_controller.hpp"
#include "platform/widgets/button.hpp"
#include "quests/daily/daily_quest_manager.hpp"
#include "quests/story/story_state.hpp"

namespace quorrin {
namespace {

// The last stage that still hides the bar: 8 hides it, 9 shows it.
constexpr int lastTutorialStageWithoutBar = 8;
constexpr int lastStoryQuestWithoutTailor = 4;

} // namespace

void BottomNavBarHandler::onStart() {
    // Must come first: it sets isCityScene, which is read just below, and sceneChangeManager,
    // which the taps use.
    GUIHandler::onStart();
    child<Button>("QuestButton")->onClick.add(this, &BottomNavBarHandler::OnQuestButtonCLicked);
    if (isCityScene) return;

    tailoringButtonGO = child("TailoringButton");
    tailoringButtonGO->get<Button>()->onClick.add(this, &BottomNavBarHandler::OnTailoringButtonCLicked);
    candyShopButtonGO = child("CandyShopButton");
    candyShopButtonGO->get<Button>()->onClick.add(this, &BottomNavBarHandler::OnCandyShopButtonClicked);
}

void BottomNavBarHandler::onFrame() {
    if (isCityScene) return;
    // The story may reach them while the scene is open; each covers its locked stand-in.
    const StoryState& story = StoryState::get();
    // These lines only show and never hide, so a revealed button stays when the counters stand
    // still.
    if (story.chocolate.counter > lastStoryQuestWithoutTailor) tailoringButtonGO->show();
    if (story.chocolate.stage > 0) candyShopButtonGO->show();
}

void BottomNavBarHandler::OnQuestButtonCLicked() {
    if (DoubleClickSuppressor::suppress() || scripts<DailyQuestManager>()->questSceneOpen) return;
    sceneChangeManager->LoadSceneAdditive("QuestScene");
}

void BottomNavBarHandler::OnTailoringButtonCLicked() {
    if (!DoubleClickSuppressor::suppress()) sceneChangeManager->LoadSceneAdditive("TailoringScene");
}

void BottomNavBarHandler::OnCandyShopButtonClicked() {
    if (!DoubleClickSuppressor::suppress()) sceneChangeManager->LoadSceneAdditive("CustomizeCandy");
}

void BottomNavBarHandler::handleActiavtionStateForBottomNavbar() {
    object().setActive(TutorialController::getTutorialStageForProdScene() > lastTutorialStageWithoutBar);
}

} // namespace quorrin
