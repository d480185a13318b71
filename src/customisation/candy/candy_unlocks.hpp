#pragma once

#include "core/amounts/idle_number.hpp"

#include <string_view>

/// What stands between the player and each choice of candy: quest stages, marks of production, and prices.
/// Both scenes of a letter share their terms.
namespace quorrin::CandyUnlocks {

/// In the slush scene, Glaze opens the first row of flavours and SecondTopping the second.
enum class Choice { BaseLayer2, Glaze, FirstTopping, BaseLayer3, SecondTopping, BaseLayer4, BaseLayer5, BaseLayer6 };

/// As the quest line shows it, from 1; 0 where the scene has no such lock.
int unlockStage(std::string_view sceneId, Choice choice);
/// `stageIndex` counts from 0.
bool isOpenAtStage(std::string_view sceneId, Choice choice, int stageIndex);

/// What opens the first toppings other than sugar pearls. Levels are the stored ones, from 0.
struct ProductionMarks {
    /// For chocolate flakes.
    int harbourLevel = 0;
    /// For nuts.
    int trainLevel = 0;
    /// For sprinkles: this floor, counted from 1, must have this level, or merely be unlocked if the level is 0.
    int floor = 1;
    int floorLevel = 0;
};
ProductionMarks productionMarks(std::string_view sceneId);

// The prices of cornflakes, chocolate drops and fruits.
IdleNumber getUnlockCostFor2ndVariation(std::string_view sceneId);
IdleNumber getUnlockCostForThirdVariation(std::string_view sceneId);
IdleNumber getUnlockCostFor4thVariation(std::string_view sceneId);

} // namespace quorrin::CandyUnlocks
