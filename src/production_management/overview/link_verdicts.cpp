/*
 * Ranks three rates by sorting their indexes, so that the verdicts keep the order of the input.
 */
#include "production_management/overview/link_verdicts.hpp"

#include <algorithm>

namespace quorrin {

std::array<LinkVerdict, 3> judgeLinks(const std::array<double, 3>& rates) {
    using enum LinkVerdict;
    constexpr double tolerance = 0.85;

    std::array order{0, 1, 2};
    std::ranges::sort(order, {}, [&](int link) { return rates[link]; });
    const auto [lowest, middle, highest] = order;
    if (rates[lowest] == rates[highest]) return {Weak, Weak, Weak};

    std::array verdicts{None, None, None};
    // With 80, 100 and 200, 80 is under 85 and weak, and 200 is strong. With 90 instead of 80,
    // nothing is marked.
    if (rates[highest] > rates[middle] && rates[lowest] < tolerance * rates[middle]) {
        verdicts[lowest] = Weak;
        verdicts[highest] = Strong;
    }
    return verdicts;
}

} // namespace quorrin
