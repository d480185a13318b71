#pragma once

#include "platform/scene/layout.hpp"

namespace quorrin {

// Every full scene holds one of these: the object "Scripts" with the scene's managers, and "AudioManager" below it.
// Panels have none and use those of the scene beneath. The managers take their steps before the rest of the scene,
// wherever the object stands, and the tutorial driver after it.

Layout startScreenScripts();
/// The scene needs a label "BankText" and the floors, train and harbour.
Layout productionScripts();
/// The scene needs a label "BankText", the buildings and the super candy machine.
Layout cityScripts();

} // namespace quorrin
