#pragma once

#include "platform/scene/layout.hpp"

namespace quorrin {

// Candies in a production scene follow its candy variation by themselves, whenever they are made.

/// One candy, `side` pixels square.
Layout sceneCandy(std::string name, float side);

/// A heap of up to ten candies with a CandyHeap, `width` wide and 0.6 of that high. It grows from its bottom edge, so
/// draw it behind a bucket, wagon or ship with that edge a little below the rim.
Layout candyHeap(std::string name, float width, int fillStage = 0);

/// One candy that shows only what its CandyPicture is told to: for previews.
Layout candyPreview(std::string name, float side);

} // namespace quorrin
