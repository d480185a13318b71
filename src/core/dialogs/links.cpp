#include "core/dialogs/links.hpp"

#include "core/dialogs/message_scene_controller.hpp"
#include "core/logging/orvel_logger.hpp"
#include "core/scripts.hpp"
#include "core/switching/scene_change_manager.hpp"
#include "core/texts/script_texts.hpp"
#include "platform/services/device.hpp"
#include "platform/storage/settings.hpp"

namespace quorrin {

void openLinkOfSetting(std::string_view setting) {
    if (const std::string address = Settings::get(setting); !address.empty()) return service<Device>().openUrl(address);
    OrvelLogger::Info("The link " + std::string(setting) + " is not set");
    // The message opens from the scene's own managers, because the panel with the link may close at once.
    const Handle<SceneChangeManager> scenes = scripts<SceneChangeManager>();
    if (scenes && !MessageSceneController::isPanelOpen())
        MessageSceneController::startMessageScene(*scenes, ScriptTexts::Localize("LinkNotSet"));
}

} // namespace quorrin
