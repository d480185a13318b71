#pragma once

#include "core/save/save_data.hpp"

namespace quorrin {

// Between a scene file's record and the open production scene.

/// Gives floors, train and harbour their first state, with no money on its way.
void InitializeIdles();
SaveData captureScene();
/// Also has the scene take over its record from the game file.
void restoreScene(SaveData scene);

} // namespace quorrin
