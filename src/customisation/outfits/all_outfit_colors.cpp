/*
 * Turns two hand-written lists of dyes, five for each rarity, into the tables that the rest of the
 * game looks up: shades, palettes, boosts and factors. The tables are built at compile time by
 * helpers that keep the dyes' order, so a slot number means the same dye in all tables of one
 * rarity and list. The public getters pick a table by rarity through arrays of pointers. For an
 * unknown rarity the colour getters return nothing, while those for boosts and factors log it and
 * fall back to Common. To change a dye, edit the lists, not the tables.
 */
#include "customisation/outfits/all_outfit_colors.hpp"

#include "core/logging/orvel_logger.hpp"
#include "customisation/outfits/outfit.hpp"

namespace quorrin {
namespace {

using Colors = AllOutfitColors;
template <class Value>
using ByName = Colors::ByName<Value>;

/// A colour as the tables below list it.
struct Dye {
    // Has to be unique within its five, as lookups by name stop at the first match. Other rarities
    // may reuse it with different shades.
    std::string_view name;
    // Also serves as the key of the shade tables.
    Color light;
    Color dark;
    // Ends up in the factor tables only and plays no part in the colours.
    double factor;
};

using DyeList = Dye[Colors::slotCount];

// The rows go by rarity in the order of common, rare, epic and legendary below. The order within a
// row matters as well, since the slot decides the boost: "green" stands second for Common and gets
// LOAD_SPEED, but third for Rare and gets CAPACITY. The last dye of each row must keep the name
// listed in lastPrimaryColorForRarityType.
constexpr DyeList primaryDyes[] = {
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

// Laid out like the primary dyes, but here the slot selects an entry of elementOfSlot. The last
// name of each row must agree with lastSecondaryColorForRarityType.
constexpr DyeList secondaryDyes[] = {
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
// Applied to the secondary dyes, while statOfSlot goes with the primary ones. "lightGold" is last
// in each row and therefore gets ALL_ELEMENTS. Both arrays need exactly one entry a slot, or
// bySlot will not accept them.
constexpr scmElementsForOutfits elementOfSlot[] = {scmElementsForOutfits::FACTORY, scmElementsForOutfits::CHIMNEY,
                                                   scmElementsForOutfits::PUMP, scmElementsForOutfits::ASSEMBLY_LINE,
                                                   scmElementsForOutfits::ALL_ELEMENTS};

/// One table entry a slot, keyed by what `keyOf` takes from the dye and filled with what `valueOf` takes.
template <class Key, class Value>
constexpr Colors::Entries<Key, Value> perSlot(const DyeList& dyes, auto keyOf, auto valueOf) {
    // Filled in the order of the dyes, so that the position in the result is still the slot. The
    // two functions differ in that `valueOf` is also given the slot, which bySlot needs.
    Colors::Entries<Key, Value> table;
    for (int slot = 0; slot < Colors::slotCount; ++slot)
        table[slot] = {keyOf(dyes[slot]), valueOf(dyes[slot], slot)};
    return table;
}

// The key of all the tables that are looked up by name. The view stays valid because the names are
// literals.
constexpr std::string_view dyeName(const Dye& dye) {
    return dye.name;
}

// Pairs each light shade with its dark one, the light being the key. There are no names in this
// table; callers reach a pair by its position.
constexpr Colors::LightAndDark shadesOf(const DyeList& dyes) {
    return perSlot<Color, Color>(
        dyes, [](const Dye& dye) { return dye.light; }, [](const Dye& dye, int) { return dye.dark; });
}

/// The mean of the very shades that `shadesOf` gives, so that the palette cannot disagree with them.
constexpr ByName<Color> paletteOf(const DyeList& dyes) {
    // For the Legendary "turquoise" the mean of (0, 1, 1) and (0, .1529, .1725) is about (0, .576,
    // .586).
    return perSlot<std::string_view, Color>(
        dyes, dyeName, [](const Dye& dye, int) { return Colors::getMixOfTwoColors(dye.light, dye.dark); });
}

// Takes only the names from the dyes; the values come from the array by position. With statOfSlot,
// Common "orange" in slot 2 gets CAPACITY, whereas Rare "orange" in slot 3 gets LEVEL_UP_COST.
template <class Value>
constexpr ByName<Value> bySlot(const DyeList& dyes, const Value (&values)[Colors::slotCount]) {
    return perSlot<std::string_view, Value>(dyes, dyeName, [&values](const Dye&, int slot) { return values[slot]; });
}

// Keeps the factors next to the shades in the lists, so a new dye cannot be added without its name
// and colours.
constexpr ByName<double> factorsOf(const DyeList& dyes) {
    return perSlot<std::string_view, double>(dyes, dyeName, [](const Dye& dye, int) { return dye.factor; });
}

// Rows of the dye lists. They have to agree with the numeric values of RarityType, because
// ofRarity and slotOf index by casting the rarity.
constexpr int common = 0, rare = 1, epic = 2, legendary = 3;

} // namespace

// The tables from here on are constinit, so they are filled before any code runs, and other static
// objects may read them while being constructed.
constinit const Colors::LightAndDark Colors::CommonOutfitColorsPrimary = shadesOf(primaryDyes[common]);
constinit const Colors::LightAndDark Colors::RareOutfitColorsPrimary = shadesOf(primaryDyes[rare]);
constinit const Colors::LightAndDark Colors::EpicOutfitColorsPrimary = shadesOf(primaryDyes[epic]);
constinit const Colors::LightAndDark Colors::LegendaryOutfitColorsPrimary = shadesOf(primaryDyes[legendary]);
// The same shades for the second colour, taken from the other list.
constinit const Colors::LightAndDark Colors::CommonOutfitColorsSecondary = shadesOf(secondaryDyes[common]);
constinit const Colors::LightAndDark Colors::RareOutfitColorsSecondary = shadesOf(secondaryDyes[rare]);
constinit const Colors::LightAndDark Colors::EpicOutfitColorsSecondary = shadesOf(secondaryDyes[epic]);
constinit const Colors::LightAndDark Colors::LegendaryOutfitColorsSecondary = shadesOf(secondaryDyes[legendary]);

// The mixed colours under their names, in the same slots as the shades above, so a slot found here
// by slotOf also fits getLihtAndDarkColor.
constinit const ByName<Color> Colors::CommonOutfitStartingColorsForColorPalettePrimary = paletteOf(primaryDyes[common]);
constinit const ByName<Color> Colors::RareOutfitStartingColorsForColorPalettePrimary = paletteOf(primaryDyes[rare]);
constinit const ByName<Color> Colors::EpicOutfitStartingColorsForColorPalettePrimary = paletteOf(primaryDyes[epic]);
constinit const ByName<Color> Colors::LegendaryOutfitStartingColorsForColorPalettePrimary =
    paletteOf(primaryDyes[legendary]);
// A name can stand in both palettes of a rarity with different colours, as "blue" does for Common,
// so callers must say which palette they mean.
constinit const ByName<Color> Colors::CommonOutfitStartingColorsForColorPaletteSecondary =
    paletteOf(secondaryDyes[common]);
constinit const ByName<Color> Colors::RareOutfitStartingColorsForColorPaletteSecondary = paletteOf(secondaryDyes[rare]);
constinit const ByName<Color> Colors::EpicOutfitStartingColorsForColorPaletteSecondary = paletteOf(secondaryDyes[epic]);
constinit const ByName<Color> Colors::LegendaryOutfitStartingColorsForColorPaletteSecondary =
    paletteOf(secondaryDyes[legendary]);

// Which stat a primary colour boosts. The four differ only in their keys, as the values are
// statOfSlot each time.
constinit const ByName<IdleTypeIds> Colors::idleTypeForColorsCommonOutfits = bySlot(primaryDyes[common], statOfSlot);
constinit const ByName<IdleTypeIds> Colors::idleTypeForColorsRareOutfits = bySlot(primaryDyes[rare], statOfSlot);
constinit const ByName<IdleTypeIds> Colors::idleTypeForColorsEpicOutfits = bySlot(primaryDyes[epic], statOfSlot);
constinit const ByName<IdleTypeIds> Colors::idleTypeForColorsLegendaryOutfits =
    bySlot(primaryDyes[legendary], statOfSlot);

// Which element a secondary colour applies to, with values from elementOfSlot. The keys must come
// from the secondary dyes, or lookups by an outfit's secondary colour would miss.
constinit const ByName<scmElementsForOutfits> Colors::scmElementColorsCommonOutfits =
    bySlot(secondaryDyes[common], elementOfSlot);
constinit const ByName<scmElementsForOutfits> Colors::scmElementColorsRareOutfits =
    bySlot(secondaryDyes[rare], elementOfSlot);
constinit const ByName<scmElementsForOutfits> Colors::scmElementColorsEpicOutfits =
    bySlot(secondaryDyes[epic], elementOfSlot);
constinit const ByName<scmElementsForOutfits> Colors::scmElementColorsLegendaryOutfits =
    bySlot(secondaryDyes[legendary], elementOfSlot);

// How strong the boost of a primary colour is; the stat it goes to is under the same name in the
// idleTypeForColors tables.
constinit const ByName<double> Colors::factorPrimaryColorsCommonOutfits = factorsOf(primaryDyes[common]);
constinit const ByName<double> Colors::factorPrimaryColorsRareOutfits = factorsOf(primaryDyes[rare]);
constinit const ByName<double> Colors::factorPrimaryColorsEpicOutfits = factorsOf(primaryDyes[epic]);
constinit const ByName<double> Colors::factorPrimaryColorsLegendaryOutfits = factorsOf(primaryDyes[legendary]);
// The secondary counterpart, to be read together with the scmElementColors tables.
constinit const ByName<double> Colors::factorSecondaryColorsCommonOutfits = factorsOf(secondaryDyes[common]);
constinit const ByName<double> Colors::factorSecondaryColorsRareOutfits = factorsOf(secondaryDyes[rare]);
constinit const ByName<double> Colors::factorSecondaryColorsEpicOutfits = factorsOf(secondaryDyes[epic]);
constinit const ByName<double> Colors::factorSecondaryColorsLegendaryOutfits = factorsOf(secondaryDyes[legendary]);

// Written out by hand and not derived, so these names must change along with the last slot of
// secondaryDyes.
constinit const Colors::ByRarity Colors::lastSecondaryColorForRarityType = {{{RarityType::Common, "lightGold"},
                                                                             {RarityType::Rare, "lightGold"},
                                                                             {RarityType::Epic, "lightGold"},
                                                                             {RarityType::Legendary, "lightGold"}}};
// Likewise tied to the last slot of primaryDyes.
constinit const Colors::ByRarity Colors::lastPrimaryColorForRarityType = {{{RarityType::Common, "gold"},
                                                                           {RarityType::Rare, "gold"},
                                                                           {RarityType::Epic, "gold"},
                                                                           {RarityType::Legendary, "gold"}}};

namespace {

/// One table of each rarity, from Common to Legendary.
template <class Table>
using PerRarity = std::array<const Table*, 4>;

// These arrays hold addresses, not copies, so a getter hands out the public table itself. The
// order must be that of RarityType, as for the rows of the dye lists.
constexpr PerRarity<Colors::LightAndDark> primaryShades = {
    &Colors::CommonOutfitColorsPrimary, &Colors::RareOutfitColorsPrimary, &Colors::EpicOutfitColorsPrimary,
    &Colors::LegendaryOutfitColorsPrimary};
constexpr PerRarity<Colors::LightAndDark> secondaryShades = {
    &Colors::CommonOutfitColorsSecondary, &Colors::RareOutfitColorsSecondary, &Colors::EpicOutfitColorsSecondary,
    &Colors::LegendaryOutfitColorsSecondary};
// slotOf reads this array and the next directly, without going through ofRarity.
constexpr PerRarity<ByName<Color>> primaryPalettes = {&Colors::CommonOutfitStartingColorsForColorPalettePrimary,
                                                      &Colors::RareOutfitStartingColorsForColorPalettePrimary,
                                                      &Colors::EpicOutfitStartingColorsForColorPalettePrimary,
                                                      &Colors::LegendaryOutfitStartingColorsForColorPalettePrimary};
constexpr PerRarity<ByName<Color>> secondaryPalettes = {&Colors::CommonOutfitStartingColorsForColorPaletteSecondary,
                                                        &Colors::RareOutfitStartingColorsForColorPaletteSecondary,
                                                        &Colors::EpicOutfitStartingColorsForColorPaletteSecondary,
                                                        &Colors::LegendaryOutfitStartingColorsForColorPaletteSecondary};
// Belongs to the primary colours; there is no such table for the secondary ones.
constexpr PerRarity<ByName<IdleTypeIds>> statTables = {
    &Colors::idleTypeForColorsCommonOutfits, &Colors::idleTypeForColorsRareOutfits,
    &Colors::idleTypeForColorsEpicOutfits, &Colors::idleTypeForColorsLegendaryOutfits};
// Belongs to the secondary colours, whose names are its keys.
constexpr PerRarity<ByName<scmElementsForOutfits>> elementTables = {
    &Colors::scmElementColorsCommonOutfits, &Colors::scmElementColorsRareOutfits, &Colors::scmElementColorsEpicOutfits,
    &Colors::scmElementColorsLegendaryOutfits};
// Kept apart from the secondary factors because a name such as "blue" can have a different factor
// in each list: 1.1 and 1.175 for Common.
constexpr PerRarity<ByName<double>> primaryFactors = {
    &Colors::factorPrimaryColorsCommonOutfits, &Colors::factorPrimaryColorsRareOutfits,
    &Colors::factorPrimaryColorsEpicOutfits, &Colors::factorPrimaryColorsLegendaryOutfits};
constexpr PerRarity<ByName<double>> secondaryFactors = {
    &Colors::factorSecondaryColorsCommonOutfits, &Colors::factorSecondaryColorsRareOutfits,
    &Colors::factorSecondaryColorsEpicOutfits, &Colors::factorSecondaryColorsLegendaryOutfits};

/// Empty, with the complaint in the log, for an unknown rarity.
template <class Table>
std::span<const typename Table::value_type> ofRarity(const PerRarity<Table>& tables, RarityType rarity,
                                                     const char* complaint) {
    // The check must come before the cast, since an unknown rarity would index outside the four
    // tables. The span refers to a static table and so stays valid for the whole run.
    if (isKnown(rarity)) return *tables[static_cast<int>(rarity)];
    OrvelLogger::Error(complaint + nameOf(rarity));
    return {};
}

template <class Table>
std::span<const typename Table::value_type> ofRarityOrCommon(const PerRarity<Table>& tables, RarityType rarity,
                                                             const char* complaint) {
    // Only an unknown rarity gives an empty span, since each table has slotCount entries. The
    // complaint is logged even though the caller gets a usable table.
    const auto table = ofRarity(tables, rarity, complaint);
    return table.empty() ? *tables[common] : table;
}

/// The callers pass names of the palette only; anything else gets the first slot's value.
template <class Value>
Value lookUp(Colors::OrderedMap<std::string_view, Value> table, std::string_view name) {
    // A null pointer means that the name is not in the table. Taking the front needs a table that
    // is not empty, which the callers ensure by way of ofRarityOrCommon.
    const Value* value = Colors::valueOf(table, name);
    return value ? *value : table.front().second;
}

// Shared by the getters for primary factors, secondary factors and elements, so a log line with it
// may come from any of them.
constexpr const char* noFactors = "Didnt found factor dic for rarityType = ";

} // namespace

Colors::OrderedMap<Color, Color> Colors::getLightAndDarkColorDicForOutfit(RarityType rarityType,
                                                                          bool chooseSecondaryColor) {
    // Does not fall back to Common, so callers must be ready for an empty span.
    return ofRarity(chooseSecondaryColor ? secondaryShades : primaryShades, rarityType,
                    "Didnt fount outfit with rarity ");
}

// Gives the light shade first and the dark one second, or nothing if there is no such slot.
std::vector<Color> Colors::getLihtAndDarkColor(RarityType rarityType, int index, bool primary) {
    // The flag is turned round: this method asks for primary, the one called for secondary.
    const auto shades = getLightAndDarkColorDicForOutfit(rarityType, !primary);
    // An unknown rarity yields a span of size 0, so this test turns down any index for it as well.
    if (index < 0 || index >= std::ssize(shades)) return {};
    return {shades[index].first, shades[index].second};
}

Color Colors::calculateMixedColor(RarityType rarityType, int index, bool primary) {
    const std::vector<Color> pair = getLihtAndDarkColor(rarityType, index, primary);
    // Black stands for a missing pair. Otherwise the result equals the palette's colour in that
    // slot: for Common primary slot 0, the mean of (.498, .7333, 1) and (.16078, .2549, .3608) is
    // about (.329, .494, .680).
    return pair.empty() ? rgb(0x000000) : getMixOfTwoColors(pair[0], pair[1]);
}

// The names and mixed colours in slot order. An unknown rarity gives an empty span, not Common's
// palette.
Colors::OrderedMap<std::string_view, Color> Colors::getColorsForOutfit(RarityType outfitRarity, bool secondaryColor) {
    return ofRarity(secondaryColor ? secondaryPalettes : primaryPalettes, outfitRarity,
                    "No colour found for rarityType = ");
}

Colors::OrderedMap<std::string_view, double> Colors::getFactorsForPrimaryColorsByRarity(RarityType rarityType) {
    // With the fallback, an unknown rarity gets Common's factors, from 1.1 for "blue" to 1.3 for
    // "gold".
    return ofRarityOrCommon(primaryFactors, rarityType, noFactors);
}

Colors::OrderedMap<std::string_view, double> Colors::getFactorsForSecondaryColorsByRarity(RarityType rarityType) {
    return ofRarityOrCommon(secondaryFactors, rarityType, noFactors);
}

Colors::OrderedMap<std::string_view, scmElementsForOutfits>
Colors::getSCMForSecondaryColorsByRarity(RarityType rarityType) {
    // The keys are secondary colour names; a primary one may be missing or stand in another slot.
    return ofRarityOrCommon(elementTables, rarityType, noFactors);
}

Colors::OrderedMap<std::string_view, IdleTypeIds> Colors::getIdleTypeForColorsByRarity(RarityType rarityType) {
    // The keys are primary colour names.
    return ofRarityOrCommon(statTables, rarityType, "Didnt found idletype id dictionary for rarity type = ");
}

// Legendary "red" is in slot 2 and gives CAPACITY. A name outside the palette gives MOVE_TIME, the
// stat of slot 0.
IdleTypeIds Colors::getIdleTypeForPrimaryOutfitColor(RarityType rarityType, std::string_view colorName) {
    return lookUp(getIdleTypeForColorsByRarity(rarityType), colorName);
}

scmElementsForOutfits Colors::getSCMElementForSecondaryOutfitColor(const Outfit& chosenOutfit) {
    // Fetches the table itself and not through getSCMForSecondaryColorsByRarity, so that the log
    // gets a complaint of its own.
    const auto elements = ofRarityOrCommon(elementTables, chosenOutfit.rarityType,
                                           "Didnt found scmElement dictionary for rarity type = ");
    // If the outfit's name is not in the table, the result is FACTORY, the element of slot 0.
    return lookUp(elements, chosenOutfit.secondaryActiveColorPaletteName);
}

// The way back from a name to its position, with no result for an unknown rarity or name. Slot 0
// is a valid answer, so failure needs the empty optional. Epic "green" is slot 2 among the primary
// colours but slot 3 among the secondary.
std::optional<int> Colors::slotOf(RarityType rarityType, std::string_view name, bool secondaryColor) {
    // Unlike ofRarity, this turns an unknown rarity away without logging it.
    if (!isKnown(rarityType)) return std::nullopt;
    const ByName<Color>& palette =
        *(secondaryColor ? secondaryPalettes : primaryPalettes)[static_cast<int>(rarityType)];
    for (int slot = 0; slot < slotCount; ++slot)
        if (palette[slot].first == name) return slot;
    return std::nullopt;
}

std::string_view Colors::lastColorFor(const ByRarity& lastColors, RarityType rarityType) {
    // The array is wrapped as an OrderedMap because valueOf takes that type; nothing is copied.
    // The pointer leads into the caller's table.
    const std::string_view* name = valueOf(OrderedMap<RarityType, std::string_view>(lastColors), rarityType);
    // A rarity without an entry gives an empty name, which callers can test for.
    return name ? *name : std::string_view{};
}

} // namespace quorrin
