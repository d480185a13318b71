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
    int city = -1;
    int production = 0;
    int afterFirstProduction = 0;
};

TutorialStages& stages() {
    return runState<TutorialStages>();
}

void driveCity(CityTutorial& tutorial) {
    if (!tutorial.checkIfPlayerFulfilledTutorialStep(stages().city)) return;
    tutorial.startNewTutStage();
    ++stages().city;
}

void driveProduction(ProductionTutorial& tutorial) {
    if (!tutorial.checkIfPlayerFulfilledTutorialStep(stages().production)) return;
    tutorial.startNewTutStage();
    if (++stages().production == firstStageAfterMap)
        scripts<SceneChangeManager>()->UnloadAllAditiveScenesAndLoadNewAdditive("MapScene");
}

void driveSpecial(SpecialTutorial& tutorial) {
    if (tutorial.checkIfPlayerFulfilledExcercise(stages().afterFirstProduction))
        tutorial.initializePanelForTutorial(++stages().afterFirstProduction);
}

} // namespace

// A scene carries at most one of the three tutorials, and the ice-cream city none.

void TutorialController::onStart() {
    if (const auto city = scripts<CityTutorial>()) {
        city->initializeObjectsForTutorial(stages().city);
        city->checkIfPlayerFulfilledTutorialStep(stages().city);
    } else if (const auto production = scripts<ProductionTutorial>()) {
        production->initializeObjectsForTutorial(stages().production);
        if (stages().production != wayToCityStage) production->checkIfPlayerFulfilledTutorialStep(stages().production);
    } else if (const auto special = scripts<SpecialTutorial>()) {
        special->initializePanelForTutorial(stages().afterFirstProduction);
    }

    if (stages().production >= ratingStage && RatingState::getRatedGameString().empty())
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

void TutorialController::hideCurrentHint() {
    if (const auto city = scripts<CityTutorial>())
        city->deactivateTutorialPanel(stages().city);
    else if (const auto production = scripts<ProductionTutorial>())
        production->deactivateTutorialPanel(stages().production);
    else if (const auto special = scripts<SpecialTutorial>(); special && contains(GameManager::getActiveSceneId(), "1"))
        special->deactivateTutorialPanel(stages().afterFirstProduction);
}

int TutorialController::getTutorialStageForCity() {
    return stages().city;
}

void TutorialController::setTutorialStageCity(int stage) {
    stages().city = stage;
}

int TutorialController::getTutorialStageForProdScene() {
    return stages().production;
}

void TutorialController::setTutorialStageForProdScene(int stage) {
    stages().production = stage;
}

int TutorialController::getStageAfterFirstProdScene() {
    return stages().afterFirstProduction;
}

void TutorialController::setStageAfterFirstProdScene(int stage) {
    stages().afterFirstProduction = stage;
}

} // namespace quorrin
