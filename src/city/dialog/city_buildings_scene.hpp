#pragma once

#include "platform/scene/layout.hpp"

namespace quorrin {

/// "CityBuildingsScene": where a food station or an entertainment building is filled.
Layout cityBuildingsScene();

} // namespace quorrin
