#include "core/dialogs/message_scene_controller.hpp"

#include "core/logging/orvel_logger.hpp"
#include "core/switching/scene_change_manager.hpp"
#include "ui/kit.hpp"

namespace quorrin {

void MessageSceneController::startMessageScene(Component& component, std::string message) {
    component.startRoutine(
        SceneChangeManager::LoadSceneAndStartDialog<std::string>(messageSceneName, std::move(message)));
}

bool MessageSceneController::isPanelOpen() {
    return SceneChangeManager::IsSceneLoaded(messageSceneName);
}

void MessageSceneController::onCreate() {
    PanelControllerBase::onCreate();
    object().parent()->hide();
}

void MessageSceneController::startDialog(std::string message) {
    OrvelLogger::Info("Starting MessageSceneController with " + message);
    child<Label>("MessageText")->setText(message);
    object().parent()->show();
}

Handle<Button> MessageSceneController::getExitButton() {
    return child<Button>("OKButton");
}

Layout messageScene() {
    const Layout box = dialog("MessageBox", Text{"MessageTitle"},
                              {image("icons/info").size(150).moving(motion::pulse(.05f, 2)),
                               paragraph("MessageText", ""), primaryButton("OKButton", Text{"OK"})},
                              {.width = 840, .exitButton = "", .gap = 36});
    return group("PanelCanvas", {box.with<MessageSceneController>()});
}

} // namespace quorrin
