/*
 * Animates a hold's fill level over time, cut to steps of 0.02, so that 0.05 is drawn as 0.04.
 */
#include "production/motion/cargo_fill.hpp"

#include "platform/animation/animator.hpp"
#include "platform/services/time.hpp"

namespace quorrin {

float cutToFillStep(float level) {
    return level - std::fmod(level, 0.02f);
}

Routine animateFill(Handle<Animator> animator, float from, float to, float duration) {
    // Durations up to 0.01 skip the loop, which also keeps a zero out of the division.
    for (float elapsed = Time::delta(); duration > 0.01f && elapsed <= duration; elapsed += Time::delta()) {
        animator->setFloat("fill", cutToFillStep(from + (to - from) * elapsed / duration));
        co_await nextFrame();
    }
    // The loop may stop short of the target, so the end level is set explicitly.
    animator->setFloat("fill", cutToFillStep(to));
}

} // namespace quorrin
