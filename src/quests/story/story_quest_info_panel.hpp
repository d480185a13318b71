#pragma once

#include "platform/scene/layout.hpp"

namespace quorrin {

/// "QuestInfoScene": the active story quest in detail, and the place where its reward is collected.
Layout questInfoScene();

} // namespace quorrin
