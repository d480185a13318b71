#pragma once

#include "customisation/outfits/rarity_type.hpp"
#include "platform/graphics/color.hpp"
#include "production/elements/idle_type.hpp"
#include "production_management/machine/scm_elements_for_outfits.hpp"

#include <span>
#include <vector>

namespace quorrin {

struct Outfit;

/// A dye: the two ends of its shade slider, and the factor of its boost.
struct OutfitColor {
    std::string_view name;
    Color light;
    Color dark;
    double factor;
};

/// The five primary and five secondary colours of each rarity. A primary colour boosts the element whose workers wear
/// it, a secondary colour a part of the super candy machine.
class AllOutfitColors {
public:
    using Palette = std::span<const OutfitColor>;

    static constexpr int slotCount = 5;
    /// The glossy last colour of every palette.
    static constexpr std::string_view lastPrimaryColor = "gold", lastSecondaryColor = "lightGold";

    /// In slot order. An unknown rarity has none.
    static Palette getColorsForOutfit(RarityType outfitRarity, bool secondaryColor);
    /// Null for "none" and for any other name that the palette lacks.
    static const OutfitColor* find(RarityType rarityType, std::string_view name, bool secondaryColor);

    /// Light, then dark; empty if there is no such slot.
    static std::vector<Color> getLihtAndDarkColor(RarityType rarityType, int index, bool primary);
    /// What the palette shows for a slot.
    static Color calculateMixedColor(RarityType rarityType, int index, bool primary);
    static Color getMixOfTwoColors(Color colorLight, Color colorDark);

    // For these an unknown rarity counts as Common.
    static Palette getFactorsForPrimaryColorsByRarity(RarityType rarityType);
    static Palette getFactorsForSecondaryColorsByRarity(RarityType rarityType);
    static IdleTypeIds getIdleTypeForPrimaryOutfitColor(RarityType rarityType, std::string_view colorName);
    static scmElementsForOutfits getSCMElementForSecondaryOutfitColor(const Outfit& chosenOutfit);
};

} // namespace quorrin
