/*
 * Holds the train's growth tables and answers questions about single levels from them. Load, load
 * speed and upgrade cost grow by factors, speed by small sums, and the station's look by
 * thresholds. A table row applies from its level until the next row begins, so rows must stay in
 * ascending order.
 */
#include "production/train/train_balance.hpp"

#include <string_view>

namespace quorrin::TrainBalance {
namespace {

// Capacity and load speed start apart but share loadFactors, so their ratio of 600 to 75 is kept
// as long as nothing else changes them.
constexpr TransportBalance::StartValues startValues{.capacity = 600, .loadSpeed = 75, .moveTime = 0.5};

// clang-format off
constexpr FromLevel<double> loadFactors[] = {
    {   1, 1.3307}, {  10, 2.653},  {  11, 1.3299}, {  21, 1.1079}, {  40, 2.212},  {  41, 1.1118},
    {  80, 1.2859}, {  81, 1.1038}, { 150, 2.03},   { 151, 1.1},    { 204, 1.1076}, { 250, 1.5339},
    { 251, 1.107},  { 350, 2.2248}, { 351, 1.107},  { 401, 1.1158}, { 451, 1.115},  { 550, 2.268},
    { 551, 1.1165}, { 602, 1.1475}, { 616, 1.1165}, { 650, 2.7914}, { 651, 1.1441}, { 715, 1.1349},
    { 801, 1.0733}, { 850, 2.1345}, { 851, 1.0733}, { 950, 2.093},  { 951, 1.073},  {1050, 2.14},
    {1051, 1.073},  {1151, 1.07786},
};

// A row for a single level needs a successor that restores the usual factor, as 650 and 651 do.
constexpr FromLevel<double> costFactors[] = {
    {   1, 1.1996},  {  11, 1.1995},  {  20, 1.1293},   { 121, 1.13},    { 201, 1.074},   { 202, 1.13},
    { 401, 1.017},   { 402, 1.12925}, { 602, 1.140475}, { 616, 1.13},    { 650, 1.4813},  { 651, 1.14},
    { 706, 1.1378},  { 803, 1.0984},  { 832, 1.09793},  {1151, 1.09593}, {1251, 1.09393}, {1351, 1.09},
    {1451, 1.085},   {1551, 1.09},    {1851, 1.094},    {1951, 1.096},   {2051, 1.098},   {2151, 1.1},
    {2251, 1.102},   {2351, 1.1},
};

/// Hundredths of speed, by the level as the player sees it and then by that number's last digit.
constexpr FromLevel<std::string_view> speedGains[] = {
    //     0123456789
    {  2, "1212121212"},
    { 20, "1111111111"},
    { 50, "1110111101"},
    {100, "0110101101"},
    {500, "0100101001"},
    {800, "0100001000"},
};
// clang-format on

constexpr FromLevel<int> buildingStages[] = {{0, 0}, {99, 1}, {499, 2}};

constexpr EffectStrengths managerStrengths[] = {
    {ManagerEffect::CapacityIncrease, 2, 4, 6},
    {ManagerEffect::LoadSpeedIncrease, 2, 4, 6},
    {ManagerEffect::MoveSpeedIncrease, 2, 4, 6},
    {ManagerEffect::UpgradeCostDecrease, 0.4f, 0.7f, 0.8f},
};

double getLoadAndSpeedFactors(int level) {
    // From level 1150 the leaps follow this rule instead of rows of their own: 1150 and 1250
    // multiply by 2.144, and 1151 to 1249 by 1.07786.
    const bool isLateLeap = level >= 1150 && level % 100 == 50;
    return isLateLeap ? 2.144 : valueAtLevel(loadFactors, level);
}

double getLevelUpFactors(int level) {
    return valueAtLevel(costFactors, level);
}

} // namespace

double startValue(IdleTypeIds stat, int level) {
    return TransportBalance::startValue(startValues, stat, level);
}

double levelFactor(IdleTypeIds stat, int level) {
    switch (stat) {
    case IdleTypeIds::CAPACITY:
    case IdleTypeIds::LOAD_SPEED: return getLoadAndSpeedFactors(level);
    case IdleTypeIds::LEVEL_UP_COST: return getLevelUpFactors(level);
    // Speed lands here, as it grows through speedGain().
    default: return 0;
    }
}

double speedGain(int level) {
    // Level 2 is shown as 3: the row from 2 has '2' at index 3, which gives 0.02. Level 99 is
    // shown as 100 and finds '0' in its row, so the speed stays the same. The rows begin at shown
    // level 2, the first one reached by an upgrade.
    const int shownLevel = level + 1;
    return (valueAtLevel(speedGains, shownLevel)[shownLevel % 10] - '0') / 100.0;
}

int buildingStage(int level) {
    // Levels 0 to 98 give stage 0, 99 to 498 stage 1, and higher ones stage 2.
    return valueAtLevel(buildingStages, level);
}

float managerStrength(ManagerTitle title, ManagerEffect effect) {
    return strengthOf(managerStrengths, title, effect);
}

} // namespace quorrin::TrainBalance
