#pragma once

#include "core/amounts/idle_number.hpp"
#include "platform/scene/component.hpp"
#include "production/motion/animation_controller.hpp"
#include "production/motion/idle_hint.hpp"

namespace quorrin {

class Animator;
class CarIdle;
class FloorControler;
class Label;
class MoneyBucket;

/// Drives the train: out past every open floor, loading from the buckets, and back to unload at the station.
class CarControler : public Component {
public:
    /// The station in its three stages of growth.
    std::vector<std::string> trainStationEvolutions;
    Handle<Object> trainArrow;
    float LiftEmptyBasketWaitTime = 0.1f;
    float LiftBasketUnloadingWaitTime = 0.1f;
    float LiftLockedIdleWaitTime = 0.1f;

    bool carActive = false;
    /// The number of stops on this trip, the starting point included.
    int productionScenesAvailable = 0;

    enum class State { TrainIdleRight, TrainIdleLeft, MovingRight, MovingLeft };

    void activateCarOnClick();
    void startAnimation(State state) { setVariableOfTrainAnimator(*animator, state); }
    void setCarMoveSpeed(float value) { carMoveSpeed = value; }
    /// Looks up the train's parts, once.
    void setCarElementsOnStart();
    /// Refreshes the station's bucket.
    void calculateMoneyBucketFillState();
    Handle<Object> getManagerTransform() const { return child("CarManager"); }
    Handle<Object> getCarTransform() const { return child("Train_rig Variant/ClickArea"); }

protected:
    void onStart() override;
    void onFrame() override;
    void onGui() override;

private:
    void activateCar();
    void placeSomewhereOnTheLine();
    void rideOut();
    void rideBack();
    bool advance(int from, int to);
    void setVariablesControllingCarMovement();
    Routine loadAt(int floorNumber);
    Routine unload();
    void setMoneyInCar(const IdleNumber& money);
    void loadAtOnce(const IdleNumber& money);
    void fillWagon(float from, float to, float duration);
    void setVariableOfTrainAnimator(Animator& rig, State state);
    IdleNumber capacity() const;
    IdleNumber loadSpeed() const;
    float fillLevelOf(const IdleNumber& load) const;

    Handle<FloorControler> floorControler;
    Handle<CarIdle> carIdle;
    Handle<MoneyBucket> stationBucket;
    Handle<Object> figure, coin;
    Handle<Label> text;
    Handle<Animator> animator;
    /// Point 0 is at the station and point i + 1 at floor i.
    std::vector<Vec2> points;
    AnimationController animationController;
    ObjectManipulatedOnStart journey;
    IdleHint hint;
    /// The two ends of the current leg, the one nearer to the station first.
    int counter = 0, nextCounter = 1;
    bool movingBackToTrainstation = false;
    bool isAnimating = false;
    bool readyForNewAnimation = false;
    IdleNumber collectedMoney;
    float wagonFilledPercentage = 0;
    float carMoveSpeed = 1;
    RoutineHandle filling;
};

} // namespace quorrin
