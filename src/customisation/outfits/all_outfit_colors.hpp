#pragma once

#include "customisation/outfits/rarity_type.hpp"
#include "platform/graphics/color.hpp"
#include "production/elements/idle_type.hpp"
#include "production_management/machine/scm_elements_for_outfits.hpp"

#include <array>
#include <optional>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

namespace quorrin {

struct Outfit;

/// The five primary and five secondary colours of each rarity. A primary colour boosts the element whose workers wear
/// it, a secondary colour a part of the super candy machine. Each colour is a light and a dark shade, and the palette
/// shows their mean.
///
/// Every table keeps its entries in the order of the palette, since slots are looked up by position: the first colour
/// unlocks at level 2 and the last, the glossy one, at level 6.
class AllOutfitColors {
public:
    static constexpr int slotCount = 5;

    /// A few entries in a fixed order.
    template <class Key, class Value>
    using Entries = std::array<std::pair<Key, Value>, slotCount>;
    /// A table as it is handed out: in its order, and empty where there is none.
    template <class Key, class Value>
    using OrderedMap = std::span<const std::pair<Key, Value>>;
    /// Each light shade with its dark one.
    using LightAndDark = Entries<Color, Color>;
    template <class Value>
    using ByName = Entries<std::string_view, Value>;
    using ByRarity = std::array<std::pair<RarityType, std::string_view>, 4>;

    static const LightAndDark CommonOutfitColorsPrimary, RareOutfitColorsPrimary, EpicOutfitColorsPrimary,
        LegendaryOutfitColorsPrimary;
    static const LightAndDark CommonOutfitColorsSecondary, RareOutfitColorsSecondary, EpicOutfitColorsSecondary,
        LegendaryOutfitColorsSecondary;
    /// What the palette shows for each name: the mean of its two shades.
    static const ByName<Color> CommonOutfitStartingColorsForColorPalettePrimary,
        RareOutfitStartingColorsForColorPalettePrimary, EpicOutfitStartingColorsForColorPalettePrimary,
        LegendaryOutfitStartingColorsForColorPalettePrimary;
    static const ByName<Color> CommonOutfitStartingColorsForColorPaletteSecondary,
        RareOutfitStartingColorsForColorPaletteSecondary, EpicOutfitStartingColorsForColorPaletteSecondary,
        LegendaryOutfitStartingColorsForColorPaletteSecondary;
    /// The stat that each primary colour boosts.
    static const ByName<IdleTypeIds> idleTypeForColorsCommonOutfits, idleTypeForColorsRareOutfits,
        idleTypeForColorsEpicOutfits, idleTypeForColorsLegendaryOutfits;
    /// The part of the machine that each secondary colour boosts.
    static const ByName<scmElementsForOutfits> scmElementColorsCommonOutfits, scmElementColorsRareOutfits,
        scmElementColorsEpicOutfits, scmElementColorsLegendaryOutfits;
    static const ByName<double> factorPrimaryColorsCommonOutfits, factorPrimaryColorsRareOutfits,
        factorPrimaryColorsEpicOutfits, factorPrimaryColorsLegendaryOutfits;
    static const ByName<double> factorSecondaryColorsCommonOutfits, factorSecondaryColorsRareOutfits,
        factorSecondaryColorsEpicOutfits, factorSecondaryColorsLegendaryOutfits;
    /// The glossy colours, the same in every rarity.
    static const ByRarity lastSecondaryColorForRarityType, lastPrimaryColorForRarityType;

    /// Empty for an unknown rarity.
    static OrderedMap<Color, Color> getLightAndDarkColorDicForOutfit(RarityType rarityType, bool chooseSecondaryColor);
    /// Light, then dark; empty if there is no such slot.
    static std::vector<Color> getLihtAndDarkColor(RarityType rarityType, int index, bool primary);
    /// What the palette shows for a slot.
    static Color calculateMixedColor(RarityType rarityType, int index, bool primary);
    static constexpr Color getMixOfTwoColors(Color colorLight, Color colorDark) {
        return {(colorLight.r + colorDark.r) * 0.5f, (colorLight.g + colorDark.g) * 0.5f,
                (colorLight.b + colorDark.b) * 0.5f};
    }
    /// The palette: names with the colours that it shows. Empty for an unknown rarity.
    static OrderedMap<std::string_view, Color> getColorsForOutfit(RarityType outfitRarity, bool secondaryColor);

    // For these an unknown rarity counts as Common.
    static OrderedMap<std::string_view, double> getFactorsForPrimaryColorsByRarity(RarityType rarityType);
    static OrderedMap<std::string_view, double> getFactorsForSecondaryColorsByRarity(RarityType rarityType);
    static OrderedMap<std::string_view, scmElementsForOutfits> getSCMForSecondaryColorsByRarity(RarityType rarityType);
    static OrderedMap<std::string_view, IdleTypeIds> getIdleTypeForColorsByRarity(RarityType rarityType);
    /// The names must be of the rarity's palette.
    static IdleTypeIds getIdleTypeForPrimaryOutfitColor(RarityType rarityType, std::string_view colorName);
    static scmElementsForOutfits getSCMElementForSecondaryOutfitColor(const Outfit& chosenOutfit);

    /// Where the name stands in the rarity's palette; nothing for "none" and any other name that it lacks.
    static std::optional<int> slotOf(RarityType rarityType, std::string_view name, bool secondaryColor);
    /// The value of a key, or nothing.
    template <class Key, class Value>
    static const Value* valueOf(OrderedMap<Key, Value> map, const std::type_identity_t<Key>& key) {
        for (const auto& [entryKey, value] : map)
            if (entryKey == key) return &value;
        return nullptr;
    }
    static std::string_view lastColorFor(const ByRarity& lastColors, RarityType rarityType);
};

} // namespace quorrin
