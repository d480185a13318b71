#pragma once

#include "platform/scene/component.hpp"

namespace quorrin {

/// Lets its object fall, and fly when it is pushed. It weighs one kilogram and hits nothing.
class PushBody : public Component {
public:
    static constexpr float pixelsPerMetre = 100;

    /// Applies so many newtons for the length of one physics step.
    void push(Vec2 force);
    /// Metres a second.
    Vec2 velocity() const { return velocity_; }

protected:
    void onFrame() override;

private:
    Vec2 velocity_;
};

} // namespace quorrin
