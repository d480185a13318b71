#pragma once

#include "platform/scene/component.hpp"
#include "production/motion/animation_controller.hpp"
#include "production/motion/walk_points.hpp"

#include <limits>

namespace quorrin {

class Animator;
class FloorControler;
class FloorIdle;

/// A floor worker. On each trip it walks to the pot, cooks, carries the candy back and drops it into the bucket.
class VovuvController : public Component {
public:
    void OnVovuvButtonClicked() { activateVovuv(); }
    void activateVovuv();
    bool isVovuvWorking() const { return vovuvWorking; }
    bool VovuvReady() const { return !vovuvWorking; }
    bool workerIsInStartPosition();
    /// Always false; asking during a trip is an error.
    bool Activated() const;
    void setMoveSpeed(float newValue) { moveSpeed = newValue; }

    /// Gives a new worker copies of these points, a step aside from its colleagues'.
    void setVovuvPositions(const WalkPoints& firstWorkersPoints);
    const WalkPoints& getMovementPoints();

    void setVovuvMood();
    void dressVovuvWithOutfit();

protected:
    void onCreate() override;
    void onStart() override;
    void onFrame() override;

private:
    enum class Move {
        VovuvWalkingEmpty,
        VovuvWorkUp,
        VovuvWalkingLoaded,
        VovuvWorkDown,
        IdleState,
        SetWalkingLoadedOnStart
    };

    void moveVovuv();
    void closeUpTheQueue();
    Routine work();
    void transferMoneyInBucket();
    void startAnimation(Move move);

    WalkPoints points;
    Handle<Object> rori, emotion, clickArea;
    Handle<Animator> animator;
    Handle<FloorIdle> floorIdle;
    Handle<FloorControler> floorControler;
    AnimationController animationController;
    ObjectManipulatedOnStart journey;
    RoutineHandle hidingEmotion;
    bool vovuvWorking = false;
    bool walkingBack = false;
    bool isAnimating = false;
    bool readyForNewAnimation = false;
    float waitTime = 0;
    float moveSpeed = 1;
    /// Since when the worker has stood idle, for its sleepy bubble.
    double awakeSince = 0;
    /// When the work at the pot or the bucket is over.
    double workEnds = 0;
    /// The sorting order last given to the tap area, which nothing else changes.
    int shownClickOrder = std::numeric_limits<int>::min();
};

} // namespace quorrin
