/*
 * Declares the call that adds the quest scenes to a catalogue.
 */
#pragma once

#include "platform/scene/scenes.hpp"

namespace quorrin {

void addQuestScenes(SceneCatalogue& catalogue);

} // namespace quorrin
