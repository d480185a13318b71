#include "customisation/outfits/all_outfit_colors.hpp"

#include "core/logging/orvel_logger.hpp"
#include "customisation/outfits/outfit.hpp"

#include <algorithm>

namespace quorrin {
namespace {

constexpr OutfitColor primaryColors[][AllOutfitColors::slotCount] = {
    // Common
    {
        {"blue", {0.498f, 0.7333f, 1}, {0.16078f, 0.2549f, 0.3608f}, 1.1},
        {"green", {0.6235f, 1, 0.4314f}, {0.1529f, 0.2471f, 0.102f}, 1.15},
        {"orange", {1, 0.545f, 0.1569f}, {0.3608f, 0.1843f, 0.039f}, 1.2},
        {"pink", {0.9686f, 0.6275f, 1}, {0.3333f, 0.2196f, 0.341f}, 1.25},
        {"gold", {1, 0.88627f, 0.51765f}, {0.61568f, 0.1843f, 0}, 1.3},
    },
    // Rare
    {
        {"blue", {0.4745f, 0.702f, 1}, {0.2157f, 0.3569f, 0.5412f}, 1.2},
        {"purple", {0.8549f, 0.5529f, 1}, {0.271f, 0.1569f, 0.322f}, 1.3},
        {"green", {0.6117f, 1, 0.4667f}, {0.1451f, 0.2471f, 0.1059f}, 1.4},
        {"orange", {1, 0.5373f, 0.1647f}, {0.2941f, 0.1451f, 0.0275f}, 1.5},
        {"gold", {1, 0.88627f, 0.51765f}, {0.61568f, 0.1843f, 0}, 1.6},
    },
    // Epic
    {
        {"red", {1, 0.2824f, 0.184f}, {0.3529f, 0.0867f, 0.0549f}, 1.3},
        {"yellow", {1, 0.9294f, 0.1843f}, {0.341f, 0.31765f, 0.0588f}, 1.45},
        {"green", {0.306f, 1, 0.6f}, {0.0706f, 0.302f, 0.1686f}, 1.6},
        {"pink", {1, 0.533f, 0.7608f}, {0.3333f, 0.1765f, 0.251f}, 1.75},
        {"gold", {1, 0.88627f, 0.51765f}, {0.61568f, 0.1843f, 0}, 1.9},
    },
    // Legendary
    {
        {"blue", {0.2235f, 0.733f, 1}, {0.047f, 0.204f, 0.2863f}, 1.4},
        {"yellow", {1, 0.7686f, 0.1098f}, {0.30196f, 0.2314f, 0.0196f}, 3},
        {"red", {1, 0.247f, 0.21568f}, {0.3216f, 0.06667f, 0.0588f}, 5},
        {"pink", {1, 0.533f, 0.9294f}, {0.3216f, 0.1529f, 0.298f}, 1.9},
        {"gold", {1, 0.88627f, 0.51765f}, {0.61568f, 0.1843f, 0}, 101},
    },
};

constexpr OutfitColor secondaryColors[][AllOutfitColors::slotCount] = {
    // Common
    {
        {"brown", {1, 0.6863f, 0.1765f}, {0.3529f, 0.23529f, 0.05098f}, 1.125},
        {"blue", {0.48627f, 0.8275f, 1}, {0.12549f, 0.239f, 0.2941f}, 1.175},
        {"yellow", {0.984f, 1, 0.3843f}, {0.2824f, 0.2824f, 0.106f}, 1.225},
        {"turquoise", {0.52549f, 1, 0.961f}, {0.1686f, 0.341f, 0.3254f}, 1.275},
        {"lightGold", {1, 0.9843f, 0.5451f}, {0.42745f, 0.1725f, 0}, 1.325},
    },
    // Rare
    {
        {"green", {0.5294f, 1, 0.5255f}, {0.1529f, 0.3019f, 0.1529f}, 1.25},
        {"yellow", {1, 0.8392f, 0.48627f}, {0.3528f, 0.294f, 0.17647f}, 1.35},
        {"red", {1, 0.2039f, 0.4471f}, {0.2745f, 0.05098f, 0.1216f}, 1.45},
        {"blue", {0.3725f, 0.84313f, 1}, {0.0784f, 0.2118f, 0.2545f}, 1.55},
        {"lightGold", {1, 0.9843f, 0.5451f}, {0.42745f, 0.1725f, 0}, 1.65},
    },
    // Epic
    {
        {"blue", {0.3451f, 0.62745f, 1}, {0.07451f, 0.1647f, 0.28627f}, 1.35},
        {"pink", {1, 0.3451f, 0.5647f}, {0.27451f, 0.0941f, 0.1529f}, 1.5},
        {"orange", {1, 0.58f, 0.3176f}, {0.2941f, 0.1647f, 0.08627f}, 1.65},
        {"green", {0.4941f, 1, 0.6588f}, {0.15294f, 0.341f, 0.2157f}, 1.8},
        {"lightGold", {1, 0.9843f, 0.5451f}, {0.42745f, 0.1725f, 0}, 2},
    },
    // Legendary
    {
        {"orange", {1, 0.3686f, 0.15686f}, {0.2392f, 0.0823f, 0.0314f}, 1.5},
        {"turquoise", {0, 1, 1}, {0, 0.1529f, 0.1725f}, 4},
        {"green", {0.34f, 1, 0.2784f}, {0.1098f, 0.3216f, 0.08627f}, 6},
        {"blue", {0.333f, 0.4353f, 1}, {0.1058f, 0.145098f, 0.3529f}, 11},
        {"lightGold", {1, 0.9843f, 0.5451f}, {0.42745f, 0.1725f, 0}, 101},
    },
};

// What a colour boosts depends only on its slot.
constexpr IdleTypeIds statOfSlot[] = {IdleTypeIds::MOVE_TIME, IdleTypeIds::LOAD_SPEED, IdleTypeIds::CAPACITY,
                                      IdleTypeIds::LEVEL_UP_COST, IdleTypeIds::AMOUNT_MONEY_MOVERS};
constexpr scmElementsForOutfits elementOfSlot[] = {scmElementsForOutfits::FACTORY, scmElementsForOutfits::CHIMNEY,
                                                   scmElementsForOutfits::PUMP, scmElementsForOutfits::ASSEMBLY_LINE,
                                                   scmElementsForOutfits::ALL_ELEMENTS};

AllOutfitColors::Palette paletteOf(RarityType rarity, bool secondary) {
    if (!isKnown(rarity)) return {};
    return (secondary ? secondaryColors : primaryColors)[static_cast<int>(rarity)];
}

AllOutfitColors::Palette paletteOrNone(RarityType rarity, bool secondary, const char* complaint) {
    if (!isKnown(rarity)) OrvelLogger::Error(complaint + nameOf(rarity));
    return paletteOf(rarity, secondary);
}

AllOutfitColors::Palette paletteOrCommon(RarityType rarity, bool secondary, const char* complaint) {
    const AllOutfitColors::Palette palette = paletteOrNone(rarity, secondary, complaint);
    return palette.empty() ? paletteOf(RarityType::Common, secondary) : palette;
}

std::size_t slotOrFirst(AllOutfitColors::Palette palette, std::string_view name) {
    const auto found = std::ranges::find(palette, name, &OutfitColor::name);
    return found == palette.end() ? 0 : found - palette.begin();
}

constexpr const char* noFactors = "Didnt found factor dic for rarityType = ";

} // namespace

AllOutfitColors::Palette AllOutfitColors::getColorsForOutfit(RarityType outfitRarity, bool secondaryColor) {
    return paletteOrNone(outfitRarity, secondaryColor, "No colour found for rarityType = ");
}

const OutfitColor* AllOutfitColors::find(RarityType rarityType, std::string_view name, bool secondaryColor) {
    for (const OutfitColor& color : paletteOf(rarityType, secondaryColor))
        if (color.name == name) return &color;
    return nullptr;
}

std::vector<Color> AllOutfitColors::getLihtAndDarkColor(RarityType rarityType, int index, bool primary) {
    const Palette palette = paletteOrNone(rarityType, !primary, "Didnt fount outfit with rarity ");
    if (index < 0 || index >= std::ssize(palette)) return {};
    return {palette[index].light, palette[index].dark};
}

Color AllOutfitColors::calculateMixedColor(RarityType rarityType, int index, bool primary) {
    const std::vector<Color> pair = getLihtAndDarkColor(rarityType, index, primary);
    return pair.empty() ? rgb(0x000000) : getMixOfTwoColors(pair[0], pair[1]);
}

Color AllOutfitColors::getMixOfTwoColors(Color colorLight, Color colorDark) {
    return {(colorLight.r + colorDark.r) * 0.5f, (colorLight.g + colorDark.g) * 0.5f,
            (colorLight.b + colorDark.b) * 0.5f};
}

AllOutfitColors::Palette AllOutfitColors::getFactorsForPrimaryColorsByRarity(RarityType rarityType) {
    return paletteOrCommon(rarityType, false, noFactors);
}

AllOutfitColors::Palette AllOutfitColors::getFactorsForSecondaryColorsByRarity(RarityType rarityType) {
    return paletteOrCommon(rarityType, true, noFactors);
}

IdleTypeIds AllOutfitColors::getIdleTypeForPrimaryOutfitColor(RarityType rarityType, std::string_view colorName) {
    const Palette palette = paletteOrCommon(rarityType, false, "Didnt found idletype id dictionary for rarity type = ");
    return statOfSlot[slotOrFirst(palette, colorName)];
}

scmElementsForOutfits AllOutfitColors::getSCMElementForSecondaryOutfitColor(const Outfit& chosenOutfit) {
    const Palette palette =
        paletteOrCommon(chosenOutfit.rarityType, true, "Didnt found scmElement dictionary for rarity type = ");
    return elementOfSlot[slotOrFirst(palette, chosenOutfit.secondaryActiveColorPaletteName)];
}

} // namespace quorrin
