/*
 * Holds the base price and wait of each barrier and works out what the player faces after skills
 * and location. A skill factor divides, so a larger one means a cheaper or shorter barrier, and it
 * must not be zero.
 */
#include "production/barriers/barrier_terms.hpp"

#include "core/logging/orvel_logger.hpp"
#include "platform/text/numbers.hpp"

#include <cmath>
#include <fmt/core.h>

namespace quorrin {
namespace {

struct BarrierTerms {
    double price;
    float waitHours;
};

/// The last row stands for "no barrier left".
constexpr BarrierTerms terms[barrierCount + 1] = {{2.4e8, 1},    {1.53e16, 5},  {3.68e25, 10},
                                                  {1.76e37, 16}, {1.47e53, 24}, {0, 0}};

BarrierTerms termsOf(int barrier, const char* errorPrefix) {
    // Barrier numbers start at 1, and barrierCount + 1 is accepted too, giving zeros without an
    // error. Other numbers are logged and also give zeros.
    if (barrier >= 1 && barrier <= barrierCount + 1) return terms[barrier - 1];
    OrvelLogger::Error(fmt::format("{} no value for blockage number {} available!", errorPrefix, barrier));
    return {};
}

} // namespace

float barrierWaitHours(int barrier) {
    return termsOf(barrier, "").waitHours;
}

float barrierWaitSeconds(int barrier, float skillFactor) {
    const float wait = barrierWaitHours(barrier) * 3600 / skillFactor;
    // Rounds to hundredths of a second: 3600 / 1.7 becomes 2117.65.
    return static_cast<float>(std::nearbyint(wait * 100.0) / 100);
}

double barrierCashPrice(int barrier, Location location, double skillFactor) {
    double price = termsOf(barrier, "getBossMoneyNeededForUnblocking() :").price;
    // Barrier 1 at Location2 with factor 1 costs 2.4e8 * 1.19 * 1.3 = 3.7128e8.
    if (location == Location::Location2) price *= 1.19;
    return price * 1.3 / skillFactor;
}

} // namespace quorrin
