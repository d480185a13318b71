#pragma once

#include "core/amounts/idle_number.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/layout.hpp"
#include "production/elements/idle_type.hpp"
#include "production/motion/animation_controller.hpp"
#include "production/motion/idle_hint.hpp"

namespace quorrin {

class Animator;
class MoneyBucket;
class ShipIdle;
class TransportWorker;

/// Runs the harbour: sends its workers to the station, and loads, pays out and sails the ship.
class ShipControler : public Component {
public:
    /// The harbour in its three stages of growth.
    std::vector<std::string> harbourEvolutions;
    /// One for each continent.
    std::vector<std::string> walkways;
    Handle<Object> shipArrow, coinStartPoint;
    Layout transportWorkerTemplate;

    /// The ship has been paid for and is away from the quay.
    bool shipActive = false;

    enum class State { EnteringHarbour, InStartPosition };

    void activateShip();
    void startAnimation(State state) { setVariableOfShipAnimator(*animator, state); }
    static void setVariableOfShipAnimator(Animator& rig, State state);
    /// Neither loading nor at sea: a tap would send it off.
    bool isAtQuay() const { return !shipActivatedFromManager; }
    void setShipMoveSpeed(float value) { shipMoveSpeed = value; }
    /// Refreshes the transfer station's bucket.
    void calculateMoneyBucketFillState();
    int getWorkerNumberIndex(const TransportWorker& worker) const;
    const std::vector<Handle<TransportWorker>>& getTransportWorkers() const { return transportWorkers; }
    bool allWorkersAreAtHome() const;
    Handle<Object> getManagerTransform() const { return child("ShipManager"); }
    Handle<Object> getShipClickAreaTransform() const { return child("Boat_rig Variant/ClickArea"); }

protected:
    void onCreate() override;
    void onStart() override;
    void onFrame() override;

private:
    void recoverStoredLoads();
    Routine waitAndTurn();
    void transferMoneyInBank(const IdleNumber& amount);
    void sail();
    void fillHold(float level);
    void createTransportWorkerInstance();
    void dispatchWorkers();
    IdleNumber stat(IdleTypeIds id) const;

    Handle<ShipIdle> shipIdle;
    Handle<Object> figure;
    Handle<Animator> animator;
    Handle<MoneyBucket> transferBucket;
    std::vector<Handle<TransportWorker>> transportWorkers;
    Vec2 shipStart, shipFinish;
    AnimationController animationController;
    ObjectManipulatedOnStart journey;
    IdleHint hint;
    RoutineHandle filling;
    /// From the start of loading until the ship is back.
    bool shipActivatedFromManager = false;
    bool movingTowardsHarbour = true;
    bool isAnimating = false;
    float waitTime = 0;
    IdleNumber collectedMoney;
    float shipFilledPercentage = 0;
    float shipMoveSpeed = 1;
};

} // namespace quorrin
