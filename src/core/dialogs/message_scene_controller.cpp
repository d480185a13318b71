/*
 * Shows a short notice in a scene of its own. The start functions load that scene in a routine and
 * hand it the notice; the panel hides itself on creation and appears only when startDialog has
 * filled it.
 */
#include "core/dialogs/message_scene_controller.hpp"

#include "core/logging/orvel_logger.hpp"
#include "core/switching/scene_change_manager.hpp"
#include "platform/widgets/image.hpp"
#include "ui/kit.hpp"

namespace quorrin {

// The routine runs on the given component, so pass one that outlasts the loading, not a panel
// about to close.
void MessageSceneController::startMessageScene(Component& component, std::string message) {
    component.startRoutine(SceneChangeManager::LoadSceneAndStartDialog<Notice>(messageSceneName, {std::move(message)}));
}

void MessageSceneController::startWarning(Component& component, std::string message) {
    component.startRoutine(
        SceneChangeManager::LoadSceneAndStartDialog<Notice>(messageSceneName, {std::move(message), true}));
}

// Lets a caller such as tellLinkNotSet avoid stacking a second message on the first.
bool MessageSceneController::isPanelOpen() {
    return SceneChangeManager::IsSceneLoaded(messageSceneName);
}

void MessageSceneController::onCreate() {
    PanelControllerBase::onCreate();
    // Hides the whole "PanelCanvas" around the box, so the empty text is not seen before the
    // notice arrives.
    object().parent()->hide();
}

void MessageSceneController::startDialog(Notice notice) {
    OrvelLogger::Info("Starting MessageSceneController with " + notice.text);
    child<Label>("MessageText")->setText(notice.text);
    child<Image>("MessageIcon")->setSprite(notice.isWarning ? "icons/alert" : "icons/info");
    object().parent()->show();
}

Handle<Button> MessageSceneController::getExitButton() {
    return child<Button>("OKButton");
}

Layout messageScene() {
    const Layout box = dialog("MessageBox", Text{"MessageTitle"},
                              {image("MessageIcon", "icons/info").size(150).moving(motion::pulse(.05f, 2)),
                               paragraph("MessageText", ""), primaryButton("OKButton", Text{"OK"})},
                              {.width = 840, .exitButton = "", .gap = 36});
    return group("PanelCanvas", {box.with<MessageSceneController>()});
}

} // namespace quorrin
