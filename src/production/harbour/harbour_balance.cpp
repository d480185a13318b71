/*
 * Answers level-based balance questions for the harbour from constant tables. ShipIdle hands
 * startValue(), levelFactor() and managerStrength() to its base class in its terms, and asks
 * workers() and buildingStage() itself. The answers depend on the arguments alone; no state is
 * kept between calls.
 */
#include "production/harbour/harbour_balance.hpp"

namespace quorrin::HarbourBalance {
namespace {

// At these values a full load takes 515 / 128.75 = 4 seconds. Capacity and load speed share their
// level factors, so levelling up multiplies both alike.
constexpr TransportBalance::StartValues startValues{.capacity = 515, .loadSpeed = 128.75, .moveTime = 0.5};

// clang-format off
constexpr FromLevel<double> loadFactors[] = {
    {   1, 1.3},     {  20, 1.1},    {  49, 2.2},   {  50, 1.1},    { 199, 1.975},   { 200, 1.11},
    { 399, 1.2198},  { 400, 1.116},  { 499, 1.11},  { 502, 1.1159}, { 599, 1.34031}, { 600, 1.14108},
    { 699, 1.825},   { 700, 1.135},  { 799, 2.2623}, { 800, 1.07298}, { 899, 2.14865}, { 900, 1.0731},
    { 999, 2.14},    {1000, 1.0729}, {1099, 2.15},  {1100, 1.07785},
};

constexpr FromLevel<double> costFactors[] = {
    {   1, 1.1996}, {  10, 1.1995},  {  19, 1.1293},   { 120, 1.13},    { 200, 1.074},   { 201, 1.13},
    { 400, 1.017},  { 401, 1.12925}, { 601, 1.140475}, { 615, 1.13},    { 649, 1.4813},  { 650, 1.14},
    { 705, 1.1378}, { 802, 1.0984},  { 831, 1.09793},  {1150, 1.09593}, {1250, 1.09393}, {1350, 1.09},
    {1450, 1.085},  {1550, 1.09},    {1750, 1.092},    {1850, 1.094},   {1950, 1.096},   {2050, 1.098},
    {2150, 1.1},    {2250, 1.102},   {2350, 1.1},
};
// clang-format on

constexpr FromLevel<double> speedFactors[] = {{1, 1}, {699, 0.75}, {700, 1}};
constexpr FromLevel<int> workerCounts[] = {{0, 1}, {19, 2}, {99, 3}, {299, 4}, {499, 5}};
constexpr FromLevel<int> buildingStages[] = {{0, 0}, {149, 1}, {549, 2}};

constexpr EffectStrengths managerStrengths[] = {
    {ManagerEffect::CapacityIncrease, 3, 5, 8},
    {ManagerEffect::LoadSpeedIncrease, 3, 5, 8},
    {ManagerEffect::MoveSpeedIncrease, 3, 5, 7},
    {ManagerEffect::UpgradeCostDecrease, 0.4f, 0.7f, 0.8f},
};

double loadFactor(int level) {
    if (level == TransportBalance::maxLevel) return 1.25;
    // Beyond the last table entry the leaps follow a rule: 1199, 1299 and so on give 2.1566, while
    // 1250 falls through to the table's 1.07785. The top level is tested first, so it gets 1.25
    // even if it ends in 99.
    const bool isLateLeap = level >= 1199 && level % 100 == 99;
    return isLateLeap ? 2.1566 : valueAtLevel(loadFactors, level);
}

} // namespace

double startValue(IdleTypeIds stat, int level) {
    return TransportBalance::startValue(startValues, stat, level);
}

double levelFactor(IdleTypeIds stat, int level) {
    switch (stat) {
    case IdleTypeIds::CAPACITY:
    case IdleTypeIds::LOAD_SPEED: return loadFactor(level);
    case IdleTypeIds::LEVEL_UP_COST: return valueAtLevel(costFactors, level);
    case IdleTypeIds::MOVE_TIME: return valueAtLevel(speedFactors, level);
    // The number of workers also ends here with 0, although it is a supported stat: its value
    // comes from workers(), not from a factor per level.
    default: return 0;
    }
}

int workers(int level) {
    return valueAtLevel(workerCounts, level);
}

int buildingStage(int level) {
    return valueAtLevel(buildingStages, level);
}

float managerStrength(ManagerTitle title, ManagerEffect effect) {
    return strengthOf(managerStrengths, title, effect);
}

} // namespace quorrin::HarbourBalance
