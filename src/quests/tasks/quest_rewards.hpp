#pragma once

#include "quests/tasks/quest.hpp"

/// What story and daily quests share when they pay.
namespace quorrin::QuestRewards {

/// 0 Common, 1 Rare, 2 Epic or 3 Legendary.
int getRarityTypeFromChest(DifficultyLevel difficulty);
std::string chestSprite(int kind);
std::string chestNameKey(int kind);
/// Gives the chest, and names it to the congratulations panel that the caller opens.
void presentChest(int kind);
/// Gives the chest of the task's difficulty, if it has one. Only the first BEGINNER task stays one; later ones turn
/// EASY.
void grantChest(QuestTask& task);

/// What one unit of a cash reward is worth: this share of the open production scene's idle cash or, in a city, the
/// whole continent's.
IdleNumber cashUnit(double shareOfScene);

} // namespace quorrin::QuestRewards
