#pragma once

#include "platform/scene/layout.hpp"

namespace quorrin {

/// "StartAnimation": the title, shown while the saved game is read.
Layout startScene();

/// "SecurityDialog": the privacy consent, over the title.
Layout consentScene();

} // namespace quorrin
