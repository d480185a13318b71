/*
 * Moves one object along a leg with the animation controller and checks where it starts, where it
 * is after a second and when it reports its arrival.
 */
#include "platform/scene/layout.hpp"
#include "platform/services/random.hpp"
#include "platform/services/time.hpp"
#include "production/motion/animation_controller.hpp"
#include "support/game_test.hpp"

namespace quorrin {
namespace {

using Journey = GameTest;

TEST_F(Journey, CarriesOnFromItsRandomStartAndEndsEvenWithNoLength) {
    show(group("Mover").at(0, 0));
    wait(100);
    AnimationController leg;
    ObjectManipulatedOnStart journey{.justStartedScene = true};
    const auto step = [&](Vec2 destination, bool isAnimating = false) {
        return leg.calculateAndAnimateProgress({}, destination, object("Mover"), 0.5f, isAnimating, journey);
    };
    // The start lies at 25 percent, and half the leg follows in a second, so x is 75.
    Random::script({25});
    EXPECT_FALSE(step({100, 0}));
    wait(1);
    EXPECT_FALSE(step({100, 0}));
    EXPECT_NEAR(object("Mover").position().x, 75, 1);
    wait(1);
    EXPECT_FALSE(step({100, 0}, true));
    // A leg without length arrives in its first step.
    EXPECT_TRUE(step({0, 0}));
}

} // namespace
} // namespace quorrin
