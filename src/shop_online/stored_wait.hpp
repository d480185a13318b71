#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quorrin {

/// A time that a preference keeps as decimal clock ticks. Any other text reads as 0.
std::uint64_t readStoredTicks(std::string_view key);
/// Stores the present time, and gives it.
std::uint64_t storeTicksNow(std::string_view key);
/// What is left of a wait, in seconds: negative once it is over, and if it began in the future.
float secondsLeftOfWait(std::uint64_t startTicks, float msToWait);
/// "71h 05m 09s ".
std::string waitToString(float seconds);

} // namespace quorrin
