#include "core/amounts/idle_number.hpp"

#include "platform/storage/fields.hpp"
#include "platform/text/numbers.hpp"

#include <cmath>
#include <fmt/core.h>

namespace quorrin {
namespace {

/// "K" to "T" for the first powers of 1000, then "aa", "ab" and so on.
std::string suffixOf(int power) {
    constexpr const char* units[] = {"", "K", "M", "B", "T"};
    constexpr int unitCount = std::size(units), letterCount = 26;
    if (power < unitCount) return units[power];
    const int index = power - unitCount;
    return {static_cast<char>('a' + index / letterCount), static_cast<char>('a' + index % letterCount)};
}

std::string ToStringIntern(double value) {
    const double magnitude = std::abs(value);
    if (magnitude < 1 || !std::isfinite(value)) return formatDecimals(value, 2);

    const int power = static_cast<int>(std::log(magnitude) / std::log(1000.0));
    const double cut = std::floor(magnitude / std::pow(1000.0, power) * 100) / 100;
    return (value < 0 ? "-" : "") + formatDecimals(cut, 1) + suffixOf(power);
}

} // namespace

IdleNumber IdleNumber::unset() {
    IdleNumber amount;
    amount.stringRepresentation.emplace();
    return amount;
}

std::string IdleNumber::ToString() const {
    if (!stringRepresentation) stringRepresentation = ToStringIntern(value);
    return *stringRepresentation;
}

void IdleNumber::describe(Fields& f) {
    std::string text = ToString();
    f("stringRepresentation", text);
    f("value", value);
    if (!f.reading()) return;
    // The text shows the value, so a file without the value cannot keep its text.
    stringRepresentation = f.has("stringRepresentation") && f.has("value") ? text : ToStringIntern(value);
    // No balance, price or rate is below zero, and one that was would drag the player's money down with it.
    if (value >= 0) return;
    f.putRight({}, fmt::format("{}", value), "0");
    *this = 0;
}

} // namespace quorrin
