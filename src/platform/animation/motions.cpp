/*
 * Turns elapsed seconds into a Pose through small closures. Looping motions take a fraction of
 * their period from cycle, or its sine from wave; settling ones take a clamped share of their
 * duration from progress. Settings are captured by value and nothing is remembered between calls,
 * so a motion can be asked for moments in any order.
 */
#include "platform/animation/motions.hpp"

#include <numbers>

namespace quorrin::motion {
namespace {

constexpr float pi = std::numbers::pi_v<float>;

float cycle(float seconds, float period, float phase) {
    const float turns = seconds / period + phase;
    return turns - std::floor(turns);
}

float wave(float seconds, float period, float phase) {
    return std::sin(2 * pi * cycle(seconds, period, phase));
}

float progress(float seconds, float duration) {
    return std::clamp(seconds / duration, 0.0f, 1.0f);
}

Pose grown(float scale, float alpha = 1) {
    return {.scale = {scale, scale}, .alpha = alpha};
}

} // namespace

Motion bob(Vec2 reach, float period, float phase) {
    return [=](float seconds) { return Pose{.offset = reach * wave(seconds, period, phase)}; };
}

Motion sway(float degrees, float period, float phase) {
    return [=](float seconds) { return Pose{.rotation = degrees * wave(seconds, period, phase)}; };
}

Motion spin(float period) {
    return [=](float seconds) { return Pose{.rotation = 360 * cycle(seconds, period, 0)}; };
}

Motion pulse(float growth, float period, float phase) {
    return [=](float seconds) { return grown(1 + growth * (1 + wave(seconds, period, phase)) / 2); };
}

Motion twinkle(float period, float phase) {
    return [=](float seconds) { return Pose{.alpha = .65f + .35f * wave(seconds, period, phase)}; };
}

Motion drift(Vec2 way, float period, float phase) {
    return [=](float seconds) { return Pose{.offset = way * cycle(seconds, period, phase)}; };
}

Motion puff(Vec2 way, float period, float phase) {
    return [=](float seconds) {
        const float t = cycle(seconds, period, phase);
        // Alpha climbs with t * 8, then follows 1 - t * t: 0.4 at t = 0.05, 0.75 at t = 0.5 and 0
        // at the end, which hides the jump back to the start.
        return Pose{.offset = way * t} * grown(.4f + .8f * t, std::min(t * 8, 1 - t * t));
    };
}

Motion popIn(float delay) {
    return [=](float seconds) {
        const float left = 1 - progress(seconds - delay, .22f);
        // This is 1 at the start, for a scale of 0.75, and dips below zero once left is under
        // about 0.63: at left = 0.5 it is -0.0875, so the scale passes 1.02 before settling on 1.
        const float overshooting = left * left * (2.7f * left - 1.7f);
        // With a delay the picture stays invisible until its turn, since left is 1 until then.
        return grown(1 - .25f * overshooting, delay > 0 ? 1 - left * left * left : 1);
    };
}

Motion fadeIn(float duration) {
    return [=](float seconds) { return Pose{.alpha = progress(seconds, duration)}; };
}

Motion slideIn(Vec2 from, float duration) {
    return [=](float seconds) {
        const float left = 1 - progress(seconds, duration);
        return Pose{.offset = from * (left * left * left)};
    };
}

Motion bounce() {
    return [](float seconds) { return seconds >= .25f ? Pose{} : grown(1 + .2f * std::sin(pi * seconds / .25f)); };
}

Motion both(Motion first, Motion second) {
    return [=](float seconds) { return first(seconds) * second(seconds); };
}

} // namespace quorrin::motion
