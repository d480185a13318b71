#pragma once

#include "platform/scene/layout.hpp"

namespace quorrin {

/// "ChristmasQuest": one of three winter outfits as a gift.
Layout christmasQuestScene();

} // namespace quorrin
