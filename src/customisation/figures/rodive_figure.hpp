#pragma once

#include "platform/animation/animator.hpp"
#include "platform/scene/layout.hpp"

namespace quorrin {

/// A worker: the object "Rori" with WorkerSpriteResolvers, an Animator and the hidden bubble "Emotion" (an Image).
/// It is 120 x 170 without its hat, and its pivot is the ground between its feet, so place it with `at`.
///
/// The animator's bools:
///   "moving"   walks, at the pace of the float "speed_multiplier" (1 is two steps in 0.6 s)
///   "working"  while standing, swings its tool; this shows its face and hands, whatever the next two say
///   "full"     carries an armful of the scene's candy
///   "back"     is seen from behind
///   "flip"     turns round: unflipped, it heads left when seen from the front and right when seen from behind
Layout rodiveFigure();
/// With a graph that began as `rodiveGraph()`. Keep the graph in a function's static.
Layout rodiveFigure(const AnimatorGraph* graph);

/// The states "Idle", "Walk", "Work", "Hold" and "Carry", and the ways between these five. A state that you add is
/// left only by your own transitions; lead it back to "Idle". Transitions from `anyState` reach it.
AnimatorGraph rodiveGraph();

// Clips for states of your own; add events as you like.
Clip rodiveStandClip(bool isHolding);
Clip rodiveWalkClip(bool isHolding);
Clip rodiveWorkClip();
/// Bends down and comes up again: picking up or putting down.
Clip rodiveStoopClip(float seconds);
/// One looping jump for joy.
Clip rodiveCheerClip(float seconds);

} // namespace quorrin
