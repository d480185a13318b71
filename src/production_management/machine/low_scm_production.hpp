#pragma once

#include "platform/scene/layout.hpp"

namespace quorrin {

/// "LowSCMProduction": the hint of a city whose machine cannot keep everyone supplied.
Layout lowSCMProductionScene();

} // namespace quorrin
