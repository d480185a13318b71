/*
 * Decides by tables and random draws which cards a chest yields. Common to Legendary chests draw
 * their size first, then their sure cards, then fill up by weighted rarities; the fixed chests
 * give a set list, and the Random kind gives one Rare card. A rarity is turned into a material by
 * picking from its section of one sorted table. The order and number of random draws are part of
 * the result under a given seed, so adding, dropping or moving a draw changes what follows.
 */
#include "customisation/chests/chest_draws.hpp"

#include "core/logging/orvel_logger.hpp"
#include "platform/services/random.hpp"

#include <algorithm>

#include <fmt/core.h>

namespace quorrin::ChestDraws {
namespace {

using enum Ressource::Material;
using Material = Ressource::Material;

struct WeightedChest {
    Rarity kind;
    int usualSize;
    int sureRare, sureEpic, sureLegendary;
    /// Per mille, of the cards beyond the sure ones.
    float common, rare, epic, legendary;
};

// The four odds of a row must add up to 1000, as in 945 + 52 + 2 + 1; otherwise
// getRandomCardRarityType logs an error and gives Common.
constexpr WeightedChest weightedChests[] = {
    {Rarity::Common, 3, 0, 0, 0, 945, 52, 2, 1},
    {Rarity::Rare, 13, 2, 0, 0, 850, 144, 4, 2},
    {Rarity::Epic, 33, 3, 1, 0, 800, 170, 27, 3},
    {Rarity::Legendary, 66, 5, 2, 1, 770, 170, 55, 5},
};
// Stands in for a kind without a row. Its total of 0 fails the check on the odds, so such a kind
// gets Common.
constexpr WeightedChest noOdds{};

/// Each holds just what one outfit needs.
struct FixedChest {
    Rarity kind;
    std::array<Material, 4> materials;
};

constexpr FixedChest fixedChests[] = {
    {Rarity::Wooden, {BeetrootPowder, ElderberryJuice, Hemp, LeatherButton}},
    {Rarity::Reindeer, {CoffeeBeans, SpinachLeaves, Cashmere, GoldButton}},
    {Rarity::Nutcracker, {CarrotPowder, Saffron, Silk, BronzeButton}},
    {Rarity::Santa, {IndigoPlant, ElderberryJuice, Silk, BronzeButton}},
};

constexpr Material materialsByRarity[] = {
    CarrotPowder,   BeetrootPowder, SpinachLeaves, ElderberryJuice, Hemp,        Wool,
    LeatherButton,  WoodenButton,                                                              // Common
    StingingNettle, Coal,           Linen,         Cotton,          CoffeeBeans, BronzeButton, // Rare
    Saffron,        Cashmere,       IndigoPlant,   SilverButton,                               // Epic
    Silk,           GoldButton,                                                                // Legendary
};
// Where each section of the table above begins. Moving a material to another rarity means moving
// these too. Random::range must leave out its upper end here: Rare picks from 8 to 13.
constexpr int firstRare = 8, firstEpic = 14, firstLegendary = 18;

// Null if the table has no such kind. The row belongs to a constant table, so the pointer stays
// valid.
template <class Chest, std::size_t count>
const Chest* rowOf(const Chest (&table)[count], Rarity kind) {
    const Chest* row = std::ranges::find(table, kind, &Chest::kind);
    return row == std::end(table) ? nullptr : row;
}

Material getRandomCardMaterial(Rarity rarity) {
    switch (rarity) {
    case Rarity::Common: return materialsByRarity[Random::range(0, firstRare)];
    case Rarity::Rare: return materialsByRarity[Random::range(firstRare, firstEpic)];
    case Rarity::Epic: return materialsByRarity[Random::range(firstEpic, firstLegendary)];
    // Whatever is not Common, Rare or Epic lands here, not only Legendary.
    default: return materialsByRarity[Random::range(firstLegendary, Ressource::kindCount)];
    }
}

/// A material has a single card, but choosing it takes a draw all the same: seeded results count on that.
Ressource pickCardOf(Material material) {
    constexpr int cardsPerMaterial = 1;
    Random::range(0, cardsPerMaterial);
    return Ressource::of(material);
}

std::vector<Ressource> drawWeighted(Rarity chest) {
    const int size = getNumCardsNeeded4ChestOfRarity(chest, Random::range(1.0f, 101.0f));
    std::vector<Ressource> cards;
    for (Rarity rarity : getDefaultCardsForChestRarityType(chest))
        cards.push_back(drawCard(rarity));
    // The sure cards count towards the size: an Epic chest of 33 starts with 4 and draws 29 more.
    while (std::ssize(cards) < size)
        cards.push_back(drawCard(getRandomCardRarityType(chest, Random::range(0.0f, 1001.0f))));
    return cards;
}

Ressource drawAnyRareCard() {
    Ressource card = Ressource::catalogue().front();
    // Draws from all kinds until a Rare one comes up, so the number of draws varies. The catalogue
    // must hold a Rare card for this to end.
    while (card.rarity != Rarity::Rare)
        card = Ressource::catalogue()[Random::range(0, Ressource::kindCount)];
    return pickCardOf(card.material);
}

} // namespace

std::vector<Ressource> drawChest(Rarity chest) {
    if (rowOf(weightedChests, chest)) return drawWeighted(chest);
    if (chest == Rarity::Random) return {drawAnyRareCard()};
    std::vector<Ressource> cards;
    if (const FixedChest* fixed = rowOf(fixedChests, chest))
        for (Material material : fixed->materials)
            cards.push_back(pickCardOf(material));
    // Empty for a kind that is in neither table.
    return cards;
}

Ressource drawCard(Rarity cardRarity) {
    const Material material = getRandomCardMaterial(cardRarity);
    OrvelLogger::Fine("Retrieving list for " + nameOf(material) + " and " + nameOf(cardRarity));
    return pickCardOf(material);
}

int getNumCardsNeeded4ChestOfRarity(Rarity chest, float draw) {
    const WeightedChest* row = rowOf(weightedChests, chest);
    if (!row) return 0;
    // Of the 100 points between 1 and 101, 79 give the usual size, 9 one card fewer, 9 one more
    // and 3 two more. A Rare chest has 13 cards at a draw of 50, 12 at 85, 14 at 95 and 15 at 99.
    if (draw <= 80) return row->usualSize;
    if (draw <= 89) return row->usualSize - 1;
    return row->usualSize + (draw <= 98 ? 1 : 2);
}

std::vector<Rarity> getDefaultCardsForChestRarityType(Rarity chest) {
    std::vector<Rarity> rarities;
    if (const WeightedChest* row = rowOf(weightedChests, chest)) {
        // Rising rarity, so the best sure card comes last: a Legendary chest gives five Rare, two
        // Epic, then one Legendary.
        rarities.insert(rarities.end(), row->sureRare, Rarity::Rare);
        rarities.insert(rarities.end(), row->sureEpic, Rarity::Epic);
        rarities.insert(rarities.end(), row->sureLegendary, Rarity::Legendary);
    }
    return rarities;
}

Rarity getRandomCardRarityType(Rarity chest, float draw) {
    const WeightedChest* found = rowOf(weightedChests, chest);
    const WeightedChest* row = found ? found : &noOdds;
    const float total = row->common + row->rare + row->epic + row->legendary;
    // The small tolerance allows for rounding in the float sum.
    if (total < 999.999f || total > 1000.01f) {
        OrvelLogger::Error(
            fmt::format("Wrong total Percentage ({}) in CardManager.getRandomCardRarityType() for chestRarityType {}",
                        total, nameOf(chest)));
        return Rarity::Common;
    }
    // A draw above 1000 is Legendary too.
    if (draw <= row->common) return Rarity::Common;
    // The odds are added up to limits: for an Epic chest 800, 970 and 997, so a draw of 980 is
    // Epic.
    if (draw <= row->common + row->rare) return Rarity::Rare;
    return draw <= row->common + row->rare + row->epic ? Rarity::Epic : Rarity::Legendary;
}

} // namespace quorrin::ChestDraws
