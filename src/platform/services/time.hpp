#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace quorrin {

/// A point of the local clock, in units of 100 ns since the first of January of year 1.
using Ticks = std::int64_t;
inline constexpr Ticks ticksPerSecond = 10'000'000;
inline constexpr Ticks ticksPerDay = 86'400 * ticksPerSecond;

/// Safe for any ticks that a damaged file may hold.
constexpr double secondsBetween(Ticks from, Ticks to) {
    return static_cast<double>(static_cast<long double>(to) - static_cast<long double>(from)) / ticksPerSecond;
}
/// Stays within the years 1 to 9999.
Ticks addSeconds(Ticks ticks, double seconds);
constexpr Ticks startOfDay(Ticks ticks) {
    return ticks - ticks % ticksPerDay;
}

struct DateTime {
    int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;

    static DateTime fromTicks(Ticks ticks);
    /// Reads "2031-03-14T09:00:00".
    static std::optional<DateTime> parse(const std::string& text);
    Ticks ticks() const;
    /// 0 is Sunday.
    int dayOfWeek() const;
    bool operator==(const DateTime&) const = default;
};

/// Game time, which stands still while the game is paused, and the local clock as read at the start of the frame.
class Time {
public:
    static constexpr float physicsStep = 0.02f;

    /// Seconds of game time since the start. Keep it in a double: a float is too coarse after a few hours.
    static double now();
    /// The game time at which this frame began: the previous frame's `now()`, exactly.
    static double frameStart();
    static float delta();
    static std::uint64_t frameCount();
    static Ticks clock();
    static DateTime today() { return DateTime::fromTicks(clock()); }

private:
    friend class Engine;
    double now_ = 0;
    double frameStart_ = 0;
    float delta_ = 0;
    std::uint64_t frameCount_ = 0;
    Ticks clock_ = 0;
};

} // namespace quorrin
