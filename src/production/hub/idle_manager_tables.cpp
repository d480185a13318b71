// The names and prices of scenes and continents, and how long each barrier holds.
#include "core/logging/orvel_logger.hpp"
#include "production/hub/idle_manager.hpp"

namespace quorrin {
namespace {

// Applied by getSceneUnlockCosts to each price in the table below, so the entries are not the
// final prices: "A1" is listed at 10 and costs 15.
constexpr double sceneCostFactor = 1.5;
// clang-format off
constexpr std::pair<std::string_view, double> sceneCosts[] = {
    {"A1", 10},      {"A2", 7.37e36}, {"A3", 1.59e38},
    {"B1", 7.6e19},  {"B2", 4.6e20},  {"B3", 1.72e21},
    {"D1", 6e24},    {"D2", 5.89e25}, {"C3", 1.47e26},
    {"E1", 2.45e29}, {"E2", 3.24e30}, {"D3", 6.45e30},
    {"F1", 4.91e35}, {"F2", 4.12e36}, {"E3", 7.37e36},
    {"Icecream_City", 7.37e36},
};

// The keys carry the prefix "Scene_", whereas sceneCosts uses the bare id; the two kinds of key
// cannot be exchanged.
constexpr std::pair<std::string_view, const char*> sceneNames[] = {
    {"Scene_A1", "Camp Choc"},    {"Scene_A2", "Frosty Fruits"},
    {"Scene_B1", "Port Pralina"}, {"Scene_B2", "Slushy Swamp"},
    {"Scene_D1", "Cookie Coast"}, {"Scene_D2", "Popsicle Pole"},
    {"Scene_E1", "Chocbar Bay"},  {"Scene_E2", "Cone Creek"},
    {"Scene_F1", "Donut Grove"},  {"Scene_F2", "Sandwich Site"},
};
// clang-format on

constexpr float barrierSeconds[] = {3'600, 21'600, 86'400, 259'200, 432'000};

} // namespace

// An id that is not in the table yields 0, without a log entry.
IdleNumber IdleManager::getSceneUnlockCosts(std::string_view sceneId) {
    for (const auto& [id, cost] : sceneCosts)
        if (id == sceneId) return cost * sceneCostFactor;
    return 0;
}

// These prices are returned as they stand, without sceneCostFactor. Locations other than the two
// named here cost 0.
IdleNumber IdleManager::getLocationUnlockCosts(Location location) {
    if (location == Location::Location2) return 7.37e36;
    return location == Location::Location3 ? 1.59e38 : 0;
}

// The match is exact, and an unknown scene gives an empty string.
std::string IdleManager::getSceneNames(std::string_view sceneName) {
    for (const auto& [scene, shownName] : sceneNames)
        if (scene == sceneName) return shownName;
    return {};
}

// Barriers count from 1 and the array from 0, so barrier 2 reads entry 1, which is 21,600 seconds
// or 6 hours. A number outside 1 to 5 is logged and gives 0.
float IdleManager::getSecondsNeededForUnblocking(int blockNr) {
    if (blockNr >= 1 && blockNr <= std::ssize(barrierSeconds)) return barrierSeconds[blockNr - 1];
    OrvelLogger::Error("getBossMoneyNeededForUnblocking() : no value for blockage number " + std::to_string(blockNr) +
                       " available!");
    return 0;
}

} // namespace quorrin
