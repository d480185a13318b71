#pragma once

#include "platform/scene/layout.hpp"

namespace quorrin {

// "Tutorial": the hints and the guide. It lies over the HUD, and taps pass through all but the guide.

/// For ProductionTutorial.
Layout productionTutorialLayer();
/// For SpecialTutorial.
Layout specialTutorialLayer();

} // namespace quorrin
