#pragma once

#include <array>

namespace quorrin {

/// What the overview has to say about one link of the chain from the floors to the ship.
enum class LinkVerdict { None, Weak, Strong };

/// Compares the rates of the three links. A link is weak only if it clearly trails both others, or if all are equal.
std::array<LinkVerdict, 3> judgeLinks(const std::array<double, 3>& rates);

} // namespace quorrin
