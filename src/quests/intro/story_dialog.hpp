#pragma once

#include "platform/scene/layout.hpp"

namespace quorrin {

/// "StoryDialog": the back-story that a new player reads before the first production scene.
Layout storyDialogScene();

} // namespace quorrin
