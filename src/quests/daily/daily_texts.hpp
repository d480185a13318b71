#pragma once

#include "quests/tasks/quest.hpp"

/// How a daily task reads and looks. Its box shows the target on a bar, so most sentences leave it out.
namespace quorrin::DailyTexts {

/// Empty for a description that has no wording.
std::string localizeDescription(const QuestTask& task);

// Sprite names.
std::string getSpriteFromQuestTask(const QuestTask& task);
/// Empty for a task that pays nothing.
std::string getRewardSprite(int rewardType);

} // namespace quorrin::DailyTexts
