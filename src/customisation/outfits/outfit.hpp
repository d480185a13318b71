#pragma once

#include "customisation/cards/ressource.hpp"
#include "customisation/outfits/rarity_type.hpp"
#include "platform/graphics/color.hpp"
#include "production/elements/idle_type.hpp"

#include <memory>
#include <vector>

namespace quorrin {

/// One of the 18 outfits, with the level and the colours that the player has given it.
struct Outfit {
    static constexpr const char* noColor = "none";

    int id = 0;
    /// Also the key of its text and the id of its picture.
    std::string outfitName;
    int level = 1;
    /// The rarity's factor at level 1, for display only.
    double boostFactor = 1;
    std::vector<Ressource> ressourcesNeeded;
    IdleType oufitForType = IdleType::Floor;
    RarityType rarityType = RarityType::Common;
    /// Crafted.
    bool isUnlocked = false;
    /// Equipped.
    bool isActive = false;
    Color primaryColor = rgb(0x000000);
    Color secondaryColor = rgb(0x000000);
    bool primaryDefaultColorActive = true;
    bool secondaryDefaultColorActive = true;
    std::string primaryActiveColorPaletteName = noColor;
    std::string secondaryActiveColorPaletteName = noColor;
    float primarySliderValue = 0.5f;
    float secondarySliderValue = 0.5f;

    void describe(Fields& f);
};

using Outfits = std::vector<std::shared_ptr<Outfit>>;

} // namespace quorrin
