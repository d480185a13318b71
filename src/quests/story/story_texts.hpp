#pragma once

#include "core/state/location.hpp"
#include "quests/tasks/quest.hpp"

/// How a story task reads and looks, for the top bar and the quest's panels.
namespace quorrin::StoryTexts {

/// The task as a sentence in the player's language; empty for a description that has no wording.
std::string localizeDescription(const QuestTask& task);
/// "Camp Choc" for "A1"; empty for what is no production scene.
std::string getProductionSceneName(std::string_view sceneId);
/// Where the task counts.
std::string getSceneNameForQuest(const QuestTask& task);
/// The production scene that a sentence about this task names.
std::string getSceneNameBySpecialIndicator(const QuestTask& task);
/// "Open 3 Iron Chests": the chest kind is the task's special indicator, the count its target.
std::string openChestsSentence(const QuestTask& task);
std::string getManagerEffectNameBySpecialIndicator(const QuestTask& task);

/// "3/5", and never more than the target.
std::string getProgressText(const QuestTask& task);
/// The share done, which may be above 1.
float getProgressPercent(const QuestTask& task);

Location getLocationForQuestFromQuestTaskSceneName(const QuestTask& task);
/// Sprite names.
std::string getIconForTask(const QuestTask& task);
/// For a large frame: the very building, if the task is about one, else the icon.
std::string getPictureForTask(const QuestTask& task);
std::string getChestSpriteForQuest(DifficultyLevel difficulty);

} // namespace quorrin::StoryTexts
