#pragma once

#include "platform/scene/layout.hpp"

namespace quorrin {

/// "IdleOverviewScene": opened over a production scene with its FloorControler.
Layout idleOverviewScene();

/// The row of one floor.
Layout floorOverviewRow(int floor);

} // namespace quorrin
