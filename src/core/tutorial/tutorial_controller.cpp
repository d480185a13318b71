/*
 * Drives whichever tutorial the current scene carries, using three stage counters kept in the run
 * state. onStart sets the scene up for the stored stage, and onGui then asks the tutorial whether
 * the current step is fulfilled and moves on by one stage when it is. The getters and setters work
 * on the same counters, so a stage set from outside takes effect at the next check.
 */
#include "core/tutorial/tutorial_controller.hpp"

#include "city/tutorial/city_tutorial.hpp"
#include "core/scripts.hpp"
#include "core/state/game_manager.hpp"
#include "core/switching/scene_change_manager.hpp"
#include "platform/text/strings.hpp"
#include "production_management/tutorial/production_tutorial.hpp"
#include "production_management/tutorial/special_tutorial.hpp"
#include "shop_online/rating/rating_state.hpp"

namespace quorrin {
namespace {

// Stages of the production tutorial.
constexpr int wayToCityStage = 16;
constexpr int firstStageAfterMap = 17;
constexpr int ratingStage = 19;

struct TutorialStages {
    int cityTutStage = -1;
    int prodTutStage = 0;
    int tutAfterFirstProd = 0;
};

TutorialStages& stages() {
    return runState<TutorialStages>();
}

void driveCity(CityTutorial& tutorial) {
    // Until the step is fulfilled nothing changes, so this can be asked again and again.
    if (!tutorial.checkIfPlayerFulfilledTutorialStep(stages().cityTutStage)) return;
    tutorial.startNewTutStage();
    ++stages().cityTutStage;
}

void driveProduction(ProductionTutorial& tutorial) {
    if (!tutorial.checkIfPlayerFulfilledTutorialStep(stages().prodTutStage)) return;
    // Runs before the counter rises, so code that asks for the stage during this call still gets
    // the old one.
    tutorial.startNewTutStage();
    // Tests the step from 16 to 17 itself, so the map opens once on the way past. A stage set
    // directly to 17 does not open it.
    if (++stages().prodTutStage == firstStageAfterMap)
        scripts<SceneChangeManager>()->UnloadAllAditiveScenesAndLoadNewAdditive("MapScene");
}

void driveSpecial(SpecialTutorial& tutorial) {
    // Here the counter rises first and the panel is built for the new stage: fulfilling stage 2
    // stores 3 and sets up 3.
    if (tutorial.checkIfPlayerFulfilledExcercise(stages().tutAfterFirstProd))
        tutorial.initializePanelForTutorial(++stages().tutAfterFirstProd);
}

} // namespace

// A scene carries at most one of the three tutorials, and the ice-cream city none.

void TutorialController::onStart() {
    if (const auto city = scripts<CityTutorial>()) {
        city->initializeObjectsForTutorial(stages().cityTutStage);
        // The answer is not used here; the counter moves on in onGui.
        city->checkIfPlayerFulfilledTutorialStep(stages().cityTutStage);
    } else if (const auto production = scripts<ProductionTutorial>()) {
        production->initializeObjectsForTutorial(stages().prodTutStage);
        // The way to the city is left out of this first check, though onGui still asks about it.
        if (stages().prodTutStage != wayToCityStage)
            production->checkIfPlayerFulfilledTutorialStep(stages().prodTutStage);
    } else if (const auto special = scripts<SpecialTutorial>()) {
        special->initializePanelForTutorial(stages().tutAfterFirstProd);
    }

    // From stage 19 on, the rating panel opens at every such start until a rating string is
    // stored.
    if (stages().prodTutStage >= ratingStage && RatingState::getRatedGameString().empty())
        scripts<SceneChangeManager>()->LoadSceneAdditive("RateGame");
}

void TutorialController::onGui() {
    if (const auto city = scripts<CityTutorial>())
        driveCity(*city);
    else if (const auto production = scripts<ProductionTutorial>())
        driveProduction(*production);
    else if (const auto special = scripts<SpecialTutorial>())
        driveSpecial(*special);
}

// Hides the hint of the current stage without touching the counters, so the same step is still due
// afterwards. LoadScene calls this before it travels.
void TutorialController::hideCurrentHint() {
    if (const auto city = scripts<CityTutorial>())
        city->deactivateTutorialPanel(stages().cityTutStage);
    else if (const auto production = scripts<ProductionTutorial>())
        production->deactivateTutorialPanel(stages().prodTutStage);
    else if (const auto special = scripts<SpecialTutorial>(); special && contains(GameManager::getActiveSceneId(), "1"))
        special->deactivateTutorialPanel(stages().tutAfterFirstProd);
}

int TutorialController::getTutorialStageForCity() {
    return stages().cityTutStage;
}

void TutorialController::setTutorialStageCity(int stage) {
    stages().cityTutStage = stage;
}

int TutorialController::getTutorialStageForProdScene() {
    return stages().prodTutStage;
}

void TutorialController::setTutorialStageForProdScene(int stage) {
    stages().prodTutStage = stage;
}

int TutorialController::getStageAfterFirstProdScene() {
    return stages().tutAfterFirstProd;
}

void TutorialController::setStageAfterFirstProdScene(int stage) {
    stages().tutAfterFirstProd = stage;
}

} // namespace quorrin
