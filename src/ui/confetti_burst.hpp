#pragma once

#include "platform/scene/layout.hpp"

namespace quorrin {

/// Confetti and stars that fly out of one point, about `reach` pixels far, each time this is shown.
Layout confettiBurst(std::string name, float reach);

} // namespace quorrin
