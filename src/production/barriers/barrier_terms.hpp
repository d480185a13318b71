#pragma once

#include "core/state/location.hpp"

#include <string>

namespace quorrin {

inline constexpr int barrierCount = 5;
/// Barrier n keeps floor n times this locked.
inline constexpr int floorsPerBarrier = 5;

/// The wait of a barrier before skills; 0 once none is left.
float barrierWaitHours(int barrier);
float barrierWaitSeconds(int barrier, float skillFactor);
double barrierCashPrice(int barrier, Location location, double skillFactor);

} // namespace quorrin
