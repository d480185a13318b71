/*
 * Rounds numbers and writes them as text. Where decimals are limited, it rounds the decimal digits
 * themselves rather than the binary value.
 */
#include "platform/text/numbers.hpp"

#include <algorithm>
#include <climits>
#include <cmath>
#include <fmt/core.h>

namespace quorrin {

double roundToDecimals(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    return std::nearbyint(value * scale) / scale;
}

int roundHalfToEven(double value) {
    return truncateToInt(std::nearbyint(value));
}

int truncateToInt(double value) {
    // NaN is tested first because clamp would let it through to the cast.
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, INT_MIN, INT_MAX));
}

std::string formatDecimals(double value, int mostDecimals) {
    if (!std::isfinite(value)) return formatNumber(value);
    const std::string scientific = fmt::format("{:.14e}", std::abs(value));
    const int exponent = std::stoi(scientific.substr(17));

    // The leading zeros leave room for a carry.
    const int zeros = std::max(1, -exponent);
    // For 1.15 with one decimal this gives "0115" and more zeros, with the point after two digits.
    // Cut to "0115", its last 5 carries, leaving "012", then "01.2" and "1.2".
    std::string digits = std::string(zeros, '0') + scientific[0] + scientific.substr(2, 14);
    const size_t point = zeros + exponent + 1;
    digits.resize(point + mostDecimals + 1, '0');
    bool carry = digits.back() >= '5';
    digits.pop_back();
    for (auto digit = digits.rbegin(); carry; ++digit) {
        carry = *digit == '9';
        *digit = carry ? '0' : static_cast<char>(*digit + 1);
    }

    digits.insert(point, ".");
    // Keeps one zero before the point, as in "0.5".
    digits.erase(0, std::min(digits.find_first_not_of('0'), point - 1));
    digits.erase(digits.find_last_not_of('0') + 1);
    if (digits.ends_with('.')) digits.pop_back();
    // What rounds to zero loses its sign: -0.04 with one decimal gives "0".
    return value < 0 && digits != "0" ? "-" + digits : digits;
}

std::string formatNumber(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    return fmt::format("{:.15G}", value);
}

std::string formatNumber(float value) {
    // Widened to double, 0.1f would show as 0.100000001490116.
    return std::isfinite(value) ? fmt::format("{:.7G}", value) : formatNumber(static_cast<double>(value));
}

} // namespace quorrin
