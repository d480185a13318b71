/*
 * Looks up the scene change manager and tests the base scene's name once, before derived bars use
 * either.
 */
#include "core/bars/gui_handler.hpp"

#include "core/scripts.hpp"
#include "core/state/location.hpp"
#include "core/switching/scene_change_manager.hpp"

namespace quorrin {

void GUIHandler::onStart() {
    sceneChangeManager = scripts<SceneChangeManager>();
    isCityScene = isCityName(Scenes::baseName());
}

} // namespace quorrin
