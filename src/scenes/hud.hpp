#pragma once

#include "platform/scene/layout.hpp"

namespace quorrin {

// "Canvas_GUI": the bars and counters over a scene, and the SpawnObjects that sends rewards flying to them.
Layout productionHud();
Layout cityHud();

} // namespace quorrin
