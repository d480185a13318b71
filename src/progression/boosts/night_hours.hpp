#pragma once

#include "platform/services/time.hpp"

namespace quorrin {

/// The continent's boost works, and is sold, from 20:00 to 07:59.
inline bool isNight() {
    constexpr int nightBegins = 20, nightEnds = 8;
    const int hour = Time::today().hour;
    return hour >= nightBegins || hour < nightEnds;
}

} // namespace quorrin
