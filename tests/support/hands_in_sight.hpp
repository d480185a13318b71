#pragma once

#include <string>
#include <vector>

namespace quorrin {

class Object;

/// The tutorials' pointing hands that the player can see at this moment, and the hints on screen that tell the player
/// to follow one. Hidden hands, faded ones, those scrolled out of sight and those under an opened panel do not count.
struct HandsInSight {
    /// The pointers, each named by the object that holds its glove.
    std::vector<const Object*> hands;
    /// The labels that ask the player to follow the hand.
    std::vector<const Object*> followHints;

    /// Empty while at most one hand shows, and exactly one while a hint asks to follow it; otherwise what is wrong.
    std::string trouble() const;
};

HandsInSight handsInSight();

} // namespace quorrin
