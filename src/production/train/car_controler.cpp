/*
 * Runs the train's round trip as a state machine that onFrame() advances. activateCar() starts a
 * trip after a click or for a manager; rideOut() and rideBack() move the figure between
 * neighbouring points, and the routines loadAt() and unload() handle the stops. counter and
 * nextCounter mark the current leg, movingBackToTrainstation its direction, and
 * setVariablesControllingCarMovement() steps them on. The load lives in collectedMoney and is
 * mirrored in the hub's carIdleProps, so changes go through setMoneyInCar().
 * setCarElementsOnStart() must run before the figure, the animator or carIdle is used.
 */
#include "production/train/car_controler.hpp"

#include "core/logging/orvel_logger.hpp"
#include "core/scripts.hpp"
#include "core/tutorial/tutorial_controller.hpp"
#include "platform/animation/animator.hpp"
#include "platform/services/random.hpp"
#include "platform/services/time.hpp"
#include "platform/widgets/label.hpp"
#include "production/floors/floor_controler.hpp"
#include "production/floors/floor_idle.hpp"
#include "production/floors/money_bucket.hpp"
#include "production/hub/idle_manager.hpp"
#include "production/motion/cargo_fill.hpp"
#include "production/motion/walk_points.hpp"
#include "production/train/car_idle.hpp"

