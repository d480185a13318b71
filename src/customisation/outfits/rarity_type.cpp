/*
 * Turns a rarity into its text key, checking isKnown before the table is indexed with it.
 */
#include "customisation/outfits/rarity_type.hpp"

namespace quorrin {

std::string nameOf(RarityType rarity) {
    constexpr const char* names[] = {"Common", "Rare", "Epic", "Legendary"};
    const int index = static_cast<int>(rarity);
    return isKnown(rarity) ? names[index] : std::to_string(index);
}

} // namespace quorrin
