#pragma once

#include "platform/scene/layout.hpp"

namespace quorrin {

/// "VovuvExplanation": who lives on the continent, and where the Rodive of the open production scene work.
Layout vovuvExplanationScene();

} // namespace quorrin
