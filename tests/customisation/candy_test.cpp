/*
 * Checks the candy rules through static calls, with no game booted: the factors a scene, base
 * layer and toppings yield, the stage at which a choice opens, the material and sprite path, and
 * the repair of bad values. Boosts are set by one call and read back by another, so that test
 * keeps a RunStates alive throughout; the other tests pass everything they need as arguments.
 */
#include "customisation/candy/candy_boosts.hpp"
#include "customisation/candy/candy_material.hpp"
#include "customisation/candy/candy_picture.hpp"
#include "customisation/candy/candy_unlocks.hpp"
#include "platform/scene/run_state.hpp"

#include <gtest/gtest.h>

namespace quorrin {
namespace {

using enum CandyVariation::BaseLayer;
using enum CandyVariation::Topping;

TEST(Candy, EachPartBoostsItsOwnElements) {
    const RunStates run;
    const struct {
        const char* scene;
        CandyVariation::BaseLayer baseLayer;
        CandyVariation::Toppings toppings;
        double floor, train, ship;
    } cases[] = {
        {"D1", baseLayer3, {Glaze, Sprinkles, Fruits}, 2.55, 1.35, 1.35},
        {"A1", baseLayer1, {topping1, topping1, topping1}, 1, 1, 1},
        {"E2", baseLayer1, {topping1, Nuts, Cornflakes}, 1, 1.5, 1.7},
        {"F1", baseLayer2, {topping1, ChocolateFlakes, ChocolateDrops}, 1.2, 1.9, 1.7},
        {"B1", baseLayer1, {topping1, SugarPearls, Marshmallows}, 1.6, 1.6, 1.6},
        {"B1", baseLayer4, {Nuts, Glaze, Sprinkles}, 1, 1, 1},
        {"A2", baseLayer2, {}, 2, 2, 2},
        {"A2", baseLayer5, {}, 1, 3, 1},
        {"B2", baseLayer3, {Woodruff, BerryBurst, GummyBears}, 1.75, 1.75, 1.75},
        {"B2", baseLayer2, {BlueDwarf, Woodruff, topping1}, 1, 1, 2.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        // Must replace the earlier candy's factors, not add to them: the B1 row expecting 1.6 is
        // followed by one expecting 1 for the same scene.
        CandyBoosts::setCandyBoost(c.scene, c.baseLayer, c.toppings);
        EXPECT_DOUBLE_EQ(CandyBoosts::getTotalBoostForIdlyType(IdleType::Floor), c.floor);
        // The train column is read through Car and the ship column through Base.
        EXPECT_DOUBLE_EQ(CandyBoosts::getTotalBoostForIdlyType(IdleType::Car), c.train);
        EXPECT_DOUBLE_EQ(CandyBoosts::getTotalBoostForIdlyType(IdleType::Base), c.ship);
    }
}

TEST(Candy, AChoiceOpensWhenTheQuestLineShowsItsStage) {
    using Choice = CandyUnlocks::Choice;
    // The number is the lowest index at which the choice is open. A1 with BaseLayer2 must be
    // closed at 0 and open at 1, so a bound shifted either way fails.
    const std::tuple<const char*, CandyUnlocks::Choice, int> firstOpenIndex[] = {
        {"A1", Choice::BaseLayer2, 1}, {"A2", Choice::BaseLayer4, 2},    {"A1", Choice::BaseLayer3, 13},
        {"B2", Choice::Glaze, 4},      {"D1", Choice::FirstTopping, 11}, {"F2", Choice::SecondTopping, 25},
    };
    for (const auto& [scene, choice, index] : firstOpenIndex) {
        EXPECT_FALSE(CandyUnlocks::isOpenAtStage(scene, choice, index - 1)) << scene << index;
        EXPECT_TRUE(CandyUnlocks::isOpenAtStage(scene, choice, index)) << scene << index;
    }
}

TEST(Candy, TheMaterialFollowsSceneAndBaseLayer) {
    const CandyMaterial glazed = CandyMaterial::of("D1", baseLayer2, {Glaze, Nuts, topping1});
    EXPECT_TRUE(glazed.glaze);
    EXPECT_EQ(glazed.glazeColor, rgb(0xff7cb3));
    // The values are compared exactly, so the f suffixes matter: the double 0.103 differs from the
    // float 0.103f.
    EXPECT_EQ(std::tuple(glazed.glazeTexFade, glazed.glazeFade, glazed.glazeGloss), std::tuple(0.103f, 0.735f, 0.2f));

    const CandyMaterial slush = CandyMaterial::of("B2", baseLayer1, {BlueDwarf, topping1, topping1});
    // Colours keep the order of the toppings, and topping1 leaves its place transparent. The outer
    // parentheses stop the macro from splitting at the commas inside the braces.
    EXPECT_EQ(slush.flavourColors, (std::array{rgb(0x2abaff), transparent, transparent}));

    EXPECT_EQ(CandyPicture::baseLayerSprite("A2", baseLayer4), "candies/a2/baseLayer4");
    // Base layers 3 and 5 need not have separate pictures: here layer 5 uses the path of layer 3.
    EXPECT_EQ(CandyPicture::baseLayerSprite("B2", baseLayer5), "candies/b2/baseLayer3");
    EXPECT_EQ(CandyPicture::baseLayerSprite("Choclate_City", baseLayer1), "");
}

TEST(Candy, ADamagedVariationIsRepaired) {
    auto baseLayer = CandyVariation::BaseLayer(9);
    // One entry is out of range and the third is absent. Both end as topping1, while the valid
    // Glaze keeps its place.
    CandyVariation::Toppings toppings{Glaze, CandyVariation::Topping(-1)};
    CandyVariation::repair(baseLayer, toppings);
    EXPECT_EQ(baseLayer, baseLayer1);
    EXPECT_EQ(toppings, (CandyVariation::Toppings{Glaze, topping1, topping1}));
}

} // namespace
} // namespace quorrin
