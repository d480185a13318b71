#pragma once

#include "core/state/location.hpp"
#include "quests/tasks/quest.hpp"

#include <optional>

namespace quorrin {

/// A fresh copy of a task of the ice-cream line at Location2, else of the chocolate line. None past the line's end.
std::optional<QuestTask> getStoryQuestTaskAtIndex(int numberOfQuest, Location location);

} // namespace quorrin
