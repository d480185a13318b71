/*
 * Holds the fixed tables of the outfits and fits saved outfits to them. The lookups hand out
 * pointers and spans into constant tables, so their results stay valid for the whole run and
 * nobody has to free them. The restoring of a saved list matches by name, overwrites what the
 * player cannot change, resets colours that the rarity's palette lacks and then adds the missing
 * outfits. The top level of a rarity follows from the lengths of its two tables, so lengthening or
 * shortening one can move the level cap.
 */
#include "customisation/outfits/outfit_catalogue.hpp"

#include "customisation/outfits/all_outfit_colors.hpp"

#include <algorithm>

namespace quorrin::OutfitCatalogue {
namespace {

using enum Ressource::Material;

// The order counts: entries() and ofKind() pass it on, and the first outfit of a kind is the
// manager's fallback. Names and ids must stay unique, since find() stops at the first match and
// holds() compares ids alone.
constexpr Entry catalogue[] = {
    {1, "CommonWorker", IdleType::Floor, RarityType::Common, {Hemp, LeatherButton, BeetrootPowder, ElderberryJuice}},
    {2, "Miner", IdleType::Floor, RarityType::Common, {Wool, WoodenButton, CarrotPowder, SpinachLeaves}},
    {3, "Builder", IdleType::Floor, RarityType::Rare, {Cotton, BronzeButton, BeetrootPowder, Coal}},
    {4, "CaveExplorer", IdleType::Floor, RarityType::Epic, {Cashmere, SilverButton, BeetrootPowder, StingingNettle}},
    {5,
     "CaptainGoldTooth",
     IdleType::Floor,
     RarityType::Legendary,
     {Cashmere, GoldButton, CarrotPowder, StingingNettle}},
    {6, "StationWorker", IdleType::Car, RarityType::Common, {Wool, WoodenButton, BeetrootPowder, ElderberryJuice}},
    {7, "TrainWorker", IdleType::Car, RarityType::Common, {Hemp, LeatherButton, CarrotPowder, SpinachLeaves}},
    {8, "Conductor", IdleType::Car, RarityType::Rare, {Cotton, BronzeButton, CoffeeBeans, SpinachLeaves}},
    {9, "TrainDriver", IdleType::Car, RarityType::Epic, {Linen, SilverButton, CarrotPowder, Saffron}},
    {10, "CaptainPegLeg", IdleType::Car, RarityType::Legendary, {Hemp, GoldButton, IndigoPlant, Coal}},
    {11, "CabinBoy", IdleType::Base, RarityType::Common, {Wool, LeatherButton, BeetrootPowder, SpinachLeaves}},
    {12, "Sailor", IdleType::Base, RarityType::Common, {Hemp, WoodenButton, CarrotPowder, ElderberryJuice}},
    {13, "ShipsOfficer", IdleType::Base, RarityType::Rare, {Linen, WoodenButton, CoffeeBeans, Coal}},
    {14, "Captain", IdleType::Base, RarityType::Epic, {Wool, BronzeButton, IndigoPlant, Saffron}},
    {15, "CaptainGlassEye", IdleType::Base, RarityType::Legendary, {Silk, SilverButton, BeetrootPowder, Coal}},
    {16, "Santa", IdleType::Floor, RarityType::Legendary, {Silk, BronzeButton, IndigoPlant, ElderberryJuice}},
    {17, "Reindeer", IdleType::Base, RarityType::Legendary, {Cashmere, GoldButton, CoffeeBeans, SpinachLeaves}},
    {18, "Nutcracker", IdleType::Car, RarityType::Legendary, {Silk, BronzeButton, CarrotPowder, Saffron}},
};

// Indexed by the numeric value of the rarity, so the order must follow that of the enum. Each
// value repeats the first entry of the rarity's level table below.
constexpr double startFactors[] = {1.1, 1.5, 2.1, 3.5};

// Entry 0 belongs to level 1. The repeated values at the end are real levels that bring no further
// gain, and they count towards topLevel().
constexpr float getFactor4Common[] = {1.1f, 1.5f, 1.8f, 2, 2.3f, 2.8f, 3.5f, 4, 4.5f, 5, 5, 5, 5, 5, 5};
constexpr float getFactor4Rare[] = {1.5f, 2.2f, 2.6f, 2.9f, 3.3f, 3.8f, 4.5f, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5};
constexpr float getFactor4Epic[] = {2.1f, 3, 3.5f, 7, 10, 15, 21, 30, 40, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50};
constexpr float getFactor4Legendary[] = {3.5f, 5, 10, 25, 100, 200, 500, 500, 500, 500, 500, 500, 500, 500, 500};

// Entry 0 is the price of crafting, entry 1 leads from level 1 to 2. The list may be longer than
// the factors; entries from the top level on are then never needed for a step.
constexpr int neededRessources4Common[] = {1,   5,   8,    13,   18,   25,   50,   75,    125,   176,  250,
                                           500, 750, 1250, 2000, 2500, 5000, 7500, 12500, 17600, 25000};
constexpr int neededRessources4Rare[] = {1,   3,   5,   8,   12,  17,   34,   50,   83,
                                         117, 167, 334, 501, 833, 1172, 1666, 3332, 5000};
constexpr int neededRessources4Epic[] = {1, 2, 3, 5, 7, 10, 20, 30, 50, 70, 100, 200, 300, 500, 704, 1000};
constexpr int neededRessources4Legendary[] = {1, 2, 3, 4, 5, 7, 10, 15, 20, 30, 50, 75, 100, 150, 250, 500};

/// Takes whatever the player cannot change from the catalogue.
void conform(Outfit& outfit, const Entry& entry) {
    outfit.id = entry.id;
    outfit.outfitName = entry.name;
    outfit.boostFactor = startFactors[static_cast<int>(entry.rarity)];
    outfit.oufitForType = entry.kind;
    outfit.rarityType = entry.rarity;
    // A Common outfit saved at level 40 comes back at 15, one saved at 0 at 1. The clamp needs a
    // top level of at least 1, so neither table of a rarity may become empty.
    outfit.level = std::clamp(outfit.level, 1, topLevel(entry.rarity));
}

// Needs the rarity from the catalogue, so conform() has to run first. "none" is in no palette
// either and takes the same path, which keeps the default flag set whenever no colour is chosen.
void forgetUnknownColors(Outfit& outfit) {
    if (!AllOutfitColors::slotOf(outfit.rarityType, outfit.primaryActiveColorPaletteName, false)) {
        outfit.primaryActiveColorPaletteName = Outfit::noColor;
        outfit.primaryDefaultColorActive = true;
    }
    if (!AllOutfitColors::slotOf(outfit.rarityType, outfit.secondaryActiveColorPaletteName, true)) {
        outfit.secondaryActiveColorPaletteName = Outfit::noColor;
        outfit.secondaryDefaultColorActive = true;
    }
}

// Compares ids, which is reliable because the list holds outfits that conform() has already given
// their catalogue id.
bool holds(const Outfits& outfits, const Entry& entry) {
    return std::ranges::any_of(outfits, [&](const auto& outfit) { return outfit->id == entry.id; });
}

} // namespace

std::span<const Entry> entries() {
    return catalogue;
}

// The name must match exactly. Searching the array yields a plain pointer, and its end is turned
// into null for a name that is not there.
const Entry* find(std::string_view name) {
    const Entry* entry = std::ranges::find(catalogue, name, &Entry::name);
    return entry == std::end(catalogue) ? nullptr : entry;
}

std::vector<const Entry*> ofKind(IdleType kind) {
    std::vector<const Entry*> found;
    // The loop variable has to be a reference: the addresses taken here must be those of the
    // table, not of a copy that ends with the loop.
    for (const Entry& entry : catalogue)
        if (entry.kind == kind) found.push_back(&entry);
    return found;
}

std::span<const float> levelFactors(RarityType rarity) {
    switch (rarity) {
    case RarityType::Common: return getFactor4Common;
    case RarityType::Rare: return getFactor4Rare;
    case RarityType::Epic: return getFactor4Epic;
    case RarityType::Legendary: return getFactor4Legendary;
    }
    // Reached when the enum carries a number outside its four names. The empty span has size 0, so
    // range checks on it fail for any level.
    return {};
}

std::span<const int> cardCosts(RarityType rarity) {
    switch (rarity) {
    case RarityType::Common: return neededRessources4Common;
    case RarityType::Rare: return neededRessources4Rare;
    case RarityType::Epic: return neededRessources4Epic;
    case RarityType::Legendary: return neededRessources4Legendary;
    }
    return {};
}

// The shorter table decides, so that each level up to the top has a factor and each step below it
// a price. Epic has 20 factors but 16 prices and ends at 16; Common has 15 factors and 21 prices
// and ends at 15.
int topLevel(RarityType rarity) {
    return static_cast<int>(std::min(levelFactors(rarity).size(), cardCosts(rarity).size()));
}

// The saved outfits are changed in place and shared with the result, so the caller's list sees the
// corrections too. Its pointers must not be null. The saved order is kept and the missing outfits
// follow in catalogue order, so the result need not be in id order.
Outfits completed(const Outfits& saved) {
    Outfits outfits;
    for (const auto& outfit : saved) {
        const Entry* entry = find(outfit->outfitName);
        // Of two outfits with the same name the first one stays. A file with Miner twice and one
        // unknown name thus yields one Miner, and the loop below adds the other 17.
        if (!entry || holds(outfits, *entry)) continue;
        conform(*outfit, *entry);
        forgetUnknownColors(*outfit);
        outfits.push_back(outfit);
    }
    for (const Entry& entry : catalogue)
        if (!holds(outfits, entry)) conform(*outfits.emplace_back(std::make_shared<Outfit>()), entry);
    return outfits;
}

} // namespace quorrin::OutfitCatalogue
