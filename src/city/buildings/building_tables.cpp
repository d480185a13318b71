/*
 * Holds the figures of the buildings in both cities and turns them into prices, sprite names and
 * text keys. Controllers reach a row by the building's place among its siblings, so the rows must
 * keep the order of the scene's children. The tables are constant and the functions keep no state
 * between calls.
 */
#include "city/buildings/building_tables.hpp"

#include "platform/text/numbers.hpp"
#include "platform/text/strings.hpp"

#include <algorithm>
#include <fmt/core.h>

namespace quorrin {

namespace {
// All ten houses share these capacities, and HouseController reads them from the first row alone,
// so other figures in a later row would have no effect there.
constexpr std::array<int, maxBuildingLevel> beds{50, 250, 500};
} // namespace

// clang-format off
const std::array<BuildingTerms, 10> houseTerms{{
    // chocolate  ice cream       unlock      gate      level-ups
    {"House",     "House_Ice 1",  10,         0, beds, {1.66e6, 155e6}},
    {"House (1)", "House_Ice 2",  50'000,     0, beds, {29e6,   1000e6}},
    {"House (2)", "House_Ice 3",  125'000,    0, beds, {169e6,  1250e6}},
    {"House (3)", "House_Ice 4",  1'140'000,  0, beds, {254e6,  1500e6}},
    {"House (4)", "House_Ice 5",  1'660'000,  0, beds, {432e6,  1750e6}},
    {"House (5)", "House_Ice 6",  5'540'000,  0, beds, {473e6,  2000e6}},
    {"House (6)", "House_Ice 7",  9'800'000,  0, beds, {578e6,  2250e6}},
    {"House (7)", "House_Ice 8",  11'000'000, 0, beds, {650e6,  2250e6}},
    {"House (8)", "House_Ice 9",  33'000'000, 0, beds, {750e6,  2500e6}},
    {"House (9)", "House_Ice 10", 57'500'000, 0, beds, {890e6,  2750e6}},
}};

// Each gate is the sum of the level 1 capacities above it: 75 for the second row, 75 + 100 = 175
// for the third. The last column is the level-up price times 1.19, as in 38e6 * 1.19 = 45.22e6.
const std::array<BuildingTerms, 3> foodStationTerms{{
    // chocolate       ice cream      unlock     gate capacities        level-ups         on the ice-cream continent
    {"Bakery",         "Gingerbread", 10,        0,   {75,  425, 900},  {38e6,   1400e6}, {45.22e6, 1666e6}},
    {"Milkshake Bar",  "HotChoc",     300'000,   75,  {100, 600, 1000}, {250e6,  2000e6}, {297.5e6, 2380e6}},
    {"Waffle House",   "IceCream",    3'250'000, 175, {250, 800, 3150}, {600e6,  4000e6}, {714e6,   4760e6}},
}};

// The gates add up as they do for food: 120, then 120 + 170 = 290.
const std::array<BuildingTerms, 3> entertainmentTerms{{
    {"Cinema",         "Curling",     10,        0,   {120, 450, 900},  {40e6,   1700e6}, {47.6e6,  2023e6}},
    {"Bowling Center", "Cinema_Ice",  2'500'000, 120, {170, 650, 1100}, {300e6,  2600e6}, {357e6,   3094e6}},
    {"Theme Park",     "SkiPark",     4'000'000, 290, {300, 850, 3000}, {1000e6, 5000e6}, {1190e6,  5950e6}},
}};

// The columns left out here stay zero, since these buildings have no levels to buy.
const std::array<BuildingTerms, 2> specialBuildingTerms{{
    {"Park",           "IcePark",     1'000'000,   190},
    {"School",         "Library",     100'000'000, 850},
}};
// clang-format on

const char* BuildingTerms::nameIn(Location location) const {
    return location == Location::Location2 ? icecreamName : chocolateName;
}

int BuildingTerms::capacityAt(int level) const {
    return level >= 1 && level <= maxBuildingLevel ? capacities[level - 1] : 0;
}

double BuildingTerms::levelUpCostAt(int level, Location location) const {
    const auto& costs = location == Location::Location2 ? icecreamLevelUpCosts : levelUpCosts;
    // Level 1 reads entry 0 and level 2 reads entry 1. The clamp sends level 3 to entry 1 as well,
    // which keeps the index inside the two prices.
    return costs[std::clamp(level, 1, maxBuildingLevel - 1) - 1];
}

std::span<const BuildingTerms> termsOf(BuildingTypes kind) {
    switch (kind) {
    case BuildingTypes::House: return houseTerms;
    case BuildingTypes::Entertainment: return entertainmentTerms;
    case BuildingTypes::FoodStation: return foodStationTerms;
    case BuildingTypes::Special: return specialBuildingTerms;
    }
    // Reached only by a value outside the enum, which gets an empty span.
    return {};
}

int diamondUnlockPrice(double superCandyPrice, double superCandiesPerSecond) {
    constexpr int cheapest = 10, flatPrice = 10'000;
    // Without production there is no rate to measure the price against, and the division below
    // would be by zero.
    if (superCandiesPerSecond <= 0) return flatPrice;
    // A price of 1,000,000 at 1,000 candies a second gives 1,000,000 / 50 = 20,000, and 20,000 /
    // 130 = 153.8 becomes 154 diamonds.
    const double effort = superCandyPrice / (superCandiesPerSecond * 0.05);
    if (effort >= 1'350'000) return flatPrice;
    return effort <= 10'000 ? cheapest : roundHalfToEven(effort / 130);
}

std::string superCandyIcon(Location location) {
    return location == Location::Location2 ? "icons/superCandyIce" : "icons/superCandy";
}

std::string citySprite(Location location, const std::string& id) {
    return (location == Location::Location2 ? "city/icecream/" : "city/chocolate/") + id;
}

std::string buildingSprite(Location location, BuildingTypes kind, int index, int level) {
    if (kind == BuildingTypes::Special) return citySprite(location, fmt::format("special{}", index));
    // The order follows the enum's values, which serve as the index. Special has no entry and must
    // return before this point.
    constexpr std::array families{"house", "entertainment", "food"};
    // House 0 at level 2 on the chocolate continent gives "city/chocolate/house0_2".
    return citySprite(location, fmt::format("{}{}_{}", families[static_cast<int>(kind)], index,
                                            std::clamp(level, 1, maxBuildingLevel)));
}

std::string levelChildName(int level) {
    return fmt::format("SpritesLevel{:02}", level);
}

std::string buildingNameKey(const std::string& objectName) {
    const auto isNamed = [&](const BuildingTerms& terms) {
        return objectName == terms.chocolateName || objectName == terms.icecreamName;
    };
    if (std::ranges::any_of(houseTerms, isNamed)) return "House";
    // Both continents share a text where the names differ only by the suffix: "Cinema_Ice" becomes
    // "Cinema". Spaces go too, so "Theme Park" becomes "ThemePark".
    for (const BuildingTypes kind : {BuildingTypes::FoodStation, BuildingTypes::Entertainment, BuildingTypes::Special})
        if (std::ranges::any_of(termsOf(kind), isNamed)) return replaceAll(replaceAll(objectName, "_Ice", ""), " ", "");
    return {};
}

} // namespace quorrin
