#pragma once

#include "platform/scene/layout.hpp"

namespace quorrin {

/// "ForgeContent" of the tailoring panel, with a ForgePanelController: hidden, and 840 x 700 unless given more.
Layout forgeContent();

// The sheets that the forge lays over the whole panel.
Layout forgeTutorialSheet();
Layout forgeInfoSheet();

} // namespace quorrin
