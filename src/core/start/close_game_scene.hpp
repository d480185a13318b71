#pragma once

#include "platform/scene/layout.hpp"

namespace quorrin {

/// Asks whether to quit; the back key opens it when no panel is open.
Layout closeGameScene();

} // namespace quorrin
