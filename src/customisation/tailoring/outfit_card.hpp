#pragma once

#include "platform/scene/layout.hpp"

namespace quorrin {

struct Outfit;

/// The names of the parts of an outfit's card.
struct OutfitCardNames {
    std::string frame, picture, title, level, equippedMark;
};

/// A blank card `width` wide: a frame with the outfit's picture, its "Rarity", level and name, and a hidden tick and
/// padlock ("LockMark").
Layout outfitCard(const OutfitCardNames& names, float width);
/// Gives the card the frame, picture and rarity of this outfit. One that is not crafted yet is pale, with a padlock.
void showOutfitCard(Object& frame, const Outfit& outfit);
/// "Level 3".
std::string outfitLevelText(const Outfit& outfit);

} // namespace quorrin
