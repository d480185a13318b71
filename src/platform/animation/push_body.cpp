/*
 * Gathers pushes and gravity into one velocity, and moves the object by it every frame.
 */
#include "platform/animation/push_body.hpp"

#include "platform/services/time.hpp"

namespace quorrin {

namespace {

constexpr Vec2 gravity{0, 9.81};

} // namespace

void PushBody::push(Vec2 force) {
    velocity_ += force * Time::physicsStep;
}

void PushBody::onFrame() {
    // Velocity changes before position, so this frame's gravity already counts in its move.
    velocity_ += gravity * Time::delta();
    object().setPosition(object().position() + velocity_ * (Time::delta() * pixelsPerMetre));
}

} // namespace quorrin
