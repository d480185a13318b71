#pragma once

#include "platform/scene/layout.hpp"

namespace quorrin {

/// The hidden "LoadingPanel" that covers a scene while the player travels. It goes last in "Canvas_GUI".
Layout loadingPanel();

} // namespace quorrin
