/*
 * Holds the fixed table of material cards and turns materials and rarities into names. The table
 * and the name lists follow different orders: cards are found by searching or by their place in
 * the catalogue, names by the enumerator's value.
 */
#include "customisation/cards/ressource.hpp"

#include "platform/storage/fields.hpp"

#include <algorithm>

namespace quorrin {
namespace {

using enum Ressource::Material;
using Rarity = Ressource::RarityType;
using enum Ressource::MaterialType;

// Grouped by material type, the rarest first within each. The position matters: saved amounts are
// matched to cards by it, so moving a row would give its count to another card. CarrotPowder, for
// one, has enumerator value 0 but position 2.
constexpr std::array<Ressource, Ressource::kindCount> cards{{
    {199, IndigoPlant, Rarity::Epic, PrimaryColor},
    {99, CoffeeBeans, Rarity::Rare, PrimaryColor},
    {0, CarrotPowder, Rarity::Common, PrimaryColor},
    {1, BeetrootPowder, Rarity::Common, PrimaryColor},
    {200, Saffron, Rarity::Epic, SecondaryColor},
    {100, StingingNettle, Rarity::Rare, SecondaryColor},
    {101, Coal, Rarity::Rare, SecondaryColor},
    {2, SpinachLeaves, Rarity::Common, SecondaryColor},
    {3, ElderberryJuice, Rarity::Common, SecondaryColor},
    {299, Silk, Rarity::Legendary, RawMaterial},
    {201, Cashmere, Rarity::Epic, RawMaterial},
    {102, Linen, Rarity::Rare, RawMaterial},
    {103, Cotton, Rarity::Rare, RawMaterial},
    {4, Hemp, Rarity::Common, RawMaterial},
    {5, Wool, Rarity::Common, RawMaterial},
    {300, GoldButton, Rarity::Legendary, ButtonType},
    {202, SilverButton, Rarity::Epic, ButtonType},
    {104, BronzeButton, Rarity::Rare, ButtonType},
    {6, LeatherButton, Rarity::Common, ButtonType},
    {7, WoodenButton, Rarity::Common, ButtonType},
}};

// Must follow the order of Material, since the enumerator's value is the index.
constexpr std::array materialNames{
    "CarrotPowder",   "BeetrootPowder", "CoffeeBeans", "IndigoPlant",   "SpinachLeaves", "ElderberryJuice",
    "StingingNettle", "Coal",           "Saffron",     "Hemp",          "Wool",          "Linen",
    "Cotton",         "Cashmere",       "Silk",        "LeatherButton", "WoodenButton",  "BronzeButton",
    "SilverButton",   "GoldButton",
};
constexpr std::array rarityNames{"Random",    "Wooden",   "Common",     "Rare", "Epic",
                                 "Legendary", "Reindeer", "Nutcracker", "Santa"};

template <class Names>
std::string nameAt(const Names& names, int index) {
    // The cast turns a negative index into a huge one, so a single comparison covers both ends: -1
    // gives "-1" and, for materials, 20 gives "20".
    return static_cast<std::size_t>(index) < names.size() ? names[index] : std::to_string(index);
}

} // namespace

const std::array<Ressource, Ressource::kindCount>& Ressource::catalogue() {
    return cards;
}

const Ressource& Ressource::of(Material material) {
    const auto found = std::ranges::find(cards, material, &Ressource::material);
    // A value outside the enumeration yields the first card, IndigoPlant. The reference points
    // into the table itself, which RessourceManager::amountIn relies on.
    return found == cards.end() ? cards.front() : *found;
}

void Ressource::describe(Fields& f) {
    f("ressourceId", ressourceId);
    f("material", material);
    f("rarity", rarity);
    f("materialType", materialType);
}

std::string nameOf(Ressource::Material material) {
    return nameAt(materialNames, static_cast<int>(material));
}

std::string nameOf(Ressource::RarityType rarity) {
    return nameAt(rarityNames, static_cast<int>(rarity));
}

} // namespace quorrin
