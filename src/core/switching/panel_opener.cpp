/*
 * Makes a click handler that keeps its own copy of the scene name.
 */
#include "core/switching/panel_opener.hpp"

#include "core/scripts.hpp"
#include "core/switching/scene_change_manager.hpp"
#include "core/timing/double_click_suppressor.hpp"

namespace quorrin {

std::function<void(Object&)> panelOpener(std::string sceneName) {
    return [sceneName](Object&) {
        // The suppressor is asked at tap time; a dropped tap neither saves nor opens.
        if (!DoubleClickSuppressor::suppress()) scripts<SceneChangeManager>()->LoadSceneAdditive(sceneName);
    };
}

} // namespace quorrin
