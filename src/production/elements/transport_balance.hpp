#pragma once

#include "core/state/location.hpp"
#include "production/elements/idle_type.hpp"
#include "production/elements/level_table.hpp"

/// The numbers that the train and the harbour have in common.
namespace quorrin::TransportBalance {

inline constexpr int maxLevel = 2399;
inline constexpr int diamondsForBoost = 5;
inline constexpr double zezoFactor = 1000;
inline constexpr ManagerEffect allowedEffectTypesList[] = {
    ManagerEffect::MoveSpeedIncrease, ManagerEffect::UpgradeCostDecrease, ManagerEffect::LoadSpeedIncrease,
    ManagerEffect::CapacityIncrease};

/// It falls back at level 602, which halves the price there.
constexpr double startCost(int level) {
    constexpr FromLevel<double> startCosts[] = {{0, 624}, {121, 936}, {296, 1404}, {602, 624}};
    return valueAtLevel(startCosts, level);
}

/// What a transport starts with at level 0.
struct StartValues {
    double capacity, loadSpeed, moveTime;
};

/// A stat's start value; the price's depends on the level. 0 for a stat that a transport lacks.
constexpr double startValue(StartValues values, IdleTypeIds stat, int level) {
    switch (stat) {
    case IdleTypeIds::CAPACITY: return values.capacity;
    case IdleTypeIds::LOAD_SPEED: return values.loadSpeed;
    case IdleTypeIds::MOVE_TIME: return values.moveTime;
    case IdleTypeIds::LEVEL_UP_COST: return startCost(level);
    default: return 0;
    }
}

constexpr double costFactor(Location location) {
    if (location == Location::Location2) return 1.39;
    return location == Location::Location3 ? 1.74 : 1;
}

/// Every seventh level needs another resident.
constexpr int newResidents(int level, int levelsBought) {
    constexpr int levelsPerResident = 7, lastHiringLevel = 2308;
    return level > lastHiringLevel ? 0 : (levelsBought + level % levelsPerResident) / levelsPerResident;
}

} // namespace quorrin::TransportBalance
