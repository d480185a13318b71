#pragma once

#include "platform/graphics/geometry.hpp"

namespace quorrin {

class Object;

/// When a journey began, and whether it is the first one of a scene that opened with its manager at work.
struct ObjectManipulatedOnStart {
    bool justStartedScene = false;
    double startTime = 0;
};

/// Moves the train, the ship or a worker along a straight leg that lasts 1 / moveSpeed seconds, whatever its length.
class AnimationController {
public:
    /// One step; true once the leg is complete. The points are positions in the space of `mover`'s parent.
    bool calculateAndAnimateProgress(Vec2 origin, Vec2 destination, Object& mover, float moveSpeed, bool isAnimating,
                                     ObjectManipulatedOnStart& journey);
    /// How far along its leg the journey is now: 0 where it set out, 1 once it has arrived. The first leg of a scene
    /// that opened with its manager at work begins at a random point of the way.
    static float progress(float moveSpeed, ObjectManipulatedOnStart& journey);
    /// The same at any game time, for drawing a mover whose steps rest on its way.
    static float progressAt(double time, float moveSpeed, const ObjectManipulatedOnStart& journey);

    float fracJourney = 0;
    bool isMoving = false;
};

} // namespace quorrin
