/*
 * Declares the function that adds the progression scenes to a catalogue.
 */
#pragma once

#include "platform/scene/scenes.hpp"

namespace quorrin {

void addProgressionScenes(SceneCatalogue& catalogue);

} // namespace quorrin
