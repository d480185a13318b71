/*
 * Carries money from the train's entrance to the transfer station, one trip at a time.
 * ShipControler assigns an amount with PickUpMoney(), and the next frame sends the worker out.
 * From there the animations drive the trip: PickUp() and PutDown() mark the stop, and
 * handleFinishedAnimation() then moves the money. The load is kept in the harbour's record under
 * the worker's number while it is carried.
 */
#include "production/harbour/transport_worker.hpp"

#include "core/logging/orvel_logger.hpp"
#include "core/scripts.hpp"
#include "core/state/game_scene_manager.hpp"
#include "customisation/figures/worker_sprite_resolvers.hpp"
#include "platform/animation/animator.hpp"
#include "production/harbour/ship_controler.hpp"
#include "production/harbour/ship_idle.hpp"
#include "production/hub/idle_manager.hpp"
#include "production/motion/worker_rig.hpp"
#include "production/train/car_controler.hpp"

namespace quorrin {
namespace {

/// The harbour speed at which the walk plays at its own pace.
constexpr float usualSpeed = 0.625f;
constexpr float secondsBetweenDepartures = 0.5f;
/// From one worker to the next.
constexpr Vec2 stepAside{44, 14};

BaseIdleProps& record() {
    return scripts<IdleManager>()->harbourIdleProps;
}

} // namespace

void TransportWorker::onCreate() {
    shipControler = object().getInParent<ShipControler>();
    animator = get<Animator>();
    rori = child("Rori");
    bodyAnimator = rori->get<Animator>();
}

void TransportWorker::onStart() {
    home = positionFor(object(), *walkPoints().start);
    station = positionFor(object(), *walkPoints().end);
    // Exactly level, or the figure would turn its back as though it walked away.
    station.y = home.y;
    object().sortingOrder = static_cast<int>(home.y);
    // Needs both home and station, as it interpolates between them.
    placeOnTheWay(0);
    scripts<IdleManager>()->addTransportWorker(this);
    // Serves twice: as the place in the line when the crew leaves together, and as the slot of
    // this worker's load in the record.
    workerNumber = shipControler->getWorkerNumberIndex(*this);
    moneyToPickUp = 0;
    currentlyPickingUpMoney = false;
    setMoveSpeed();
    enrolAndDress(*rori, IdleType::Base);
}

void TransportWorker::onFrame() {
    if (!GameSceneManager::gameStarted()) return OrvelLogger::Error("Game has not been started yet!");
    if (!workerActive && moneyToPickUp > 0) setOut();
}

void TransportWorker::setOut() {
    // Someone is already on the way, so this worker leaves alone and at once, without waiting its
    // turn.
    if (!shipControler->allWorkersAreAtHome()) {
        workerActive = true;
        bodyAnimator->resetTrigger("Putdown");
        return animator->setTrigger("Return");
    }
    // The first worker to notice its amount starts the whole crew, including those without one;
    // takeLoad() moves no money for these.
    for (const auto& worker : shipControler->getTransportWorkers())
        if (worker->object().isActive()) worker->startRoutine(worker->setOutInTurn());
}

Routine TransportWorker::setOutInTurn() {
    // Set before the wait, so that a worker waiting its turn already counts as away and onFrame()
    // does not send it again.
    workerActive = true;
    // Worker 0 leaves at once, worker 3 after 1.5 seconds.
    co_await seconds(static_cast<float>(workerNumber) * secondsBetweenDepartures);
    // Read again at departure, because the speed may have changed since the last trip.
    setMoveSpeed();
    animator->setTrigger("Return");
}

void TransportWorker::PickUpMoney(const IdleNumber& amount) {
    moneyToPickUp = amount;
    currentlyPickingUpMoney = true;
}

void TransportWorker::PickUp() {
    isPickingUp = true;
    // "Return" sends the worker to the train and "Deliver" sends it home. Both are cleared on
    // arrival, so that a leftover trigger cannot start the same leg again.
    animator->resetTrigger("Return");
    bodyAnimator->setBool("back", true);
    bodyAnimator->setBool("flip", false);
    bodyAnimator->setTrigger("Pickup");
}

void TransportWorker::PutDown() {
    isPickingUp = false;
    animator->resetTrigger("Deliver");
    bodyAnimator->setBool("back", false);
    bodyAnimator->setBool("flip", false);
    bodyAnimator->setTrigger("Putdown");
}

void TransportWorker::handleFinishedAnimation() {
    // Both stops end in this same call; the flag set by PickUp() or PutDown() tells them apart.
    isPickingUp ? takeLoad() : deliverLoad();
}

void TransportWorker::takeLoad() {
    if (moneyToPickUp != 0) {
        const double waiting = record().getCarEntranceMoney();
        // The amount was assigned before the walk, and colleagues may have emptied the entrance
        // since. With 515 assigned and 285 left, the worker takes 285 and leaves 0.
        const double load = std::min<double>(waiting, moneyToPickUp);
        // Kept in the record rather than in the worker, so that ShipControler can credit it at the
        // next start if the game ends on the way.
        record().setTransportWorkerMoney(workerNumber, load);
        record().setTrainEntranceMoney(waiting - load);
        // Otherwise onFrame() would send the worker out again for the same amount as soon as it is
        // home.
        moneyToPickUp = 0;
        bodyAnimator->setBool("full", load > 0);
        find<CarControler>("CarObjects")->calculateMoneyBucketFillState();
    }
    // Outside the condition, so that a worker with nothing to fetch walks home too.
    animator->setTrigger("Deliver");
    bodyAnimator->resetTrigger("Pickup");
}

void TransportWorker::deliverLoad() {
    GameSceneManager::setMoneyInTransferStation(GameSceneManager::getMoneyInTransferStation() +
                                                record().getTransportWorkerMoney(workerNumber));
    // Emptied right after crediting, so that the load cannot be paid in twice.
    record().setTransportWorkerMoney(workerNumber, 0);
    startAnimation("IdleState");
    placeOnTheWay(0);
    // From here on the worker counts as waiting at home, and dispatchWorkers() may give it a new
    // amount.
    currentlyPickingUpMoney = workerActive = false;
    shipControler->calculateMoneyBucketFillState();
}

void TransportWorker::setMoveSpeed() {
    // A move speed of 1.25 plays the walk at 1.25 / 0.625 = 2 times its own pace. As the
    // animations pace the trip, this also shortens it.
    animator->setSpeed(scripts<IdleManager>()->getShipIdle()->getMoveSpeed() / usualSpeed);
}

void TransportWorker::startAnimation(std::string_view name) {
    static constexpr std::pair<std::string_view, RigFlags> moves[] = {
        {"VovuvWalkingEmpty", {.flip = true, .moving = true}},
        {"VovuvWorkUp", {.flip = true, .moving = false, .full = true}},
        {"VovuvWalkingLoaded", {.flip = false, .moving = true, .full = true}},
        {"VovuvWorkDown", {.moving = false, .full = false}},
        {"IdleState", {.back = false, .moving = false, .full = false}},
    };
    for (const auto& [move, flags] : moves)
        if (move == name) flags.applyTo(*bodyAnimator);
}

void TransportWorker::placeOnTheWay(float fraction) {
    object().setPosition(lerp(home, station, fraction));
}

const WalkPoints& TransportWorker::walkPoints() {
    // Skipped for a worker that was given points by takePointsBeside(); only one without any falls
    // back to the first points in the scene.
    if (!points.start)
        points = {find("HarbourMoneyBucket/HarbourUnloadingStations")->childAt(0),
                  find("CarToHarbourStation/CarToHarbourLoadingpoints")->childAt(0)};
    return points;
}

void TransportWorker::takePointsBeside(TransportWorker& colleague) {
    // Goes through walkPoints() because the colleague may not have looked up its own points yet.
    points = colleague.walkPoints().copyForNewWorker(stepAside);
}

void TransportWorker::dressVovuvWithOutfit() {
    dressInActiveOutfit(*rori, IdleType::Base);
}

void TransportWorker::setVovuvMood() {
    rori->get<WorkerSpriteResolvers>()->setVovuvMood();
}

} // namespace quorrin
