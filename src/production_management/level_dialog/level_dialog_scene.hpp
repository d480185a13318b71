#pragma once

#include "platform/scene/layout.hpp"

namespace quorrin {

/// "LevelScene": opened over a production scene with the element to level.
Layout levelDialogScene();

} // namespace quorrin
