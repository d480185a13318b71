#pragma once

#include "platform/scene/layout.hpp"

namespace quorrin {

/// "QuestScene": the ten daily quests between their daily and weekly bars.
Layout questScene();

} // namespace quorrin
