#pragma once

#include "core/state/location.hpp"
#include "platform/scene/layout.hpp"

namespace quorrin {

/// "StreetLife": the walkers and their streets, the neighbours, and what flies or falls. It spreads over the town.
Layout streetLife(Location location);

/// "VovuvAnimations", hidden until the happiness rises: a figure in the group of that name, so far beside the door of
/// the building that holds it. That of "Rori_City_SCM" works, those of "Entertainment" cheer.
Layout figurePlace(const std::string& groupName, float besideDoor);

} // namespace quorrin
