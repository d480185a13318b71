/*
 * Converts between ticks and calendar dates by counting days from the first of January of year 1,
 * with the time of day as the remainder. Parsing uses both conversions to check a date. The static
 * readers of Time only fetch what the run's state holds.
 */
#include "platform/services/time.hpp"

#include "platform/scene/run_state.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>

namespace quorrin {
namespace {

namespace calendar = std::chrono;
constexpr calendar::sys_days firstDay = calendar::year(1) / 1 / 1;
constexpr Ticks lastTick = 3'652'059 * ticksPerDay - 1;

} // namespace

Ticks addSeconds(Ticks ticks, double seconds) {
    const long double sum = ticks + std::round(static_cast<long double>(seconds) * ticksPerSecond);
    // Clamped before the cast, since converting an out-of-range value to an integer is undefined;
    // infinity ends at a bound, and NaN changes nothing.
    return std::isnan(sum) ? ticks : static_cast<Ticks>(std::clamp<long double>(sum, 0, lastTick));
}

DateTime DateTime::fromTicks(Ticks ticks) {
    ticks = std::clamp<Ticks>(ticks, 0, lastTick);
    const calendar::year_month_day date = firstDay + calendar::days(ticks / ticksPerDay);
    const int seconds = static_cast<int>(ticks % ticksPerDay / ticksPerSecond);
    return {static_cast<int>(date.year()),
            static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day())),
            seconds / 3600,
            seconds / 60 % 60,
            seconds % 60};
}

std::optional<DateTime> DateTime::parse(const std::string& text) {
    DateTime t;
    if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d", &t.year, &t.month, &t.day, &t.hour, &t.minute,
                    &t.second) != 6)
        return std::nullopt;
    // 2031-02-30 comes back as 2 March, and hour 24 as the next day, so neither equals what was
    // read.
    return fromTicks(t.ticks()) == t ? std::optional(t) : std::nullopt;
}

Ticks DateTime::ticks() const {
    const calendar::sys_days date = calendar::year(year) / month / day;
    return (date - firstDay).count() * ticksPerDay + (hour * 3600 + minute * 60 + second) * ticksPerSecond;
}

int DateTime::dayOfWeek() const {
    // Day 0 is a Monday, hence the 1; day 6 gives 7 % 7, a Sunday.
    return static_cast<int>((ticks() / ticksPerDay + 1) % 7);
}

double Time::now() {
    // May be asked before there is a run state, and is 0 then.
    return RunStates::exist() ? runState<Time>().now_ : 0;
}

double Time::frameStart() {
    return runState<Time>().frameStart_;
}

float Time::delta() {
    return runState<Time>().delta_;
}

std::uint64_t Time::frameCount() {
    return runState<Time>().frameCount_;
}

Ticks Time::clock() {
    return runState<Time>().clock_;
}

} // namespace quorrin
