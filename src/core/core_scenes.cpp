/*
 * Enters each core scene's layout function under the name by which the scene is loaded. The
 * functions are stored and not called, so no layout is built here.
 */
#include "core/core_scenes.hpp"

#include "core/congratulations/congratulations_scenes.hpp"
#include "core/dialogs/message_scene_controller.hpp"
#include "core/dialogs/shortage_scenes.hpp"
#include "core/dialogs/update_scene.hpp"
#include "core/offline/welcome_back_panel_controller.hpp"
#include "core/rewards/number_explanation.hpp"
#include "core/settings/settings_scene.hpp"
#include "core/start/close_game_scene.hpp"
#include "platform/scene/layout.hpp"

namespace quorrin {

void addCoreScenes(SceneCatalogue& catalogue) {
    // A name here must match the string its callers load: CongratulationsManager, for one, asks
    // for "Congratulations" when it finds a stored reward.
    catalogue["Congratulations"] = congratulationsScene;
    catalogue["CongratulationZezoCard"] = zezoCardCongratulationsScene;
    catalogue["NotEnoughCash"] = notEnoughCashScene;
    catalogue["NotEnoughDiamonds"] = notEnoughDiamondsScene;
    catalogue["NotEnoughRodive"] = notEnoughRodiveScene;
    catalogue["NotEnoughSuperCandies"] = notEnoughSuperCandiesScene;
    catalogue["NotEnoughInhabitantSpaces"] = notEnoughInhabitantSpacesScene;
    catalogue["MissingRequirement"] = missingRequirementScene;
    // MessageSceneController loads this scene through its messageSceneName, so the two must stay
    // equal.
    catalogue["MessageScene"] = messageScene;
    catalogue["UpdateScene"] = updateScene;
    catalogue["WelcomeBackScene"] = welcomeBackScene;
    catalogue["NumberExplanation"] = numberExplanationScene;
    catalogue["SettingsScene"] = settingsScene;
    catalogue["CloseGame"] = closeGameScene;
}

} // namespace quorrin
