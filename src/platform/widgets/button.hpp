#pragma once

#include "platform/scene/signal.hpp"
#include "platform/widgets/control.hpp"

namespace quorrin {

/// Makes its object's rectangle tappable. A button inside another one has its own state and look.
class Button : public Control {
public:
    struct Shade {
        Color tint;
        bool grey = false;
    };
    struct ColorSet {
        Shade normal;
        Shade pressed{rgb(0xebebeb)};
        Shade disabled{{}, true};
    };

    Signal<> onClick;
    Signal<> onPress;
    Signal<> onRelease;
    ColorSet colors;
    /// Whether it shrinks a little under the finger.
    bool dips = true;

    bool isInteractable() const { return interactable; }
    /// A button that is not interactable turns grey and swallows its taps.
    void setInteractable(bool isInteractable) { interactable = isInteractable; }

    void press(Vec2 point) override;
    void release(bool isClick) override;
    bool isTappable() const override { return interactable && isEnabled(); }

protected:
    void onPresent(Look& look) override;

private:
    bool interactable = true;
    bool held = false;
};

} // namespace quorrin
