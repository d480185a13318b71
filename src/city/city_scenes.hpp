/*
 * Lets other code add the city's scenes to a scene catalogue.
 */
#pragma once

#include "platform/scene/scenes.hpp"

namespace quorrin {

void addCityScenes(SceneCatalogue& catalogue);

} // namespace quorrin
