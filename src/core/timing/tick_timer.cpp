/*
 * Compares game time with the last tick.
 */
#include "core/timing/tick_timer.hpp"

#include "core/logging/orvel_logger.hpp"
#include "platform/services/random.hpp"
#include "platform/services/time.hpp"
#include "platform/text/numbers.hpp"

namespace quorrin {

TickTimer::TickTimer(float tickDuration)
    : tickDuration(tickDuration), lastTickTime(Time::now() + Random::range(0.0f, tickDuration)) {
    OrvelLogger::Fine("TickTimer using duration" + formatNumber(tickDuration));
}

bool TickTimer::tick() {
    const double now = Time::now();
    if (now - lastTickTime <= tickDuration) return false;
    // Counting restarts from now, so missed ticks are not made up: with a duration of 1, a late
    // tick at 8.3 puts the next after 9.3.
    lastTickTime = now;
    return true;
}

} // namespace quorrin
