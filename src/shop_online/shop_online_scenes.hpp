/*
 * Declares the call that enters the online shop's scenes in a catalogue.
 */
#pragma once

#include "platform/scene/scenes.hpp"

namespace quorrin {

void addShopOnlineScenes(SceneCatalogue& catalogue);

} // namespace quorrin
