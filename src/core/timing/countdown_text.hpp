#pragma once

#include <string>

namespace quorrin {

/// "1h:00m:00s", or from one day on "1d:0h:00m".
std::string countdownText(double seconds);
/// The same, but with tenths below one day: "4h:05m:09.3s".
std::string countdownTextWithTenths(double seconds);

} // namespace quorrin
