#pragma once

#include "platform/scene/component.hpp"
#include "production/motion/animation_controller.hpp"
#include "production/motion/walk_points.hpp"

#include <limits>
#include <utility>
#include <vector>

namespace quorrin {

class Animator;
class FloorControler;
class FloorIdle;
class VovuvController;

/// A floor's workers. One on its way is drawn where the time puts it, in front of those who stand higher up and behind
/// those lower down, while its own steps rest until it arrives.
class FloorCrew : public Component {
public:
    void setOut(VovuvController& walker);
    void arrive(VovuvController& walker);

protected:
    void onPresent(Look& look) override;

private:
    std::vector<Handle<VovuvController>> onTheirWay;
};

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
    /// A worker on its way takes up a new pace at once.
    void setMoveSpeed(float newValue) {
        if (std::exchange(moveSpeed, newValue) != newValue) wake();
    }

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
    friend class FloorCrew;

    enum class Move {
        VovuvWalkingEmpty,
        VovuvWorkUp,
        VovuvWalkingLoaded,
        VovuvWorkDown,
        IdleState,
        SetWalkingLoadedOnStart
    };

    void moveVovuv();
    /// Where a worker on its way is at this game time. Its position stays where it stood as it set out until it
    /// arrives.
    Vec2 placeOnItsWay(double time) const;
    /// Puts the picture of a worker on its way where it is now.
    void showOnItsWay();
    void closeUpTheQueue();
    Routine work();
    void transferMoneyInBucket();
    void startAnimation(Move move);

    WalkPoints points;
    Handle<Object> rori, emotion, clickArea;
    Handle<Animator> animator;
    Handle<FloorIdle> floorIdle;
    Handle<FloorControler> floorControler;
    Handle<FloorCrew> crew;
    ObjectManipulatedOnStart journey;
    RoutineHandle hidingEmotion;
    bool vovuvWorking = false;
    bool walkingBack = false;
    bool isAnimating = false;
    bool readyForNewAnimation = false;
    /// Walking a leg between the bucket and the pot; its steps rest until it is due to arrive.
    bool isOnItsWay = false;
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
