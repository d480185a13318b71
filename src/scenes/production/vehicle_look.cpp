/*
 * Translates a vehicle's animator parameters into its looks once a frame: a bool turns the body
 * round, and "fill" sets the height of the cargo.
 */
#include "scenes/production/vehicle_look.hpp"

#include "customisation/candy/candy_heap.hpp"
#include "platform/animation/animator.hpp"
#include "platform/services/time.hpp"

namespace quorrin {
namespace {

constexpr float turnSeconds = 0.18f;

} // namespace

VehicleLook::VehicleLook(std::string turnParameter, bool mirroredWhen)
    : turnParameter(std::move(turnParameter)), mirroredWhen(mirroredWhen) {}

const AnimatorGraph& VehicleLook::graph() {
    static const AnimatorGraph graph = AnimatorGraph().state("Running");
    return graph;
}

void VehicleLook::onCreate() {
    animator = get<Animator>();
    body = child("Body");
    cargo = object().getInChildren<CandyHeap>();
}

void VehicleLook::onFrame() {
    // Facing covers a distance of 2 between -1 and 1, so a full turn takes turnSeconds at any
    // frame rate.
    const float turn = 2 * Time::delta() / turnSeconds;
    facing = std::clamp(facing + (animator->getBool(turnParameter) == mirroredWhen ? -turn : turn), -1.0f, 1.0f);
    body->pose.scale.x = facing;

    // Rounding up makes even a tiny load visible; only 0 shows an empty vehicle.
    const float fill = std::clamp(animator->getFloat("fill"), 0.0f, 1.0f);
    cargo->setFillStage(static_cast<int>(std::ceil(fill * CandyHeap::fullStage)));
}

} // namespace quorrin
