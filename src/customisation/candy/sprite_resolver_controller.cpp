/*
 * Draws candies from one shared source: the active scene's id, the base layer held by
 * GameSceneManager and this controller's material. A candy is drawn once as it enrols and again at
 * each SetAllSprites, so a changed material or base layer needs that call.
 */
#include "customisation/candy/sprite_resolver_controller.hpp"

#include "core/scripts.hpp"
#include "core/state/game_manager.hpp"
#include "core/state/game_scene_manager.hpp"
#include "customisation/candy/candy_picture.hpp"

namespace quorrin {
namespace {

struct OpenStreet {
    Handle<SpriteResolverController> controller;
};

} // namespace

Handle<SpriteResolverController> SpriteResolverController::ofOpenScene() {
    return runState<OpenStreet>().controller;
}

void SpriteResolverController::onCreate() {
    runState<OpenStreet>().controller = this;
}

void SpriteResolverController::addResolver(CandyPicture& candy) {
    resolvers.emplace_back(&candy);
    setCorrectCandySpriteForSpriteResolver(candy);
}

void SpriteResolverController::SetAllSprites() {
    // Handles of candies that are gone must be dropped first, because the loop dereferences each
    // one.
    std::erase_if(resolvers, [](const auto& candy) { return !candy; });
    for (const auto& candy : resolvers)
        setCorrectCandySpriteForSpriteResolver(*candy);
}

void SpriteResolverController::setCorrectCandySpriteForSpriteResolver(CandyPicture& candy) const {
    candy.show(GameManager::getActiveSceneId(), scripts<GameSceneManager>()->getBaseLayer(), material);
}

} // namespace quorrin
