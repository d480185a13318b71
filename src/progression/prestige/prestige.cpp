/*
 * Holds the price and factor tables of the prestige system and answers lookups in them. A lookup
 * goes from the scene id to its table and from there to one entry, with the counter clamped to the
 * list's range. An id without a table falls through to neutral values instead of failing. The
 * lists are handed out as spans over static data, so callers may keep them. The price that the
 * player pays is the one result that also depends on the skill tree.
 */
#include "progression/prestige/prestige.hpp"

#include "platform/text/numbers.hpp"
#include "progression/skills/skill_tree_manager.hpp"

#include <algorithm>

namespace quorrin {
namespace {

struct PrestigeTable {
    std::string_view sceneId;
    std::vector<float> factors;
    /// The price of going from each counter to the next.
    std::vector<double> prices;
};

// The factors start with the one for counter 0, before a first prestige, while the prices start
// with the step from 0 to 1. For "A1" at counter 1 the factor is 4 and the next prestige costs
// 5.76e46.
const PrestigeTable prestigeTables[] = {
    {"A1", {1, 4, 20, 30, 45, 60}, {2.33e22, 5.76e46, 9.13e62, 7.02e74, 1.1e80}},
    {"B1", {3, 8, 28, 42, 63, 90}, {1.42e26, 6.89e58, 1.32e73, 4.2e81, 8e91}},
    {"D1", {6, 12, 33, 52, 76, 80}, {5.8e36, 3.32e66, 4.62e78, 3.21e85, 2.7e86}},
    {"E1", {10, 17, 38, 57, 84, 120}, {2.4e41, 1.66e71, 9.54e79, 4.56e90, 1.11e96}},
    {"F1", {12, 24, 48, 70, 100, 140}, {9.8e53, 8.81e76, 3.24e83, 3.14e93, 1.5e100}},
    {"A2", {1, 4, 20, 30, 45, 60}, {2.79e22, 6.91e46, 1.09e63, 8.42e74, 1.32e80}},
    {"B2", {3, 8, 28, 42, 63, 90}, {1.7e26, 8.26e58, 1.58e73, 5.04e81, 3.24e88}},
    {"D2", {6, 12, 33, 52, 84, 120}, {6.96e36, 3.98e66, 5.54e78, 3.85e85, 9.6e96}},
    {"E2", {10, 17, 38, 85, 190}, {2.88e41, 1.99e71, 1.14e83, 5.47e90, 1.32e101}},
    {"F2", {12, 24, 48, 70, 100}, {1.17e54, 1.05e77, 3.88e83, 3.76e95, 1.8e100}},
    {"A3", {1, 4, 20, 30, 45, 60}, {6.96e22, 8.64e46, 1.36e63, 1.05e75, 1.8e80}},
    {"B3", {8, 28, 42, 63, 80}, {4.26e26, 1.03e59, 1.98e73, 6.3e81, 1.65e84}},
    {"C3", {12, 33, 52, 76, 90}, {1.74e37, 4.98e66, 4.693e79, 4.81e85, 1.53e90}},
    {"D3", {17, 38, 57, 84, 105}, {7.2e41, 2.49e71, 1.43e83, 6.84e88, 3.3e96}},
    {"E3", {24, 48, 70, 100, 110}, {2.94e51, 1.32e77, 4.86e83, 4.71e93, 4.8e97}},
};

const PrestigeTable& tableOf(std::string_view sceneId) {
    // Static, because the function returns a reference and its callers make spans from it.
    static const PrestigeTable none;
    const auto found = std::ranges::find(prestigeTables, sceneId, &PrestigeTable::sceneId);
    return found == std::end(prestigeTables) ? none : *found;
}

template <class T>
T entryAt(const std::vector<T>& list, int counter, T fallback) {
    // The empty check must come first: an upper bound of -1 would be invalid for clamp. In a list
    // of six, counter 9 reads entry 5 and counter -1 reads entry 0.
    return list.empty() ? fallback : list[std::clamp(counter, 0, static_cast<int>(list.size()) - 1)];
}

} // namespace

std::span<const float> Prestige::getPrestigeFactorListForScene(std::string_view sceneId) {
    return tableOf(sceneId).factors;
}

std::span<const double> Prestige::getPrestigeCostsListForScene(std::string_view sceneId) {
    return tableOf(sceneId).prices;
}

float Prestige::getFactor(std::string_view sceneId, int counter) {
    return entryAt(tableOf(sceneId).factors, counter, 1.0f);
}

std::string Prestige::getFactorText(std::string_view sceneId, int counter) {
    return formatNumber(getFactor(sceneId, counter)) + "x";
}

IdleNumber Prestige::getBasePrice(std::string_view sceneId, int counter) {
    return entryAt(tableOf(sceneId).prices, counter, 0.0);
}

IdleNumber Prestige::getPrice(std::string_view sceneId, int counter) {
    const SkillTreeManager& skills = SkillTreeManager::Instance();
    // Skills make a prestige cheaper by dividing the price, and the two multiply: factors of 1.5
    // and 1.2 divide it by 1.8. Asking for the instance creates the skill tree if there is none
    // yet.
    return getBasePrice(sceneId, counter) / (skills.getSkillFactor(SkillItemType::PrestigeCost__19_50__33) *
                                             skills.getSkillFactor(SkillItemType::PrestigeCost__10__28));
}

} // namespace quorrin
