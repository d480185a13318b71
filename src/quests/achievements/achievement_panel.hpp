#pragma once

#include "platform/scene/layout.hpp"

namespace quorrin {

/// "AchievementScene": the list of achievements, which the settings open.
Layout achievementScene();

} // namespace quorrin
