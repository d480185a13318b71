#pragma once

#include "platform/scene/layout.hpp"

namespace quorrin {

/// "FinishedQuest": a short dialog that pays the story quest it is opened with.
Layout finishedQuestScene();

} // namespace quorrin
