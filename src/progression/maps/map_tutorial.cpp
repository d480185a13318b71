/*
 * Runs the hints that lead a player on the map from the first city visit to the first prestige. On
 * every GUI pass MapTutorialController asks whether the saved step is fulfilled, and if so saves
 * the next step and lets MapTutorial swap the panels. Steps are judged by the state of the game,
 * not by taps, so a player who is already further on moves through them one per pass. Closing a
 * dialog too early can lead back a step through fallBackTo.
 */
#include "progression/maps/map_tutorial.hpp"

#include "core/scripts.hpp"
#include "core/state/game_manager.hpp"
#include "core/state/scene_info.hpp"
#include "core/tutorial/tutorial_controller.hpp"
#include "platform/widgets/label.hpp"
#include "platform/widgets/scroll_view.hpp"
#include "progression/maps/continents.hpp"
#include "progression/maps/map_tutorial_state.hpp"

namespace quorrin {
namespace {

// The chocolate cash from which a hint is worth showing.
constexpr double cashForCity = 183'800;
constexpr double cashForSecondScene = 7.68e19;
constexpr double cashForPrestige = 2.33e22;

/// The stage at which the production tutorial sends the player to the second scene.
constexpr int secondSceneStage = 18;

bool hasCash(double amount) {
    return scripts<GameManager>()->getCashMoney(Location::Location1) >= amount;
}

bool hasSecondScene() {
    return scripts<GameManager>()->getSceneInfo("B1", false) != nullptr;
}

bool hasPrestiged() {
    const auto record = scripts<GameManager>()->getSceneInfo("A1", false);
    return record && record->PrestigeCounter > 0;
}

} // namespace

void MapTutorial::onCreate() {
    // Pushed in the order of the Step values, so that a step serves as the index of its panel.
    for (const char* name : panelNames)
        tutorialPanels.push_back(find("CanvasGUI")->child(name));
    dialog = find("CanvasGUI/Dialog");
    prestigePanel = find("CanvasGUI/PrestigePanel");
}

void MapTutorial::initializePanelForTutorial(int step) {
    deactivateTutorialPanel(step - 1);
    // The Unlock hint points into the dialog, so with the dialog closed the step goes from 2 back
    // to 1. The call to itself ends there, since step 1 does not take this branch.
    if (step == Unlock && !hasSecondScene() && !dialog->isActive()) {
        MapTutorialState::setTutorialStageForMap(OpenUnlockDialog);
        initializePanelForTutorial(OpenUnlockDialog);
    } else if (isDue(step)) {
        if (step == GoPrestige && !prestigePanel->isActive() && !hasPrestiged()) return fallBackTo(OpenPrestige);
        tutorialPanels[step]->show();
    }
}

bool MapTutorial::isDue(int step) const {
    const int cityStage = TutorialController::getTutorialStageForCity();
    switch (step) {
    case VisitCity: return cityStage == -1 || (cityStage == 0 && hasCash(cashForCity));
    case OpenUnlockDialog:
    case Unlock: return hasCash(cashForSecondScene);
    case OpenPrestige: return hasSecondScene() && !MapTutorialState::isInLoadingScreen() && hasCash(cashForPrestige);
    case GoPrestige: return hasCash(cashForPrestige);
    default: return false;
    }
}

// May itself save an earlier step. It then returns false, which keeps onGui from writing step + 1
// over it.
bool MapTutorial::checkIfPlayerFulfilledExcercise(int step) {
    switch (step) {
    case VisitCity: return TutorialController::getTutorialStageForCity() >= 1;
    case OpenUnlockDialog:
        return hasSecondScene() ||
               (dialog->isActive() && dialog->child<Label>("LocationHeader")->text() == displayNameOf("B1"));
    case Unlock:
        if (hasSecondScene()) return true;
        if (!dialog->isActive() && TutorialController::getTutorialStageForProdScene() == secondSceneStage &&
            hasCash(cashForSecondScene))
            fallBackTo(OpenUnlockDialog);
        return false;
    case OpenPrestige: return prestigePanel->isActive() || hasPrestiged();
    case GoPrestige:
        if (hasPrestiged()) return true;
        if (!prestigePanel->isActive() && !MapTutorialState::isInLoadingScreen() && hasCash(cashForPrestige))
            fallBackTo(OpenPrestige);
        return false;
    default: return false;
    }
}

// Shows the hint without asking isDue, so callers check the cash first. It hides the panel of step
// + 1, the step being left: GoPrestige, 4, goes back to OpenPrestige, 3.
void MapTutorial::fallBackTo(Step step) {
    MapTutorialState::setTutorialStageForMap(step);
    deactivateTutorialPanel(step + 1);
    tutorialPanels[step]->show();
}

void MapTutorial::deactivateTutorialPanel(int step) {
    if (step >= 0 && step < std::ssize(tutorialPanels)) tutorialPanels[step]->hide();
}

void MapTutorial::scrollToFirstLocation() {
    const Handle<Object> first = child("Map/A1");
    first->getInParent<ScrollView>()->scrollTo(*first);
}

void MapTutorialController::onStart() {
    tutorial = get<MapTutorial>();
    // Must come before the first panel is set up: the flag outlasts the map, and while it stands
    // isDue refuses OpenPrestige.
    MapTutorialState::leftLoadingScreen();
    tutorial->initializePanelForTutorial(MapTutorialState::getTutorialStageForMap());
}

void MapTutorialController::onGui() {
    const int step = MapTutorialState::getTutorialStageForMap();
    if (!tutorial->checkIfPlayerFulfilledExcercise(step)) return;
    // After GoPrestige this saves 5, the finished step, which has no panel and is never fulfilled,
    // so the tutorial rests there.
    MapTutorialState::setTutorialStageForMap(step + 1);
    tutorial->initializePanelForTutorial(step + 1);
}

} // namespace quorrin
