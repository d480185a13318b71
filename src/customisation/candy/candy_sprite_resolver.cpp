/*
 * Reads the variation held by GameSceneManager, sets its boost, and builds a material that the
 * open scene's SpriteResolverController draws. The slush scene and the others take separate paths
 * to the material, and both end in drawWith.
 */
#include "customisation/candy/candy_sprite_resolver.hpp"

#include "core/scripts.hpp"
#include "core/state/game_manager.hpp"
#include "core/state/game_scene_manager.hpp"
#include "customisation/candy/candy_boosts.hpp"
#include "customisation/candy/sprite_resolver_controller.hpp"

namespace quorrin {
namespace {

using BaseLayer = CandyVariation::BaseLayer;

void drawWith(const CandyMaterial& material) {
    const auto controller = SpriteResolverController::ofOpenScene();
    if (!controller) return;
    // The material must be in place before SetAllSprites, which is not handed one.
    controller->material = material;
    controller->SetAllSprites();
}

} // namespace

void CandySpriteResolver::applyStoredVariation() {
    const GameSceneManager& scene = *scripts<GameSceneManager>();
    const std::string& sceneId = GameManager::getActiveSceneId();
    CandyBoosts::setCandyBoost(sceneId, scene.getBaseLayer(), scene.getToppings());
    if (sceneId == CandyVariation::slushScene)
        setSlush(scene.getBaseLayer(), scene.getToppings());
    else
        setCandy(scene.getBaseLayer(), scene.getToppings());
}

void CandySpriteResolver::setCandy(BaseLayer thisBaseLayer, const CandyVariation::Toppings& thisToppings) {
    // Base layers 4 to 6 are drawn with a default material, whatever the toppings say.
    const bool takesToppings = thisBaseLayer <= BaseLayer::baseLayer3;
    drawWith(takesToppings ? CandyMaterial::of(GameManager::getActiveSceneId(), thisBaseLayer, thisToppings)
                           : CandyMaterial());
}

void CandySpriteResolver::setSlush(BaseLayer thisBaseLayer, const CandyVariation::Toppings& thisToppings) {
    // Unlike setCandy, a later base layer draws nothing here and leaves the controller's material
    // as it was.
    if (thisBaseLayer <= BaseLayer::baseLayer3) drawWith(CandyMaterial::slush(thisToppings));
}

} // namespace quorrin
