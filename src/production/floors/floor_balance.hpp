#pragma once

#include "core/state/location.hpp"
#include "production/elements/idle_type.hpp"
#include "production_management/managers/manager_kinds.hpp"

/// The numbers of the candy houses. Floors and levels count from 0.
namespace quorrin::FloorBalance {

inline constexpr int maxLevel = 799;
inline constexpr int _boostLevels[] = {9, 24, 49, 99, 199, 299, 399, 499, 599, 699, 799, 899};
inline constexpr int diamondsForBoost = 2;
inline constexpr double zezoFactor = 10;

inline constexpr IdleTypeIds supportedIdleTypeIdsList[] = {IdleTypeIds::CAPACITY, IdleTypeIds::EARN_TIME,
                                                           IdleTypeIds::MOVE_TIME, IdleTypeIds::AMOUNT_MONEY_MOVERS};
inline constexpr ManagerEffect allowedEffectTypesList[] = {
    ManagerEffect::MoveSpeedIncrease, ManagerEffect::UpgradeCostDecrease, ManagerEffect::EarnSpeedIncrease};

/// How many times the first floor's figure this floor's is. For the price it depends on the level: later floors
/// catch up as they grow.
double getFloorFactor(IdleTypeIds stat, int floor, int level);
double startValue(IdleTypeIds stat, int floor, int level);
/// What reaching this level multiplies the stat by.
double levelFactor(IdleTypeIds stat, int level);
double moveSpeed(int level);
int workers(int level);
/// Which of the three looks the house has.
int buildingStage(int level);

double costFactor(Location location);
double unlockCash(int floor);
/// The longer the scene would have to save for the floor, the more diamonds it takes to skip that.
int unlockDiamonds(double unlockCash, double idleCash);
float managerStrength(ManagerTitle title, ManagerEffect effect);

} // namespace quorrin::FloorBalance
