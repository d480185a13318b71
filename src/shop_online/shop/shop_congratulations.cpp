/*
 * Passes a reward's type and name to the congratulations manager, then loads the scene additively.
 */
#include "shop_online/shop/shop_congratulations.hpp"

#include "core/congratulations/congratulations_manager.hpp"
#include "core/scripts.hpp"
#include "core/switching/scene_change_manager.hpp"

namespace quorrin {

void showCongratulations(std::string type, std::string name) {
    // Set before the load, so the scene finds its reward.
    scripts<CongratulationsManager>()->setCongratulationsInfo(std::move(type), std::move(name), 0);
    scripts<SceneChangeManager>()->LoadSceneAdditive("Congratulations");
}

} // namespace quorrin
