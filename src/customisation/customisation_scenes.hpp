/*
 * Declares the call that adds the customisation scenes to a catalogue.
 */
#pragma once

#include "platform/scene/scenes.hpp"

namespace quorrin {

void addCustomisationScenes(SceneCatalogue& catalogue);

} // namespace quorrin
