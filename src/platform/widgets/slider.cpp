/*
 * Turns a press or drag into a value within the limits, reports it only when it changes, and
 * places the handle and the fill from it.
 */
#include "platform/widgets/slider.hpp"

#include "platform/widgets/image.hpp"

namespace quorrin {

void Slider::setValue(float value) {
    value = std::max(minValue, std::min(maxValue, wholeNumbers ? std::round(value) : value));
    // The new value is stored before the signal goes out, so a listener that calls value() already
    // sees it.
    if (std::exchange(value_, value) != value) onValueChanged(value);
}

void Slider::press(Vec2 point) {
    const Rect rect = object().screenRect();
    if (interactable) setValue(std::lerp(minValue, maxValue, (point.x - rect.origin.x) / rect.size.x));
}

void Slider::onPresent(Look&) {
    const float fraction = maxValue > minValue ? (value_ - minValue) / (maxValue - minValue) : 0;
    if (const auto fill = object().tryChild("Fill")) fill->get<Image>()->setFillAmount(fraction);
    if (const auto handle = object().tryChild("Handle")) handle->setPosition({(fraction - .5f) * object().size().x, 0});
}

} // namespace quorrin
