/*
 * Checks the city's arithmetic on plain records, without booting a game or loading a scene.
 * running() builds a supply whose times are counted back from the fixed `now`, and that same `now`
 * is handed to the rules that need the time, so no result depends on the real clock. The last test
 * covers the saved form of a new city instead.
 */
#include "city/buildings/building_tables.hpp"
#include "city/happiness/happiness_rules.hpp"
#include "city/state/city_data.hpp"
#include "platform/storage/fields.hpp"

#include <gmock/gmock.h>

namespace quorrin {
namespace {

using testing::ElementsAre;

const Ticks now = DateTime{2031, 3, 14, 9}.ticks();
constexpr double hour = 3600;

Ticks ago(double seconds) {
    return addSeconds(now, -seconds);
}

// `filledSeconds` is the whole length of the fill, not what is left of it. Without a fill the
// start stays 0, which marks a supply that is not running.
Supply running(int guests, int capacity, double filledSeconds, double secondsSinceStart = 0) {
    Supply supply;
    supply.isUnlocked = true;
    supply.actualSupply = guests;
    supply.maxSupplyCapacity = capacity;
    supply.supplyTime = static_cast<float>(filledSeconds);
    supply.startTimeTicks = filledSeconds > 0 ? ago(secondsSinceStart) : 0;
    return supply;
}

// The expected number is the workers whom no other building serves, at most the capacity of 75.
// The building's own guests count as free: with 100 workers, 60 supplied and 20 of them here, 40
// are served elsewhere and 60 remain.
TEST(CityRules, AFillServesWhomNoOtherBuildingServes) {
    struct Case {
        int workers, supplied, guests, served;
    };
    for (const Case c : {Case{300, 0, 0, 75},
                         {50, 30, 10, 30},
                         {100, 60, 20, 60},
                         {100, 60, 50, 75},
                         {100, 100, 0, 0},
                         {100, 100, 75, 75},
                         {100, 25, 0, 75}})
        EXPECT_EQ(servedCount(running(c.guests, 75, hour), c.workers, c.supplied), c.served) << c.workers << c.supplied;
}

TEST(CityRules, NoSupplyReachesMoreThanADayAhead) {
    // A fill of 21 hours begun an hour ago has 20 left, so 4 more just fit into the 24. With 22
    // left only 2 fit, and with 25 the answer is 0, not negative.
    EXPECT_EQ(cappedFillTime(running(1, 1, 21 * hour, hour), 4 * hour, now), 14'400);
    EXPECT_EQ(cappedFillTime(running(1, 1, 22 * hour), 4 * hour, now), 7200);
    EXPECT_EQ(cappedFillTime(running(1, 1, 25 * hour), hour, now), 0);
    EXPECT_EQ(cappedFillTime(running(0, 1, 0), 1e30, now), 86'400);
}

TEST(CityRules, NewcomersShareTheStockOfRunningSupplies) {
    Supply empty = running(0, 50, 0), small = running(16, 20, 1000), large = running(6, 26, 150, 50);
    // The empty building runs no supply and takes nobody. Four newcomers fill the small one, whose
    // 1000 seconds shrink to 1000 * 16 / 20 = 800. The other six double the guests of the large
    // one, so its remaining 100 seconds become 50, counted from now.
    placeWorkers(std::array{&empty, &small, &large}, 10, now);
    EXPECT_THAT((std::array{empty.actualSupply, small.actualSupply, large.actualSupply}), ElementsAre(0, 20, 12));
    EXPECT_FLOAT_EQ(small.supplyTime, 800);
    EXPECT_FLOAT_EQ(large.supplyTime, 50);
    EXPECT_EQ(large.startTimeTicks, now);
}

TEST(CityRules, ASurplusLeavesTheFirstBuildingsAndIsRefunded) {
    Supply first = running(20, 75, 1000), second = running(10, 75, 500);
    // The second argument is the number of guests to remove, not the number to keep. All 15 leave
    // the first building, and each gives back its 1000 seconds.
    EXPECT_EQ(trimSurplus(std::array{&first, &second}, 15), 15'000);
    EXPECT_EQ(first.actualSupply, 5);
    EXPECT_EQ(second.actualSupply, 10);
    // Of these 8, the first building can give only 5, which empties it and clears its time; the
    // other 3 leave the second.
    EXPECT_EQ(trimSurplus(std::array{&first, &second}, 8), 12'000);
    EXPECT_EQ(first.supplyTime, 0);
    EXPECT_EQ(second.actualSupply, 7);
}

TEST(CityRules, DiamondPricesFollowTheMachine) {
    // In the middle range the price is the effort / 130, rounded: 10'075 / 130 = 77.5 gives 78.
    // Small efforts cost 10, and from 1'350'000 on the price is a flat 10'000.
    for (const auto& [effort, price] :
         {std::pair{200, 10}, {9945, 10}, {10'075, 78}, {13'000, 100}, {1'349'999, 10'385}, {1'350'000, 10'000}})
        EXPECT_EQ(diamondUnlockPrice(effort, 20), price);
    EXPECT_EQ(diamondUnlockPrice(10, 0), 10'000);
}

TEST(CityRules, HappinessFallsToTheShareOfNeedsMet) {
    // Each pair holds the workers lacking a need and the hours it lasted. All workers lacking one
    // need cost 100 / 60 points an hour, so half of them cost 0.8333.
    EXPECT_NEAR(calculateHappinessDecrease(100, {{50, 1}, {0, 1}}, 100), 99.1667, 1e-4);
    // The fall stops at the share of needs met: 50 of 200 are unmet, which leaves 75. A lower
    // happiness is lifted to that share, and without workers it stays as it was.
    EXPECT_EQ(calculateHappinessDecrease(100, {{50, 99}}, 100), 75);
    EXPECT_EQ(calculateHappinessDecrease(30, {{50, 1}}, 100), 75);
    EXPECT_EQ(calculateHappinessDecrease(30, {{50, 1}}, 0), 30);
    EXPECT_EQ(calculateHappinessDecrease(100, {{500, 99}}, 10), 0);
    for (const auto& [happiness, factor] : {std::pair{100.0, 1.25}, {80, 1}, {79.99, .9}, {0, .5}, {-1, 0}})
        EXPECT_EQ(happinessFactorOf(happiness), factor);
}

TEST(CityRules, AnAbsenceCountsFullHoursAndKeepsTheRest) {
    // Half of the 100 workers lack both needs for 10 full hours, which costs 16.6667. The odd 20
    // minutes stay in the mark and count towards the next hour.
    const Absence shortWhenLeft = reviewAbsence({50, {}}, {50, {}}, 100, ago(10 * hour + 1200), now);
    EXPECT_NEAR(calculateHappinessDecrease(100, shortWhenLeft.shortages, 100), 83.3333, 1e-4);
    EXPECT_EQ(shortWhenLeft.decreaseMark, ago(1200));

    // The cinema ended 15 minutes ago, too short to count. The bakery ended 2.5 hours ago: two
    // full hours cost 3.3333, and the mark keeps the last 30 minutes.
    Supply cinema = running(100, 120, hour, 1.25 * hour), bakery = running(100, 100, hour, 3.5 * hour);
    const Absence ranOut = reviewAbsence({100, {&cinema}}, {100, {&bakery}}, 100, 0, now);
    EXPECT_NEAR(calculateHappinessDecrease(100, ranOut.shortages, 100), 96.6667, 1e-4);
    EXPECT_TRUE(ranOut.food.ranOut);
    EXPECT_FALSE(ranOut.entertainment.ranOut);
    EXPECT_EQ(ranOut.decreaseMark, ago(1800));
}

TEST(CityRules, ANewFileHoldsOneHouse) {
    const Json file = Fields::write(CityData::forNewGame());
    // Compared as text, so the order of the keys and the form of the numbers are fixed as well.
    EXPECT_EQ(file["_ChoclateCity"]["_housesData"].dump(),
              R"([{"level":1,"maxCapacity":50,"unlockCost":{"stringRepresentation":"","value":0.0},)"
              R"("upgradeCost":{"stringRepresentation":"1.7M","value":1660000.0},"isUnlocked":true}])");
    EXPECT_EQ(file["_IcecreamCity"]["_housesData"].size(), 0);
    EXPECT_TRUE(fromJson<CityData>(file.dump()));
}

} // namespace
} // namespace quorrin
