#pragma once

#include "core/state/location.hpp"

#include <array>
#include <span>
#include <string>

namespace quorrin {

inline constexpr const char* chocolateCityName = "Choclate_City";
inline constexpr const char* icecreamCityName = "Icecream_City";

enum class BuildingTypes { House = 0, Entertainment = 1, FoodStation = 2, Special = 3 };

inline constexpr int maxBuildingLevel = 3;

/// One plot of the town plan, which both cities share. Prices are super candies on the chocolate continent.
struct BuildingTerms {
    const char* chocolateName;
    const char* icecreamName;
    double unlockPrice;
    /// The workers that the continent must have first.
    int workerGate;
    std::array<int, maxBuildingLevel> capacities{};
    std::array<double, maxBuildingLevel - 1> levelUpCosts{};
    std::array<double, maxBuildingLevel - 1> icecreamLevelUpCosts = levelUpCosts;

    const char* nameIn(Location location) const;
    /// 0 for a level that does not exist.
    int capacityAt(int level) const;
    /// The price of the level after this one. The top level repeats the last price, which is never charged.
    double levelUpCostAt(int level, Location location) const;
};

// Each in the order of unlocking.
extern const std::array<BuildingTerms, 10> houseTerms;
extern const std::array<BuildingTerms, 3> foodStationTerms;
extern const std::array<BuildingTerms, 3> entertainmentTerms;
extern const std::array<BuildingTerms, 2> specialBuildingTerms;
std::span<const BuildingTerms> termsOf(BuildingTypes kind);

/// What unlocking costs in diamonds, for a machine that makes so many super candies a second.
int diamondUnlockPrice(double superCandyPrice, double superCandiesPerSecond);

std::string superCandyIcon(Location location);
/// A sprite of the continent's city sheet.
std::string citySprite(Location location, const std::string& id);
/// The picture of building `index` of its kind at that level.
std::string buildingSprite(Location location, BuildingTypes kind, int index, int level);
/// The child that shows a theme park or a ski park at that level.
std::string levelChildName(int level);
/// The text key for a building's object name; empty for a name that no building has.
std::string buildingNameKey(const std::string& objectName);

} // namespace quorrin
