#pragma once

#include "customisation/outfits/outfit.hpp"

#include <span>

/// What is fixed about the 18 outfits: who wears them, what they are made of, and what their levels cost and give.
namespace quorrin::OutfitCatalogue {

struct Entry {
    int id;
    std::string_view name;
    IdleType kind;
    RarityType rarity;
    /// Fabric, button, primary dye, secondary dye.
    std::array<Ressource::Material, 4> materials;
};

/// In id order.
std::span<const Entry> entries();
const Entry* find(std::string_view name);
/// The six outfits of the floors, the train or the harbour, in id order.
std::vector<const Entry*> ofKind(IdleType kind);

/// The production factor by level - 1. Like the next, it is empty for an unknown rarity.
std::span<const float> levelFactors(RarityType rarity);
/// The cards of each material by the level that they lead on from; entry 0 crafts the outfit.
std::span<const int> cardCosts(RarityType rarity);
int topLevel(RarityType rarity);

/// A saved list made sound: every outfit exactly once, with values that the tables know. Those that it lacks, such as
/// the seasonal ones in an older file, are appended new.
Outfits completed(const Outfits& saved);

} // namespace quorrin::OutfitCatalogue
