#pragma once

#include "platform/scene/component.hpp"

namespace quorrin {

/// A component that a finger can work. Points are on the canvas.
class Control : public Component {
public:
    /// Every press is followed by exactly one release.
    virtual void press(Vec2 /*point*/) {}
    virtual void release(bool /*isClick*/) {}
    /// A drag goes to the nearest control, from the pressed one upwards, that wants its direction.
    virtual bool wantsDrag(Vec2 /*way*/) const { return false; }
    virtual void drag(Vec2 /*point*/, Vec2 /*step*/) {}
    /// Whether a tap would do anything.
    virtual bool isTappable() const { return true; }

protected:
    void onCreate() override { object().blocksInput = true; }
};

} // namespace quorrin
