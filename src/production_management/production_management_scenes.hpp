/*
 * Declares the function that adds this module's scenes to a catalogue.
 */
#pragma once

#include "platform/scene/scenes.hpp"

namespace quorrin {

void addProductionManagementScenes(SceneCatalogue& catalogue);

} // namespace quorrin
