/*
 * Eases an object's alpha towards a target and settles whether it takes input once it is near.
 */
#include "core/view/closeup_fade_out.hpp"

#include "platform/services/time.hpp"

namespace quorrin {

namespace {

constexpr float closeEnough = 0.01f;
constexpr float smoothSeconds = 0.5f;

} // namespace

void CloseupFadeOut::onFrame() {
    float& alpha = object().alpha;
    if (std::abs(alpha - fade) > closeEnough) {
        alpha = smoothDamp(alpha, fade, currentSpeed, smoothSeconds, Time::delta());
        return;
    }
    // With alpha at 0.995 and fade at 1, this frame still refuses input and snaps alpha to 1; the
    // next one allows input.
    object().takesInput = alpha == 1;
    if (alpha != 1) alpha = fade;
}

} // namespace quorrin
