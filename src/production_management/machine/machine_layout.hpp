#pragma once

#include "core/state/location.hpp"
#include "platform/scene/layout.hpp"

namespace quorrin {

/// "SuperCandyMachine": a continent's machine at work, 620 x 560 with its pivot at its foot, so `.at(x, y)` stands it
/// on the ground. SCMElementManager sets its stages; the city adds the click.
Layout superCandyMachine(Location location);

} // namespace quorrin
