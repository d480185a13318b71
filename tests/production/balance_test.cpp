/*
 * Checks the balance formulas as plain functions, without starting a game. Values that grow by
 * level are built up from their per-level steps and compared with literal results, so a change to
 * any factor used along the way shows in the end value. The remaining tests probe the places where
 * a formula changes its course, such as a threshold, a last level or a zero rate.
 */
#include "production/floors/floor_balance.hpp"
#include "production/harbour/harbour_balance.hpp"
#include "production/hub/idle_manager.hpp"
#include "production/train/train_balance.hpp"

#include <gtest/gtest.h>

namespace quorrin {
namespace {

using enum IdleTypeIds;

// Multiplies the factors of levels 1 to level, both included. Level 0 runs no step and gives 1,
// which leaves the start value as it is.
double growth(double (*levelFactor)(IdleTypeIds, int), IdleTypeIds stat, int level) {
    double product = 1;
    for (int step = 1; step <= level; ++step)
        product *= levelFactor(stat, step);
    return product;
}

TEST(Balance, EveryLevelFactorCountsTowardsTheLastLevel) {
    const struct {
        double value, expected;
    } cases[] = {
        {20 * growth(FloorBalance::levelFactor, CAPACITY, 799), 3.5125758040148605e40},
        {14.3 * growth(FloorBalance::levelFactor, LEVEL_UP_COST, 799), 2.1025260793144806e48},
        {600 * growth(TrainBalance::levelFactor, CAPACITY, 2399), 4.6759180819194155e100},
        {624 * growth(TrainBalance::levelFactor, LEVEL_UP_COST, 2399), 1.6713422512187487e109},
        {515 * growth(HarbourBalance::levelFactor, CAPACITY, 2399), 2.579303672897435e99},
        {624 * growth(HarbourBalance::levelFactor, LEVEL_UP_COST, 2399), 1.8409231668636636e109},
        {growth(HarbourBalance::levelFactor, MOVE_TIME, 2399), 0.75},
    };
    // Compared as a ratio, because the values run from 0.75 to 1e109 and no absolute margin would
    // suit them all.
    for (const auto& [value, expected] : cases)
        EXPECT_NEAR(value / expected, 1, 1e-12) << expected;
}

TEST(Balance, FloorsGrowFromOneToTheNext) {
    EXPECT_DOUBLE_EQ(FloorBalance::startValue(CAPACITY, 10, 0), 20 * 3e14);
    EXPECT_NEAR(FloorBalance::startValue(EARN_TIME, 29, 0) / (5 * 3.003e58), 1, 1e-3);
    EXPECT_DOUBLE_EQ(FloorBalance::unlockCash(5), 2.24e9);
    EXPECT_NEAR(FloorBalance::unlockCash(29) / 4.645e66, 1, 1e-3);
    // The ratio to the 14.3 of the first floor shrinks with the level: 50.125 at level 399 and 50
    // at level 400.
    EXPECT_DOUBLE_EQ(FloorBalance::startValue(LEVEL_UP_COST, 1, 399), 14.3 * 50.125);
    EXPECT_DOUBLE_EQ(FloorBalance::startValue(LEVEL_UP_COST, 1, 400), 14.3 * 50);
    EXPECT_DOUBLE_EQ(
        FloorBalance::startValue(LEVEL_UP_COST, 12, 100) / FloorBalance::startValue(LEVEL_UP_COST, 11, 100), 43.5);
}

TEST(Balance, TheDiamondPriceOfAFloorFollowsTheSavingTime) {
    // The price jumps rather than glides at the threshold: 20,000 seconds cost 50 diamonds and one
    // second more costs 74. A zero as second argument gives the same 10,000 as the longest time.
    const std::pair<double, int> cases[] = {{20'000, 50}, {20'001, 74}, {20'115, 74}, {20'385, 76}, {2.7e6, 10'000}};
    for (const auto& [savingTime, diamonds] : cases)
        EXPECT_EQ(FloorBalance::unlockDiamonds(savingTime, 1), diamonds) << savingTime;
    EXPECT_EQ(FloorBalance::unlockDiamonds(10, 0), 10'000);
}

TEST(Balance, TheTrainGainsSpeedInHundredths) {
    const std::pair<int, double> cases[] = {{9, 0.63}, {18, 0.77}, {48, 1.07}, {98, 1.47}, {798, 5.07}, {2399, 8.27}};
    for (const auto& [level, expected] : cases) {
        double speed = TrainBalance::startValue(MOVE_TIME, level);
        // Speed gains are added up, whereas the level factors above are multiplied.
        for (int step = 1; step <= level; ++step)
            speed += TrainBalance::speedGain(step);
        EXPECT_NEAR(speed, expected, 1e-9) << level;
    }
}

TEST(Balance, EverySeventhTransportLevelNeedsAResident) {
    // Takes the current level and the number of levels bought. From 5, ten levels pass 7 and 14,
    // hence 2; from 7, six levels end at 13, hence 0. From 2309 the step to 2310 is a multiple of
    // seven too, yet so high up no resident is asked for.
    EXPECT_EQ(TransportBalance::newResidents(5, 10), 2);
    EXPECT_EQ(TransportBalance::newResidents(6, 1), 1);
    EXPECT_EQ(TransportBalance::newResidents(7, 6), 0);
    EXPECT_EQ(TransportBalance::newResidents(2309, 10), 0);
}

TEST(Balance, ScenesCostHalfAsMuchAgainAsTheirTableValue) {
    EXPECT_EQ(IdleManager::getSceneUnlockCosts("A1"), 15);
    EXPECT_DOUBLE_EQ(IdleManager::getSceneUnlockCosts("B1"), 1.14e20);
    EXPECT_EQ(IdleManager::getSceneUnlockCosts("C1"), 0);
}

} // namespace
} // namespace quorrin
