/*
 * Keeps the start of a wait as clock ticks in a preference, and works out and formats the time
 * that is left.
 */
#include "shop_online/stored_wait.hpp"

#include "platform/services/time.hpp"
#include "platform/storage/preferences.hpp"

#include <charconv>
#include <cmath>
#include <fmt/core.h>

namespace quorrin {

std::uint64_t readStoredTicks(std::string_view key) {
    const std::string text = Preferences::getString(key);
    std::uint64_t ticks = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), ticks);
    // The whole text must be digits: "12x" stops early, and empty or overflowing text sets the
    // error.
    return error == std::errc{} && end == text.data() + text.size() ? ticks : 0;
}

std::uint64_t storeTicksNow(std::string_view key) {
    Preferences::setString(key, std::to_string(Time::clock()));
    return static_cast<std::uint64_t>(Time::clock());
}

float secondsLeftOfWait(std::uint64_t startTicks, float msToWait) {
    // The subtraction is unsigned, so a start in the future wraps to a huge elapsed time and the
    // wait counts as over.
    const std::uint64_t elapsedMs = (static_cast<std::uint64_t>(Time::clock()) - startTicks) / (ticksPerSecond / 1000);
    return (msToWait - static_cast<float>(elapsedMs)) / 1000;
}

std::string waitToString(float seconds) {
    // Hours are not split into days: 255909 seconds give 71 hours, with 309 left over.
    const int hours = static_cast<int>(seconds) / 3600;
    const float rest = seconds - static_cast<float>(hours * 3600);
    return fmt::format("{}h {:02}m {:02}s ", hours, static_cast<int>(rest) / 60, std::lround(std::fmod(rest, 60.f)));
}

} // namespace quorrin
