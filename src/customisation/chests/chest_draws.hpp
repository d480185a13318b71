#pragma once

#include "customisation/cards/ressource.hpp"

#include <vector>

/// What comes out of a chest. Nothing here touches the inventory.
namespace quorrin::ChestDraws {

using Rarity = Ressource::RarityType;

/// All cards of one chest, in the order in which they are revealed.
std::vector<Ressource> drawChest(Rarity chest);
/// Any card of this rarity, each as likely as the others.
Ressource drawCard(Rarity cardRarity);

/// The size of a Common to Legendary chest for a draw from 1 to 101; 0 for any other kind.
int getNumCardsNeeded4ChestOfRarity(Rarity chest, float draw);
/// The rarities that a chest is sure to hold.
std::vector<Rarity> getDefaultCardsForChestRarityType(Rarity chest);
/// The rarity of one of its other cards for a draw from 0 to 1001.
Rarity getRandomCardRarityType(Rarity chest, float draw);

} // namespace quorrin::ChestDraws
