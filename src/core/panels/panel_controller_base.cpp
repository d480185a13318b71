#include "core/panels/panel_controller_base.hpp"

#include "core/logging/orvel_logger.hpp"
#include "core/scripts.hpp"
#include "core/state/game_manager.hpp"
#include "core/switching/scene_change_manager.hpp"
#include "core/timing/double_click_suppressor.hpp"
#include "platform/widgets/button.hpp"

namespace quorrin {

void PanelControllerAndroidBackButtonHandler::onCreate() {
    gameManager = scripts<GameManager>();
}

bool PanelControllerAndroidBackButtonHandler::onBackKey() {
    OnExitButtonClicked();
    return true;
}

void PanelControllerBase::onCreate() {
    PanelControllerAndroidBackButtonHandler::onCreate();
    sceneChangeManager = scripts<SceneChangeManager>();
    exitButton = getExitButton();
    exitButton->onClick.add(this, &PanelControllerBase::OnExitButtonClicked);
}

void PanelControllerBase::OnExitButtonClicked() {
    OrvelLogger::Info("Exit Button Clicked");
    if (DoubleClickSuppressor::suppress()) return;
    OrvelLogger::Info("Unloading Scene");
    // By name, since the active scene is another one if this panel's opener went away before it had loaded.
    // A notice over the consent screen, which has no managers, simply goes.
    if (!sceneChangeManager) return void(Scenes::unload(object().scene().name()));
    sceneChangeManager->UnloadSceneWithName(object().scene().name());
}

} // namespace quorrin
