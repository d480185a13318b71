#pragma once

#include "platform/scene/component.hpp"

namespace quorrin {

class Animator;
class TransportWorker;

/// Sits on a figure's rig and makes it walk, and face, the way its parent (in a city: its grandparent) moves.
class VovuvWalkAnimation : public Component {
public:
    /// The figure's own animator unless set.
    Handle<Animator> VovuvAnimator;

    // Called by the figure's animation.
    void PickupDone();
    void PutdownDone();
    void DesctructSelf();

protected:
    void onStart() override;
    void onFrame() override;

private:
    Handle<TransportWorker> transportWorker;
    Handle<Object> mover;
    Vec2 prevLoc;
};

} // namespace quorrin
