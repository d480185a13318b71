#pragma once

#include "platform/scene/component.hpp"

namespace quorrin {

class Animator;
class AnimatorGraph;
class CandyHeap;

/// Shows what a vehicle's animator is told: "fill" heaps up its cargo, and a bool turns its child "Body" round.
class VehicleLook : public Component {
public:
    /// The vehicle is mirrored while that bool has that value.
    VehicleLook(std::string turnParameter, bool mirroredWhen);

    /// The parameters are all there is to a vehicle's animator.
    static const AnimatorGraph& graph();

protected:
    void onCreate() override;
    void onFrame() override;

    Handle<Animator> animator;
    /// From 1, as drawn, to -1, mirrored.
    float facing = 1;

private:
    std::string turnParameter;
    bool mirroredWhen;
    Handle<Object> body;
    Handle<CandyHeap> cargo;
};

} // namespace quorrin
