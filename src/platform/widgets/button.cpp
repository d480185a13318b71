/*
 * Turns presses and releases into signals, with `held` linking the two and choosing the look.
 */
#include "platform/widgets/button.hpp"

namespace quorrin {

void Button::press(Vec2) {
    held = isTappable();
    if (held) onPress();
}

void Button::release(bool isClick) {
    // A press on a disabled button never set `held`, so its release stays silent.
    if (!std::exchange(held, false)) return;
    onRelease();
    // Asked again because the button may have been disabled since the press.
    if (isClick && isTappable()) onClick();
}

void Button::onPresent(Look& look) {
    const Shade& shade = !interactable ? colors.disabled : held ? colors.pressed : colors.normal;
    look.tint = shade.tint;
    look.grey = shade.grey || object().grey;
    if (held && dips) look.pose = look.pose * Pose{.offset = {0, 4}, .scale = {.96, .96}};
}

} // namespace quorrin
