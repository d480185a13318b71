#pragma once

#include <string>

namespace quorrin {

// NaN gives 0 and the extremes of int are never passed, so these are safe where a cast is not.
int roundHalfToEven(double value);
int truncateToInt(double value);

/// Halves go to the even digit.
double roundToDecimals(double value, int decimals);

/// At most so many decimals and no trailing zeros. Halves round away from zero, judged on the number's first 15
/// significant digits, so 1.15 gives "1.2" although the nearest double lies just below it.
std::string formatDecimals(double value, int mostDecimals);

/// The plain form of a number: "2", "0.5", "1E+20". Floats show up to 7 significant digits, doubles 15.
std::string formatNumber(double value);
std::string formatNumber(float value);

} // namespace quorrin
