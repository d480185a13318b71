/*
 * Declares the call that enters the core scenes into a catalogue.
 */
#pragma once

#include "platform/scene/scenes.hpp"

namespace quorrin {

void addCoreScenes(SceneCatalogue& catalogue);

} // namespace quorrin
