/*
 * Formats a span of seconds for display, dropping fractions rather than rounding.
 */
#include "core/timing/countdown_text.hpp"

#include "platform/text/numbers.hpp"

#include <fmt/core.h>

namespace quorrin {

std::string countdownText(double seconds) {
    const int total = truncateToInt(seconds);
    // 93784 seconds split into 1, 2 and 3, giving "1d:2h:03m".
    const int days = total / 86400, hours = total / 3600 % 24, minutes = total / 60 % 60;
    if (days > 0) return fmt::format("{}d:{}h:{:02}m", days, hours, minutes);
    return fmt::format("{}h:{:02}m:{:02}s", hours, minutes, total % 60);
}

std::string countdownTextWithTenths(double seconds) {
    std::string text = countdownText(seconds);
    // The form with days ends in "m" and stays unchanged; 15.37 gives "0h:00m:15.3s".
    if (text.ends_with('s')) text.insert(text.size() - 1, fmt::format(".{}", truncateToInt(seconds * 10) % 10));
    return text;
}

} // namespace quorrin
