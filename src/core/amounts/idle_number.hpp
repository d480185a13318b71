#pragma once

#include <optional>
#include <string>

namespace quorrin {

class Fields;

/// An amount of anything (cash, candies, a price, a rate) with the short text that shows it: "250", "1.2K", "1.5aa".
/// It converts to and from double, and all arithmetic and comparison is done on that.
class IdleNumber {
public:
    /// Marks "no value".
    static constexpr double NaN = __builtin_nan("");

    IdleNumber() = default;
    /// Anything strictly between -0.01 and 0.01 becomes 0.
    IdleNumber(double amount) : value(amount > -0.01 && amount < 0.01 ? 0 : amount) {}
    /// What a save file holds for an amount that was never set: 0 with an empty text.
    static IdleNumber unset();

    operator double() const { return value; }
    double getValue() const { return value; }
    bool isValid() const { return value == value; }
    std::string ToString() const;
    /// Whether its text is settled already: read from a file, or asked for before. An amount made anew has none
    /// until it is shown, and then the one its value gives.
    bool hasText() const { return stringRepresentation.has_value(); }

    IdleNumber& operator+=(double amount) { return *this = value + amount; }
    IdleNumber& operator-=(double amount) { return *this = value - amount; }
    IdleNumber& operator*=(double factor) { return *this = value * factor; }

    void describe(Fields& f);

private:
    double value = 0;
    /// Worked out on first use, since most amounts are never shown. An amount from a file keeps the file's text if
    /// that shows its value.
    mutable std::optional<std::string> stringRepresentation;
};

} // namespace quorrin
