/*
 * Tilts its object at random, then pushes it along its own upward direction.
 */
#include "core/view/delta_controller.hpp"

#include "platform/animation/push_body.hpp"
#include "platform/services/random.hpp"

namespace quorrin {

void DeltaController::onStart() {
    object().setRotation(object().rotation() + Random::range(-10.f, 10.f));
    // Up is {0, -1}, turned by the tilt that was just set, so the rotation has to come first.
    const Vec2 up = Transform::place({}, {}, {1, 1}, object().rotation())({0, -1});
    get<PushBody>()->push(up * static_cast<float>(Random::range(350, 420)));
}

} // namespace quorrin
