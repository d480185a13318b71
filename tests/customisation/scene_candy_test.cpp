/*
 * Checks candy inside a scene, where the stored variation has to reach the boosts, the sprites and
 * the shop conditions. The fixture stores a variation through GameSceneManager while the scene is
 * built, and the street's controller and resolver then apply it to the heap's candies. Tests read
 * back the sprites, or set money and floor levels on the managers before asking what is unlocked.
 */
#include "core/scripts.hpp"
#include "core/state/game_manager.hpp"
#include "core/state/game_scene_manager.hpp"
#include "customisation/candy/candy_boosts.hpp"
#include "customisation/candy/candy_heap.hpp"
#include "customisation/candy/candy_layouts.hpp"
#include "customisation/candy/candy_sprite_resolver.hpp"
#include "customisation/candy/candy_unlocks.hpp"
#include "customisation/candy/sprite_resolver_controller.hpp"
#include "platform/widgets/image.hpp"
#include "production/hub/idle_manager.hpp"
#include "support/game_test.hpp"

namespace quorrin {
namespace {

using enum CandyVariation::BaseLayer;
using enum CandyVariation::Topping;

/// A street with one heap. The managers that would need the rest of a production scene only hold their state.
class SceneCandy : public GameTest {
protected:
    void enter(const std::string& sceneId, CandyVariation::BaseLayer baseLayer,
               const CandyVariation::Toppings& toppings) {
        // The scene id is set before anything is built, because the meaning of a variation depends
        // on its scene.
        GameManager::setActiveSceneId(sceneId);
        // The hidden group keeps these managers from running while scripts can still find them.
        // The variation is stored during wiring, so it is there before the street first shows.
        const Layout managers = group("Scripts")
                                    .with<GameManager>()
                                    .with<GameSceneManager>()
                                    .with<IdleManager>()
                                    .hidden()
                                    .wire<GameSceneManager>([=](GameSceneManager& scene) {
                                        scene.saveCandyVariation(toppings, baseLayer);
                                    });
        show(group({managers, group("Canvas_Street", {candyHeap("Heap", 200, 1)})
                                  .with<SpriteResolverController>()
                                  .with<CandySpriteResolver>()}));
    }

    // Lists the sprites in child order and leaves out images without one, so a topping that draws
    // nothing adds no entry.
    std::vector<std::string> layersOf(const std::string& candy) {
        std::vector<std::string> sprites;
        for (const auto& layer : object(candy).getAllInChildren<Image>())
            if (!layer->sprite().empty()) sprites.push_back(layer->sprite());
        return sprites;
    }
};

TEST_F(SceneCandy, TheStoredCandyBoostsAndShowsEvenOnCandiesThatComeLater) {
    enter("D1", baseLayer2, {Glaze, topping1, Fruits});
    EXPECT_DOUBLE_EQ(CandyBoosts::getTotalBoostForIdlyType(IdleType::Floor), 2.05);
    // Three sprites for four parts: topping1 in the middle draws nothing.
    EXPECT_THAT(layersOf("Candy1"), ElementsAre("candies/d1/baseLayer2", "candies/d1/Glaze2", "candies/d1/Fruits"));

    // Candies 2 to 4 appear only now, after the variation was applied, and must still match the
    // first. Candy5 lies beyond the fill stage.
    object("Heap").get<CandyHeap>()->setFillStage(4);
    frame();
    EXPECT_EQ(layersOf("Candy4"), layersOf("Candy1"));
    EXPECT_FALSE(isShown("Candy5"));
}

TEST_F(SceneCandy, ANewSlushShowsAtOnce) {
    enter("B2", baseLayer3, {Woodruff, Woodruff, BlackPearl});
    const CandyVariation::Toppings flavours{topping1, BlueDwarf, BlackPearl};
    // Saving stores the choice and setSlush displays it. No frame runs before the check, so the
    // sprites must change within the call.
    scripts<GameSceneManager>()->saveCandyVariation(flavours, baseLayer2);
    object("Canvas_Street").get<CandySpriteResolver>()->setSlush(baseLayer2, flavours);
    // The two flavours share one sprite instead of having a layer each.
    EXPECT_THAT(layersOf("Candy1"), ElementsAre("candies/b2/baseLayer2", "candies/b2/Flavour2-2"));
}

TEST_F(SceneCandy, AToppingIsPaidForOnce) {
    enter("E2", baseLayer1, CandyVariation::Toppings(3));
    // Exactly the price: the first unlock brings the cash to 0. The second must still return true,
    // which it can only do by noticing that the topping is already bought.
    scripts<GameManager>()->setCashMoney(Location::Location2, 7e94);
    EXPECT_TRUE(CandyUnlocks::unlockVariation(Fruits));
    EXPECT_TRUE(CandyUnlocks::unlockVariation(Fruits));
    EXPECT_EQ(static_cast<double>(scripts<GameManager>()->getCashMoney()), 0);
    EXPECT_TRUE(scripts<GameSceneManager>()->fourthCandyVariationUnlocked);
    EXPECT_FALSE(CandyUnlocks::isBought(Cornflakes));
    expectError("No textBank found"); // This street has no top bar.
}

TEST_F(SceneCandy, SprinklesWaitForTheirFloor) {
    enter("F1", baseLayer1, CandyVariation::Toppings(3));
    auto& floors = scripts<IdleManager>()->productionIdlesProps;
    // Index 28 must exist before its level is set. The mark is inclusive: 399 is too low and 400
    // is enough.
    floors.resize(30);
    floors[28].idleLevel = 399;
    EXPECT_FALSE(CandyUnlocks::hasReachedMarkOf(Sprinkles));
    floors[28].idleLevel = 400;
    EXPECT_TRUE(CandyUnlocks::hasReachedMarkOf(Sprinkles));
}

} // namespace
} // namespace quorrin
