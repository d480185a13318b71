/*
 * Places a mover by the time passed since its journey began, not by adding up steps, so the frame
 * rate does not change how long a leg lasts. The caller keeps the journey record between steps and
 * must set its start time for every leg after a random opening.
 */
#include "production/motion/animation_controller.hpp"

#include "platform/scene/object.hpp"
#include "platform/services/random.hpp"
#include "platform/services/time.hpp"

namespace quorrin {

bool AnimationController::calculateAndAnimateProgress(Vec2 origin, Vec2 destination, Object& mover, float moveSpeed,
                                                      bool isAnimating, ObjectManipulatedOnStart& journey) {
    isMoving = !isAnimating;
    // The mover stays put, but the start time is not shifted, so the leg's clock runs on
    // meanwhile.
    if (isAnimating) return false;
    fracJourney = progress(moveSpeed, journey);
    mover.setPosition(lerp(origin, destination, fracJourney));
    return fracJourney >= 1;
}

float AnimationController::progress(float moveSpeed, ObjectManipulatedOnStart& journey) {
    if (journey.justStartedScene) {
        // A scene that runs by itself opens in mid-stride.
        journey.justStartedScene = false;
        const float opening = static_cast<float>(Random::range(1, 99)) / 100;
        // Dated back so that the next step continues from here: an opening of 0.25 at speed 0.5
        // sets the start 0.5 seconds ago. `moveSpeed` must not be 0.
        journey.startTime = Time::now() - opening / moveSpeed;
        return opening;
    }
    return progressAt(Time::now(), moveSpeed, journey);
}

// Not clamped: the result passes 1 once the leg's time is over.
float AnimationController::progressAt(double time, float moveSpeed, const ObjectManipulatedOnStart& journey) {
    return static_cast<float>(moveSpeed * (time - journey.startTime));
}

} // namespace quorrin
