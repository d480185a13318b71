#pragma once

#include "platform/scene/signal.hpp"
#include "platform/widgets/control.hpp"

namespace quorrin {

/// A value chosen along the object's width. It moves its child "Handle" and fills the Image of its child "Fill".
class Slider : public Control {
public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    bool interactable = true;
    /// Told of every change, by the player or by code.
    Signal<float> onValueChanged;

    float value() const { return value_; }
    void setValue(float value);

    void press(Vec2 point) override;
    bool wantsDrag(Vec2) const override { return interactable; }
    void drag(Vec2 point, Vec2) override { press(point); }
    bool isTappable() const override { return interactable; }

protected:
    void onPresent(Look& look) override;

private:
    float value_ = 0;
};

} // namespace quorrin
