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
    tellLinkNotSet();
}

void tellLinkNotSet() {
    if (MessageSceneController::isPanelOpen()) return;
    // The opening runs on the scene's own managers, because the panel with the link may close at once; the
    // consent screen has none, and there it runs on the scene itself, which stays.
    Handle<Component> host = scripts<SceneChangeManager>();
    const Handle<Scene> base = Scenes::named(Scenes::baseName());
    if (!host && base) host = base->root().getInChildren<Component>();
    if (host) MessageSceneController::startMessageScene(*host, ScriptTexts::Localize("LinkNotSet"));
}

} // namespace quorrin
