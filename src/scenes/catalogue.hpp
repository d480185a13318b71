#pragma once

#include "platform/scene/scenes.hpp"

namespace quorrin {

/// Every scene and panel of the game, by name.
void addAllScenes(SceneCatalogue& catalogue);

} // namespace quorrin
