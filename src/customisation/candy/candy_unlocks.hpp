#pragma once

#include "core/amounts/idle_number.hpp"
#include "customisation/candy/candy_variation.hpp"

/// What stands between the player and each choice of candy: quest stages, marks of production, and prices.
/// Both scenes of a letter share their terms.
namespace quorrin::CandyUnlocks {

/// In the slush scene, Glaze opens the first row of flavours and SecondTopping the second.
enum class Choice { BaseLayer2, Glaze, FirstTopping, BaseLayer3, SecondTopping, BaseLayer4, BaseLayer5, BaseLayer6 };

/// As the quest line shows it, from 1; 0 where the scene has no such lock.
int unlockStage(std::string_view sceneId, Choice choice);
/// `stageIndex` counts from 0.
bool isOpenAtStage(std::string_view sceneId, Choice choice, int stageIndex);
/// At the stage that the story of the scene's continent has reached.
bool isOpen(std::string_view sceneId, Choice choice);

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
/// Whether the open scene's production has reached the topping's mark; true for a topping with none.
bool hasReachedMarkOf(CandyVariation::Topping topping);

/// The price of cornflakes, chocolate drops or fruits; 0 for anything else.
IdleNumber getUnlockCost(std::string_view sceneId, CandyVariation::Topping topping);
/// In the open scene; true for a topping with no price.
bool isBought(CandyVariation::Topping topping);
/// Pays for the topping, or opens "NotEnoughCash". Says whether it is now owned. Nothing is saved.
bool unlockVariation(CandyVariation::Topping topping);

} // namespace quorrin::CandyUnlocks
