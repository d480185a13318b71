#pragma once

#include "platform/scene/handle.hpp"
#include "platform/scene/routine.hpp"

namespace quorrin {

class Animator;

/// A fill level cut down to the steps in which a hold is drawn.
float cutToFillStep(float level);

/// Takes the animator's "fill" from one level to another while the wagon or the ship loads or unloads.
Routine animateFill(Handle<Animator> animator, float from, float to, float duration);

} // namespace quorrin
