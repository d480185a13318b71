#pragma once

#include "platform/scene/layout.hpp"

namespace quorrin {

/// The player's number at the top of a scene that has a UserController. A tap tells what it is for.
Layout accountLabel();

} // namespace quorrin
