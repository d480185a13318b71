#pragma once

#include "platform/scene/scenes.hpp"

namespace quorrin {

/// "Scene_A1" to "Scene_F2": one layout in ten skins.
void addProductionStrips(SceneCatalogue& catalogue);

} // namespace quorrin
