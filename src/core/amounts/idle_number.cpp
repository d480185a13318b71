#include "core/amounts/idle_number.hpp"

#include "platform/storage/fields.hpp"
#include "platform/text/numbers.hpp"

#include <algorithm>
#include <charconv>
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

/// "" for no suffix, "K" to "T", then "aa" and on; -1 for what is no suffix.
int powerOfSuffix(std::string_view suffix) {
    constexpr std::string_view units[] = {"", "K", "M", "B", "T"};
    constexpr int unitCount = std::size(units), letterCount = 26;
    for (int power = 0; power < unitCount; ++power)
        if (suffix == units[power]) return power;
    const auto isLetter = [](char c) { return c >= 'a' && c <= 'z'; };
    if (suffix.size() != 2 || !isLetter(suffix[0]) || !isLetter(suffix[1])) return -1;
    return unitCount + (suffix[0] - 'a') * letterCount + (suffix[1] - 'a');
}

/// Whether the text shows this value, to as many digits as it has: "1.2K" shows anything from 1100 to 1300. An amount
/// that was never set has no text, and is 0.
bool shows(std::string_view text, double value) {
    if (text.empty()) return value == 0;
    if (text == ToStringIntern(value)) return true;
    const bool isNegative = text.starts_with('-');
    if (isNegative) text.remove_prefix(1);
    const std::size_t digits = std::min(text.find_first_not_of("0123456789."), text.size());
    const std::string_view number = text.substr(0, digits);
    const std::size_t point = number.find('.');
    const int power = powerOfSuffix(text.substr(digits));
    double shown = 0;
    if (number.empty() || power < 0 || std::ranges::count(number, '.') > 1 || number.front() == '.' ||
        number.back() == '.' || std::from_chars(number.data(), number.data() + number.size(), shown).ec != std::errc())
        return false;
    const double unit = std::pow(1000.0, power);
    const double step = std::pow(10.0, point == std::string_view::npos ? 0 : -std::ssize(number.substr(point + 1)));
    return std::abs((isNegative ? -shown : shown) * unit - value) <= step * unit;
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
    // Every amount the game has written holds both; without its text it can still show its value.
    if (!f.always({"value"})) return;
    std::string text = ToString();
    f("stringRepresentation", text);
    f("value", value);
    if (!f.reading()) return;
    // No balance, price or rate is below zero, and one that was would drag the player's money down with it.
    if (value < 0) {
        f.putRight({}, fmt::format("{}", value), "0");
        *this = 0;
        return;
    }
    // The text shows the value, so a file without the value cannot keep its text, and a text that shows another
    // amount would tell the player of money that is not there.
    stringRepresentation = ToStringIntern(value);
    if (!f.has("stringRepresentation") || !f.has("value")) return;
    if (shows(text, value))
        stringRepresentation = text;
    else
        f.putRight("stringRepresentation", Fields::shown(text), Fields::shown(*stringRepresentation));
}

} // namespace quorrin
