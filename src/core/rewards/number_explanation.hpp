#pragma once

#include "platform/scene/layout.hpp"

namespace quorrin {

/// "NumberExplanation": the panel that tells what the letters after large amounts mean.
Layout numberExplanationScene();

} // namespace quorrin
