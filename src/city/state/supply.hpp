#pragma once

#include "core/amounts/idle_number.hpp"
#include "platform/services/time.hpp"

#include <span>

namespace quorrin {

/// What food stations and entertainment buildings have in common, whether they stand in a scene or lie in the file.
/// A running supply serves `actualSupply` workers for `supplyTime` seconds, counted from `startTimeTicks`.
struct Supply {
    int level = 0;
    int actualSupply = 0;
    int maxSupplyCapacity = 0;
    IdleNumber unlockCost = IdleNumber::unset();
    IdleNumber upgradeCost = IdleNumber::unset();
    bool isUnlocked = false;
    float supplyTime = 0;
    Ticks startTimeTicks = 0;

    bool isFilled() const { return isUnlocked && supplyTime > 0; }
    /// The filled time less the whole seconds since the start; 0 or less when nothing runs.
    double remainingSeconds(Ticks now) const;
    bool hasRunOut(Ticks now) const;
    /// Leaves it like a building that was never filled.
    void end();
};

/// No supply reaches further ahead than this many seconds.
inline constexpr int maxSupplyTime = 86'400;

/// The workers in the supplies that are still running.
int suppliedWorkers(std::span<Supply* const> supplies, Ticks now);

/// How many workers a fill of this building would serve, when its kind serves `supplied` of the continent's `workers`.
int servedCount(const Supply& supply, int workers, int supplied);

/// As much of `seconds` as the building still has room for.
int cappedFillTime(const Supply& supply, double seconds, Ticks now);

/// Seats newcomers wherever a running supply has room. Its stock stays the same, so it runs out sooner.
void placeWorkers(std::span<Supply* const> supplies, int newcomers, Ticks now,
                  void (*report)(const Supply&, int placed) = nullptr);

/// Takes `surplus` workers out of the supplies and returns the refund in super candies.
float trimSurplus(std::span<Supply* const> supplies, int surplus);

} // namespace quorrin
