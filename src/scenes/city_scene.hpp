#pragma once

#include "core/state/location.hpp"
#include "platform/scene/layout.hpp"

namespace quorrin {

/// "Choclate_City" or "Icecream_City": the town under its bars.
Layout cityScene(Location location);

} // namespace quorrin
