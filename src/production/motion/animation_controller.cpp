#include "production/motion/animation_controller.hpp"

#include "platform/scene/object.hpp"
#include "platform/services/random.hpp"
#include "platform/services/time.hpp"

namespace quorrin {

bool AnimationController::calculateAndAnimateProgress(Vec2 origin, Vec2 destination, Object& mover, float moveSpeed,
                                                      bool isAnimating, ObjectManipulatedOnStart& journey) {
    isMoving = !isAnimating;
    if (isAnimating) return false;

    if (journey.justStartedScene) {
        // A scene that runs by itself opens in mid-stride.
        journey.justStartedScene = false;
        fracJourney = static_cast<float>(Random::range(1, 99)) / 100;
        journey.startTime = Time::now() - fracJourney / moveSpeed;
    } else {
        fracJourney = static_cast<float>(moveSpeed * (Time::now() - journey.startTime));
    }
    mover.setPosition(lerp(origin, destination, fracJourney));
    return fracJourney >= 1;
}

} // namespace quorrin
