#pragma once

#include "platform/scene/layout.hpp"

namespace quorrin {

// The objects that the BlockadeController runs. `sprite` is the scene's kind of barrier.

/// Barrier `number`, from 1, with the plate that shows its price or its countdown.
Layout barrier(int number, const std::string& sprite);
/// "BlockadePanel", hidden.
Layout barrierPanel(const std::string& sprite);

} // namespace quorrin
