#pragma once

#include "platform/scene/layout.hpp"

namespace quorrin {

Layout congratulationsScene();
Layout zezoCardCongratulationsScene();
/// "CongratulationsPanel", hidden until the CongratulationsPanelController above it shows it.
Layout purchaseCongratulationsPanel();

} // namespace quorrin
