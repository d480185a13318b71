/*
 * Computes the economy of the houses from constant tables: start values, growth per level, prices,
 * speeds and worker counts. A stat's start value is a base number times the steps of all floors up
 * to the asked one, multiplied together by productOfSteps. Tables by level go through
 * valueAtLevel. The functions keep no state, so the same arguments give the same result.
 */
#include "production/floors/floor_balance.hpp"

#include "platform/text/numbers.hpp"
#include "production/elements/level_table.hpp"

namespace quorrin::FloorBalance {
namespace {

/// What a floor multiplies the figures of the floor before it by.
struct FloorStep {
    double output;
    double unlock;
    /// The step of the level price falls with the level until `settlesAt`, and is `settledCost` from there on.
    double cost;
    // With 0 here the price step does not depend on the level at all, and settledCost applies from
    // the start.
    int settlesAt;
    double settledCost;
};

/// The pace of that fall: a step that never settled would reach 0 after so many levels.
constexpr double levelsToNoCost = 800;

// clang-format off
/// By floor, from 0.
constexpr FromLevel<FloorStep> floorSteps[] = {
    //     output  unlock    cost  settlesAt  settledCost
    { 1, {     50,     80,    100,       400,          50}},
    { 2, {     10,     35,     30,       400,          15}},
    { 3, {     10,     20,     20,       400,          10}},
    { 5, {    300,    200,    200,       400,         100}},
    { 6, {     10,     30,     20,       400,          10}},
    { 7, {     10,     20,     20,       400,          10}},
    {10, {   2000,   2000,   2000,       400,        1000}},
    {11, {     50,     60,     40,       100,          35}},
    {12, {     10,     50,     50,       100,        43.5}},
    {13, {     10,     20,     20,       100,        17.5}},
    {15, {  20000,  20000,  20000,       100,       17500}},
    {16, {     10,     30,     20,       100,        17.5}},
    {17, {     10,     20,     20,       100,        17.5}},
    {20, {  10000,  10000,  10000,       100,        8750}},
    {21, {    750,   1000,   1000,       100,         875}},
    {23, {    750,   1000,   1000,         0,        1000}},
    {25, {  10000,  10000,  10000,         0,       10000}},
    {26, {    750,   1000,   1000,         0,        1000}},
    {27, {    750,   1500,   1500,         0,        1500}},
    {28, {    750,   2000,   2000,         0,        2000}},
    {29, {    750,   2500,   2500,         0,        2500}},
    {30, {     10,     20,     20,         0,          20}},
};

// The entries for a single level carry twice the factor of the levels before them: 2.16 at 25 is 2
// * 1.08, and 26 goes back to 1.08. A changed factor therefore needs its doubled neighbour changed
// too.
constexpr FromLevel<double> outputFactors[] = {
    {  1, 1.1},  { 21, 1.08},
    { 25, 2.16}, { 26, 1.08},
    { 50, 2.16}, { 51, 1.08},
    {100, 2.16}, {101, 1.07},
    {200, 2.14}, {201, 1.07},
    {300, 2.14}, {301, 1.07},
    {400, 2.14}, {401, 1.15},
    {500, 2.3},  {501, 1.15},
    {600, 2.3},  {601, 1.15},
    {700, 2.3},  {701, 1.15},
    {800, 2.3},  {801, 1.15},
};
// clang-format on

constexpr FromLevel<double> costFactors[] = {
    {1, 1.153717569}, {51, 1.147845738}, {100, 1.08}, {400, 1.199}, {751, 1.1752}};
constexpr FromLevel<double> moveSpeeds[] = {{0, 1.5}, {82, 1.7}, {265, 2.0}};
constexpr FromLevel<int> workerCounts[] = {{0, 1}, {9, 2}, {49, 3}, {99, 4}, {199, 5}, {399, 6}};
constexpr FromLevel<int> buildingStages[] = {{0, 0}, {99, 1}, {299, 2}};

constexpr EffectStrengths managerStrengths[] = {
    {ManagerEffect::MoveSpeedIncrease, 3.5f, 5.5f, 7.5f},
    {ManagerEffect::UpgradeCostDecrease, 0.4f, 0.7f, 0.8f},
    {ManagerEffect::EarnSpeedIncrease, 3, 5, 7},
};

template <class Column>
double productOfSteps(int floor, Column column) {
    // Floor 0 skips the loop and keeps 1, so the base numbers in startValue are the first floor's
    // own. For output, floor 2 gives 50 * 10 = 500, hence a starting capacity of 20 * 500 =
    // 10,000.
    double product = 1;
    for (int step = 1; step <= floor; ++step)
        product *= column(valueAtLevel(floorSteps, step));
    return product;
}

} // namespace

double getFloorFactor(IdleTypeIds stat, int floor, int level) {
    if (stat == IdleTypeIds::CAPACITY || stat == IdleTypeIds::EARN_TIME)
        return productOfSteps(floor, [](const FloorStep& step) { return step.output; });
    // UNLOCK_CASH gets 1 here as well; startValue leaves its price to unlockCash, which multiplies
    // the unlock steps itself.
    if (stat != IdleTypeIds::LEVEL_UP_COST) return 1;
    return productOfSteps(floor, [level](const FloorStep& step) {
        // For floor 1 at level 200 the step is 100 * (1 - 200 / 800) = 75; from level 400 it is
        // the settled 50, which is just where the fall has arrived. levelsToNoCost is a double, so
        // the division keeps its fraction.
        return level < step.settlesAt ? step.cost * (1 - level / levelsToNoCost) : step.settledCost;
    });
}

double startValue(IdleTypeIds stat, int floor, int level) {
    const double floorFactor = getFloorFactor(stat, floor, level);
    switch (stat) {
    case IdleTypeIds::CAPACITY: return 20 * floorFactor;
    case IdleTypeIds::EARN_TIME: return 5 * floorFactor;
    case IdleTypeIds::LEVEL_UP_COST: return 14.3 * floorFactor;
    case IdleTypeIds::UNLOCK_CASH: return unlockCash(floor);
    default: return 0;
    }
}

double levelFactor(IdleTypeIds stat, int level) {
    switch (stat) {
    case IdleTypeIds::CAPACITY:
    case IdleTypeIds::EARN_TIME: return valueAtLevel(outputFactors, level);
    case IdleTypeIds::LEVEL_UP_COST: return valueAtLevel(costFactors, level);
    default: return 1;
    }
}

double moveSpeed(int level) {
    return valueAtLevel(moveSpeeds, level);
}

int workers(int level) {
    return valueAtLevel(workerCounts, level);
}

int buildingStage(int level) {
    return valueAtLevel(buildingStages, level);
}

double costFactor(Location location) {
    if (location == Location::Location2) return 1.19;
    // The third location's factor builds on the second's: 1.19 * 1.25 = 1.4875.
    return location == Location::Location3 ? 1.19 * 1.25 : 1;
}

double unlockCash(int floor) {
    // Floor 0 costs 10, floor 1 costs 10 * 80 = 800 and floor 2 costs 10 * 80 * 35 = 28,000.
    return 10 * productOfSteps(floor, [](const FloorStep& step) { return step.unlock; });
}

int unlockDiamonds(double unlockCash, double idleCash) {
    constexpr int cheapest = 50, dearest = 10'000;
    // Without income the saving time would be endless; returning here also keeps the division
    // below from dividing by zero.
    if (idleCash <= 0) return dearest;
    const double savingTime = unlockCash / idleCash;
    // This limit divided by 270 is 10,000, so the price meets the dearest one without a jump.
    if (savingTime >= 2.7e6) return dearest;
    // A floor of 5.4 million at an idle cash of 100 takes 54,000 to save for and costs 200
    // diamonds. Up to 20,000 the price is a flat 50; just above, the division starts at 74.
    return savingTime <= 20'000 ? cheapest : roundHalfToEven(savingTime / 270);
}

float managerStrength(ManagerTitle title, ManagerEffect effect) {
    return strengthOf(managerStrengths, title, effect);
}

} // namespace quorrin::FloorBalance
