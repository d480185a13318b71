#pragma once

#include "platform/animation/pose.hpp"

/// Ready-made motions for Layout::moving and Object::play. Periods are seconds, phases fractions of a period.
namespace quorrin::motion {

// These go on for ever.
Motion bob(Vec2 reach, float period, float phase = 0);
Motion sway(float degrees, float period, float phase = 0);
Motion spin(float period);
Motion pulse(float growth, float period, float phase = 0);
Motion twinkle(float period, float phase = 0);
/// Travels the whole way and starts over: clouds, waves, conveyor belts.
Motion drift(Vec2 way, float period, float phase = 0);
/// Like drift, growing and fading on the way: smoke and bubbles.
Motion puff(Vec2 way, float period, float phase = 0);

// These come to rest.
Motion popIn(float delay = 0);
Motion fadeIn(float duration);
Motion slideIn(Vec2 from, float duration);
Motion bounce();

Motion both(Motion first, Motion second);

} // namespace quorrin::motion
