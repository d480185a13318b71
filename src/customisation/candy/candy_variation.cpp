/*
 * Names toppings, reads slots and repairs loaded values, with one table of names deciding which
 * toppings count as known.
 */
#include "customisation/candy/candy_variation.hpp"

#include <array>

namespace quorrin {
namespace {

// Indexed by the value of Topping, so a new topping needs its name at the same position.
constexpr std::array<std::string_view, 16> toppingNames{
    "NothingSelected", "Glaze",          "Fruits",     "Marshmallows",   "Nuts",     "Sprinkles",
    "ChocolateFlakes", "ChocolateDrops", "Cornflakes", "SugarPearls",    "Woodruff", "BerryBurst",
    "GummyBears",      "BlueDwarf",      "BlackPearl", "PineappleParty",
};

bool isKnown(CandyVariation::Topping topping) {
    // A negative value becomes a huge one in the cast, so a single comparison rejects both ends.
    // The same trick guards the slot in inSlot.
    return static_cast<std::size_t>(topping) < toppingNames.size();
}

} // namespace

std::string_view CandyVariation::nameOf(Topping topping) {
    return toppingNames[isKnown(topping) ? static_cast<std::size_t>(topping) : 0];
}

CandyVariation::Topping CandyVariation::inSlot(const Toppings& toppings, int slot) {
    return static_cast<std::size_t>(slot) < toppings.size() ? toppings[slot] : Topping::NothingSelected;
}

void CandyVariation::repair(BaseLayer& baseLayer, Toppings& toppings) {
    if (baseLayer < BaseLayer::baseLayer1 || baseLayer > BaseLayer::baseLayer6) baseLayer = BaseLayer::baseLayer1;
    // A list of five loses its last two entries, and an empty one gains three empty slots.
    toppings.resize(slotCount, Topping::NothingSelected);
    for (Topping& topping : toppings)
        if (!isKnown(topping)) topping = Topping::NothingSelected;
}

} // namespace quorrin
