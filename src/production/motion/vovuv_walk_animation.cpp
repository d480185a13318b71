/*
 * Turns the movement of a figure's parent, or in a city its grandparent, into animator values.
 * onStart() picks the object to watch, and onFrame() compares its position with the last one to
 * set direction and pace. The animation's own events come back through PickupDone() and
 * PutdownDone(), which hand control to the transport worker.
 */
#include "production/motion/vovuv_walk_animation.hpp"

#include "core/state/location.hpp"
#include "platform/animation/animator.hpp"
#include "platform/scene/scenes.hpp"
#include "platform/services/time.hpp"
#include "production/harbour/transport_worker.hpp"

namespace quorrin {
namespace {

/// The pace of the feet for every 100 pixels a second.
constexpr float Feetspeed = 1.75f;
constexpr float slowestPace = 1.75f, fastestPace = 4;
constexpr float paceEasing = 0.05f;

} // namespace

void VovuvWalkAnimation::onStart() {
    if (!VovuvAnimator) VovuvAnimator = get<Animator>();
    const Handle<Object> parent = object().parent();
    transportWorker = parent->get<TransportWorker>();
    const bool isCityScene = isCityName(Scenes::baseName()) || parent->name() == "CityRori";
    mover = isCityScene ? parent->parent() : parent;
    prevLoc = mover->position();
}

void VovuvWalkAnimation::onFrame() {
    // A frame without elapsed time would make the division below fail, and prevLoc stays untouched
    // for the next one.
    if (Time::delta() <= 0) return;
    const Vec2 velocity = (mover->position() - prevLoc) / Time::delta();
    prevLoc = mover->position();

    VovuvAnimator->setBool("moving", velocity.x != 0);
    // With no sideways movement the figure counts as standing and keeps the way it last faced.
    if (velocity.x != 0) {
        const bool walksAway = velocity.y < 0;
        VovuvAnimator->setBool("back", walksAway);
        // Walking right towards the viewer flips the rig (false == false), and so does walking
        // left and away (true == true).
        VovuvAnimator->setBool("flip", walksAway == (velocity.x < 0));
    }
    // At 200 pixels a second the target is 200 / 100 * 1.75 = 3.5. The result is stored clamped,
    // so the next frame eases on from a value between 1.75 and 4.
    const float pace =
        smoothStep(VovuvAnimator->getFloat("speed_multiplier"), velocity.length() / 100 * Feetspeed, paceEasing);
    VovuvAnimator->setFloat("speed_multiplier", std::clamp(pace, slowestPace, fastestPace));
}

void VovuvWalkAnimation::PickupDone() {
    transportWorker->setMoveSpeed();
    transportWorker->handleFinishedAnimation();
}

void VovuvWalkAnimation::PutdownDone() {
    PickupDone();
}

void VovuvWalkAnimation::DesctructSelf() {
    object().parent()->destroy();
}

} // namespace quorrin
