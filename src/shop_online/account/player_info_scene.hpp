#pragma once

#include "platform/scene/layout.hpp"

namespace quorrin {

/// The player's card: who is playing, and for how long.
Layout playerInfoScene();

} // namespace quorrin
