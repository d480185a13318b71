#pragma once

#include "platform/scene/layout.hpp"

namespace quorrin {

/// "TownhallScene": where the buildings of the open city get their levels.
Layout townhallScene();

} // namespace quorrin
