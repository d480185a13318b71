#pragma once

#include "core/amounts/idle_number.hpp"
#include "platform/scene/component.hpp"
#include "production/motion/walk_points.hpp"

namespace quorrin {

class Animator;
class ShipControler;

/// A harbour worker, who carries money from the train station to the transfer station. Its animations pace the trip.
class TransportWorker : public Component {
public:
    /// An amount is assigned and not yet delivered.
    bool currentlyPickingUpMoney = false;

    void PickUpMoney(const IdleNumber& amount);
    const IdleNumber& getMoneyToPickUp() const { return moneyToPickUp; }
    bool WaitingAtHomePosition() const { return !workerActive; }

    // Called by the worker's animations.
    void PickUp();
    void PutDown();
    void handleFinishedAnimation();
    void setMoveSpeed();
    /// Sets the body's bools for a move such as "VovuvWalkingLoaded"; an unknown name changes nothing.
    void startAnimation(std::string_view name);
    /// Stands the worker so far along the way from its home (0) to the train station (1).
    void placeOnTheWay(float fraction);

    /// Gives a new worker copies of its colleague's points, a step aside.
    void takePointsBeside(TransportWorker& colleague);
    void dressVovuvWithOutfit();
    void setVovuvMood();

protected:
    void onCreate() override;
    void onStart() override;
    void onFrame() override;

private:
    Routine setOutInTurn();
    const WalkPoints& walkPoints();
    void setOut();
    void takeLoad();
    void deliverLoad();

    Handle<ShipControler> shipControler;
    Handle<Animator> animator, bodyAnimator;
    Handle<Object> rori;
    /// From its home at the transfer station to the train station.
    WalkPoints points;
    Vec2 home, station;
    int workerNumber = 0;
    IdleNumber moneyToPickUp;
    bool workerActive = false;
    bool isPickingUp = false;
};

} // namespace quorrin
