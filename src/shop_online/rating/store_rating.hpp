#pragma once

#include "platform/scene/routine.hpp"

namespace quorrin {

/// Opens the game's store page and counts the game as rated, which plants a tree.
void rateOnStorePage();
/// Reports a deed for which the makers plant a tree.
void reportTreePlanted();
/// Runs the store's own review sheet, for a store that has one.
Routine RequestReviews();

} // namespace quorrin