namespace quorrin {
namespace {

/// The stage of the production tutorial that introduces the train.
constexpr int trainStage = 2;

IdleManager& hub() {
    return *scripts<IdleManager>();
}

} // namespace

void CarControler::setCarElementsOnStart() {
    // carIdle doubles as the mark that the lookup is done, so further calls cost nothing.
    if (carIdle) return;
    floorControler = find<FloorControler>("Floors");
    carIdle = child<CarIdle>("Car");
    figure = carIdle->child("Train_rig Variant");
    text = figure->child<Label>("Text");
    coin = figure->child("Coin");
    animator = figure->get<Animator>();
    carMoveSpeed = carIdle->getCarMoveSpeed();
}

void CarControler::onStart() {
    setCarElementsOnStart();
    // The points are converted to the space of the figure's parent, since the figure is positioned
    // there.
    for (const auto& point : floorControler->getFloorLoadingpoint())
        points.push_back(positionFor(*figure, *point));
    figure->setPosition(points.front());
    // Without a manager the first trip starts at the station like the later ones.
    journey.justStartedScene = hub().carIdleProps.hasManager();

    if (const Handle<Object> station = object().tryChild("CarToHarbourStation"))
        stationBucket = station->child<MoneyBucket>("MoneyBucket");
    else
        OrvelLogger::Error("MoneyTransportController: carMoneyAmountNumber not found");

    // What was on the wagon when the game was saved rides on.
    loadAtOnce(hub().carIdleProps.getTotalMoneyInCar());
}

void CarControler::onFrame() {
    // unload() clears carActive, so a managed train sets out again from here, while an unmanaged
    // one waits for a click.
    if (!carActive && hub().carIdleProps.hasManager()) activateCar();
    if (!carActive) return hint.wait(*trainArrow, floorControler->hasMoneyToPickUp(0));

    hint.dismiss(*trainArrow);
    // Two separate tests rather than an else: rideOut() may turn the train round, and the way back
    // then begins in the same frame.
    if (!movingBackToTrainstation) rideOut();
    if (movingBackToTrainstation) rideBack();
}

void CarControler::onGui() {
    if (TutorialController::getTutorialStageForProdScene() < trainStage) return;
    coin->setActive(collectedMoney != 0);
    text->object().setActive(collectedMoney != 0);
}

void CarControler::activateCarOnClick() {
    carMoveSpeed = carIdle->getCarMoveSpeed();
    activateCar();
}

void CarControler::activateCar() {
    const int openFloors = floorControler->getTotalAmountOfUnlockedFloors();
    if (carActive || openFloors == 0) return;
    // Must be set before placeSomewhereOnTheLine(), which draws the leg from it. Three open floors
    // give 4 stops, points 0 to 3.
    productionScenesAvailable = openFloors + 1;
    if (journey.justStartedScene)
        placeSomewhereOnTheLine();
    else
        startAnimation(State::MovingRight);
    journey.startTime = Time::now();
    carActive = true;
}

/// A managed train has been running while the player was away, so it need not be found empty at its station.
void CarControler::placeSomewhereOnTheLine() {
    movingBackToTrainstation = Random::range(0, 100) < 50;
    startAnimation(movingBackToTrainstation ? State::MovingLeft : State::MovingRight);
    // Money restored from the save is kept; a load is made up for an empty wagon on its way back.
    if (movingBackToTrainstation && collectedMoney == 0) {
        const IdleNumber trainCash = hub().CalculateTrainIdleCash(false);
        const IdleNumber floorCash = hub().CalculateFloorIdleCash(false);
        const double oneWay = hub().returnTotalTimeForTrainInOneDirection(capacity(), carIdle->getIdleLevel());
        // If the train earns less than the floors it returns full. Otherwise it carries what the
        // floors yield during one way: 20 seconds at 10 make 200.
        loadAtOnce(trainCash < floorCash ? capacity() : IdleNumber(oneWay * floorCash));
    }
    counter = Random::range(0, productionScenesAvailable - 1);
    nextCounter = counter + 1;
    journey.justStartedScene = false;
}

bool CarControler::advance(int from, int to) {
    return animationController.calculateAndAnimateProgress(points[from], points[to], *figure, carMoveSpeed, isAnimating,
                                                           journey);
}

void CarControler::rideOut() {
    // With 4 stops the last leg out is 2 to 3. Stepping on makes it 3 and 4, which is past the
    // end, so the step back yields 2 and 3, the same leg to be ridden in reverse.
    if (nextCounter == productionScenesAvailable) {
        movingBackToTrainstation = true;
        return setVariablesControllingCarMovement();
    }
    if (readyForNewAnimation) startAnimation(State::MovingRight);
    if (!advance(counter, nextCounter)) return;

    // The train has arrived at point counter + 1, which is where the floor with the number counter
    // lies.
    if (floorControler->hasMoneyToPickUp(counter))
        startRoutine(loadAt(counter));
    else
        setVariablesControllingCarMovement();
}

void CarControler::rideBack() {
    // The ends are swapped on the way back, because counter stays the one nearer to the station.
    if (!advance(nextCounter, counter)) return;
    if (counter == 0)
        startRoutine(unload());
    else
        setVariablesControllingCarMovement();
}

/// Begins the next leg.
void CarControler::setVariablesControllingCarMovement() {
    const int step = movingBackToTrainstation ? -1 : 1;
    counter += step;
    nextCounter += step;
    if (!movingBackToTrainstation) {
        readyForNewAnimation = true;
        // startAnimation() clears readyForNewAnimation again, so the turn to the left is not
        // overwritten by MovingRight in the next rideOut().
        if (nextCounter == productionScenesAvailable) startAnimation(State::MovingLeft);
    }
    // Each leg is timed from its own start.
    journey.startTime = Time::now();
}

Routine CarControler::loadAt(int floorNumber) {
    // onFrame() keeps calling advance() while this routine waits, and passes this flag on to the
    // animation controller.
    isAnimating = true;
    startAnimation(State::TrainIdleRight);
    const Handle<FloorIdle> floor = hub().getFloorIdle(floorNumber);
    const Handle<MoneyBucket> bucket = floor->getMoneyBucketComponent();
    if (!bucket) {
        OrvelLogger::Error("No Moneybucket found in unlocked floorIdleProps!!!");
        co_return;
    }

    // Below 0 when the wagon holds more than fits since a manager's effect ended: the excess goes into the bucket.
    IdleNumber amount = bucket->RemoveAtMostSoMuchMoney(capacity() - collectedMoney, floorNumber);
    float waitTime = LiftEmptyBasketWaitTime;
    if (!floor->getUnlockStateForIdle()) {
        OrvelLogger::Warning("Unhandled code!!!");
        amount = 0;
        waitTime = LiftLockedIdleWaitTime;
    } else if (amount > 0) {
        // An amount of 300 at a load speed of 75 takes 4 seconds, plus
        // LiftBasketUnloadingWaitTime.
        waitTime = static_cast<float>(amount / loadSpeed()) + LiftBasketUnloadingWaitTime;
        fillWagon(fillLevelOf(collectedMoney), fillLevelOf(collectedMoney + amount), waitTime);
    }

    co_await seconds(waitTime);

    isAnimating = false;
    // The leg is stepped on after the wait, since rideOut() reads counter and nextCounter in each
    // frame until then.
    setVariablesControllingCarMovement();
    // Wagon and bucket change by the same amount with no wait in between. A negative amount
    // lightens the wagon and adds to the bucket.
    setMoneyInCar(collectedMoney + amount);
    bucket->addCashMoney(-amount);
    bucket->SpawnDelta(amount, text->object());
    floor->OnMoneyBucketCashValueChanged();
}

Routine CarControler::unload() {
    isAnimating = true;
    startAnimation(State::TrainIdleLeft);
    // An empty wagon skips the division and unloads without a wait.
    const float waitTime = collectedMoney > 0 ? static_cast<float>(collectedMoney / loadSpeed()) : 0;
    fillWagon(wagonFilledPercentage, 0, waitTime);

    co_await seconds(waitTime);

    BaseIdleProps& harbour = hub().harbourIdleProps;
    // The load is added to what already lies at the harbour's entrance, and has to be read before
    // the wagon is emptied below.
    harbour.setTrainEntranceMoney(harbour.getCarEntranceMoney() + collectedMoney);
    setMoneyInCar(0);
    // counter and nextCounter are left at 0 and 1, which is the first leg of the next trip.
    isAnimating = movingBackToTrainstation = carActive = false;
    startAnimation(State::TrainIdleRight);
    calculateMoneyBucketFillState();
}

void CarControler::setMoneyInCar(const IdleNumber& money) {
    collectedMoney = money;
    hub().carIdleProps.setTotalMoneyInCar(money);
    text->setText(money.ToString());
}

void CarControler::loadAtOnce(const IdleNumber& money) {
    setMoneyInCar(money);
    fillWagon(0, fillLevelOf(money), 0);
}

void CarControler::fillWagon(float from, float to, float duration) {
    // The final level is noted at once, before the animation gets there, and unload() starts from
    // it.
    wagonFilledPercentage = to;
    // A filling still under way is stopped first, so that two routines do not drive the same
    // animator.
    filling.stop();
    filling = startRoutine(animateFill(animator, from, to, duration));
}

void CarControler::calculateMoneyBucketFillState() {
    stationBucket->OnCashMoneyChanged();
}

void CarControler::setVariableOfTrainAnimator(Animator& rig, State state) {
    rig.setBool("moving", state == State::MovingRight || state == State::MovingLeft);
    rig.setBool("flip", state == State::TrainIdleLeft || state == State::MovingLeft);
    // A speed changed through setCarMoveSpeed() reaches the rig with the next change of state.
    rig.setFloat("speed", carMoveSpeed);
    readyForNewAnimation = false;
}

IdleNumber CarControler::capacity() const {
    return carIdle->getCurrentIdleCapacity();
}

IdleNumber CarControler::loadSpeed() const {
    return carIdle->getIdleValue(IdleTypeIds::LOAD_SPEED, carIdle->getIdleLevel());
}

float CarControler::fillLevelOf(const IdleNumber& load) const {
    // A load of 150 with a capacity of 600 gives 0.25. The result exceeds 1 when the wagon holds
    // more than now fits.
    return static_cast<float>(load / capacity());
}

} // namespace quorrin
