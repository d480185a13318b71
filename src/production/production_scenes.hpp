/*
 * Declares the function that receives the scene catalogue for production.
 */
#pragma once

#include "platform/scene/scenes.hpp"

namespace quorrin {

void addProductionScenes(SceneCatalogue& catalogue);

} // namespace quorrin
