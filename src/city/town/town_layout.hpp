#pragma once

#include "core/state/location.hpp"
#include "platform/scene/layout.hpp"

namespace quorrin {

/// "CityCanvas": a continent's town with all its buildings, in a view that the player drags.
Layout town(Location location);

} // namespace quorrin
