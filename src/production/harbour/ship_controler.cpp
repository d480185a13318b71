/*
 * Moves money from the transfer station to the player's cash. Each frame a manager may start a
 * trip, a ship under way is moved on, the crew is brought up to its size and idle workers are
 * given amounts to fetch. A trip alternates between the coroutine waitAndTurn(), which waits at
 * either end and flips the direction, and sail(), which covers the leg between them. The flags
 * shipActivatedFromManager, shipActive, movingTowardsHarbour and isAnimating tie the two together,
 * so they have to change in step.
 */
#include "production/harbour/ship_controler.hpp"

#include "core/logging/orvel_logger.hpp"
#include "core/rewards/spawn_objects.hpp"
#include "core/scripts.hpp"
#include "core/state/game_manager.hpp"
#include "core/state/game_scene_manager.hpp"
#include "platform/animation/animator.hpp"
#include "platform/services/time.hpp"
#include "platform/widgets/image.hpp"
#include "production/floors/door_spawn.hpp"
#include "production/floors/money_bucket.hpp"
#include "production/harbour/ship_idle.hpp"
#include "production/harbour/transport_worker.hpp"
#include "production/hub/idle_manager.hpp"
#include "production/motion/cargo_fill.hpp"
#include "production/motion/walk_points.hpp"

#include <fmt/core.h>

namespace quorrin {
namespace {

/// The size of the shower of coins, whatever is paid.
constexpr double payoutFlyIn = 100;

BaseIdleProps& record() {
    return scripts<IdleManager>()->harbourIdleProps;
}

} // namespace

void ShipControler::onCreate() {
    shipIdle = child<ShipIdle>("Ship");
    figure = shipIdle->child("Boat_rig Variant");
    animator = figure->get<Animator>();
    transferBucket = child<MoneyBucket>("MoneyBucket");
    if (const auto first = child("Harbour/TransportWorker")->get<TransportWorker>())
        transportWorkers = {first};
    else
        OrvelLogger::Error("TransportWorker not set in Harbour");
}

void ShipControler::onStart() {
    shipStart = positionFor(*figure, *child("ShipStart"));
    shipFinish = positionFor(*figure, *child("ShipFinish"));
    figure->setPosition(shipStart);
    startAnimation(State::InStartPosition);
    child<Image>("Harbour/Walkway")->setSprite(walkways.at(scripts<IdleManager>()->getIndexForContinent()));
    shipMoveSpeed = shipIdle->getMoveSpeed();
    // Comes before the bucket is refreshed, so that the bucket shows the recovered money as well.
    recoverStoredLoads();
    calculateMoneyBucketFillState();
}

/// Every worker begins at home, so what they carried when the game was saved has arrived.
void ShipControler::recoverStoredLoads() {
    for (IdleNumber& load : record()._transportWorkerMoneyList) {
        GameSceneManager::setMoneyInTransferStation(GameSceneManager::getMoneyInTransferStation() + load);
        // Cleared once credited, or the next start would credit the same load again.
        load = 0;
    }
}

void ShipControler::onFrame() {
    const bool moneyIsWaiting = GameSceneManager::getMoneyInTransferStation() > 0;
    // This asks again on every frame while money waits; activateShip() ignores the call until the
    // ship is back.
    if (record().hasManager() && moneyIsWaiting) activateShip();
    if (shipActive) {
        hint.dismiss(*shipArrow);
        sail();
    } else {
        hint.wait(*shipArrow, moneyIsWaiting && !record().hasManager());
    }

    // One pass can add several workers, for instance when a saved level already calls for five.
    while (std::ssize(transportWorkers) < static_cast<int>(stat(IdleTypeIds::AMOUNT_MONEY_MOVERS)))
        createTransportWorkerInstance();
    // Cleared only after the loop above: workers made while the flag is set simply appear, later
    // ones come through the door.
    GameSceneManager::setInitializingProductionWorker(false);
    dispatchWorkers();
}

void ShipControler::activateShip() {
    // One trip at a time. The flag is set for a tap as well as for a manager, and sail() clears it
    // when the ship is home. shipActive would not do here, as it is still false during loading.
    if (shipActivatedFromManager) return;
    shipActivatedFromManager = true;
    hint.dismiss(*shipArrow);

    const double waiting = GameSceneManager::getMoneyInTransferStation();
    const double capacity = stat(IdleTypeIds::CAPACITY);
    // Only one capacity counts towards the time, however many movers there are. With 2000 waiting,
    // a capacity of 515 and a speed of 128.75, loading takes 515 / 128.75 = 4 seconds.
    waitTime = static_cast<float>(std::min(waiting, capacity) / stat(IdleTypeIds::LOAD_SPEED));
    // The movers multiply the amount instead: two of them take min(2000, 515 * 2) = 1030. The
    // money stays in the station until loading ends.
    collectedMoney = std::min(waiting, capacity * stat(IdleTypeIds::AMOUNT_MONEY_MOVERS));
    fillHold(static_cast<float>(collectedMoney / capacity));
    startRoutine(waitAndTurn());
}

/// Loads at the quay, where the player is paid, or unloads at the far point; then sets sail for the other.
Routine ShipControler::waitAndTurn() {
    co_await seconds(waitTime);

    // The flag still tells of the leg that ended here: true means that the ship lies at the quay,
    // which is also how it begins.
    if (movingTowardsHarbour) {
        // The balance is read afresh, because workers may have delivered more during the wait.
        // Only the amount fixed at the start of loading is taken off, so their money stays for the
        // next trip.
        GameSceneManager::setMoneyInTransferStation(GameSceneManager::getMoneyInTransferStation() - collectedMoney);
        // Boosts raise the payout, not what the station loses: with a factor of 2, taking 1030
        // pays 2060.
        transferMoneyInBank(collectedMoney * scripts<IdleManager>()->getTotalBoostsFactor(true));
        calculateMoneyBucketFillState();
    } else {
        startAnimation(State::EnteringHarbour);
    }
    movingTowardsHarbour = !movingTowardsHarbour;
    // The leg is timed from here, so the wait does not count as sailing time.
    journey.startTime = Time::now();
    isAnimating = false;
    shipActive = true;
}

void ShipControler::transferMoneyInBank(const IdleNumber& amount) {
    const auto game = scripts<GameManager>();
    game->addCashMoney(amount);
    game->setCurrentlyEarnedCash(amount);
    // Coins fly over an open panel, where they would come out of nowhere.
    if (amount > 0 && Scenes::count() == 1)
        find<SpawnObjects>("Canvas_GUI")
            ->SpawnObjectsOfType(payoutFlyIn, coinStartPoint, SpawnObjects::MoneyTargetType::Cash);
    collectedMoney = 0;
}

void ShipControler::sail() {
    const Vec2 from = movingTowardsHarbour ? shipFinish : shipStart, to = movingTowardsHarbour ? shipStart : shipFinish;
    if (!animationController.calculateAndAnimateProgress(from, to, *figure, shipMoveSpeed, isAnimating, journey))
        return;

    if (movingTowardsHarbour) {
        // The direction is left at true, so the next waitAndTurn() takes the branch that loads and
        // pays.
        shipActive = shipActivatedFromManager = false;
        startAnimation(State::InStartPosition);
    } else {
        // shipActive stays true while the ship unloads, so sail() keeps running. This flag marks
        // the stop until waitAndTurn() clears it for the way back.
        isAnimating = true;
        fillHold(0);
        // Unloading takes as long as loading did, since waitTime is still the one set in
        // activateShip().
        startRoutine(waitAndTurn());
    }
}

void ShipControler::setVariableOfShipAnimator(Animator& rig, State state) {
    rig.setBool("front", state == State::InStartPosition);
}

void ShipControler::fillHold(float level) {
    filling.stop();
    filling = startRoutine(animateFill(animator, shipFilledPercentage, level, waitTime));
    // Stored at once, not when the animation ends, as the level from which the next fill starts.
    shipFilledPercentage = level;
}

void ShipControler::createTransportWorkerInstance() {
    TransportWorker& first = *transportWorkers.front();
    const Handle<Object> worker = first.object().parent()->instantiate(transportWorkerTemplate);
    worker->setName("TransportWorker" + std::to_string(transportWorkers.size() + 1));
    transportWorkers.push_back(worker->get<TransportWorker>());
    // The new worker needs its own points before it starts, or it would look up the first
    // worker's. It must be in the list by then too, because it takes its number from its place
    // there.
    transportWorkers.back()->takePointsBeside(first);
    if (!GameSceneManager::initializingProductionWorker())
        child<DoorSpawn>("DoorSpawnHarbour")->startSpawnAnimation(*worker);
}

void ShipControler::dispatchWorkers() {
    IdleNumber waiting = record().getCarEntranceMoney();
    // A crew that sets out together shares the money; stragglers find out what is left when they get there.
    const bool sharesOut = allWorkersAreAtHome();
    for (const auto& worker : transportWorkers) {
        if (waiting <= 0) break;
        if (!worker->WaitingAtHomePosition()) continue;
        // A worker that was given an amount on an earlier frame keeps it.
        if (!worker->currentlyPickingUpMoney)
            worker->PickUpMoney(std::min<double>(stat(IdleTypeIds::CAPACITY), waiting));
        // With 800 waiting and a capacity of 515, the first of two workers gets 515 and the second
        // the remaining 285. Amounts given earlier are subtracted too, so they are not handed out
        // twice.
        if (sharesOut) waiting -= worker->getMoneyToPickUp();
    }
}

bool ShipControler::allWorkersAreAtHome() const {
    return std::ranges::all_of(transportWorkers, [](const auto& worker) { return worker->WaitingAtHomePosition(); });
}

int ShipControler::getWorkerNumberIndex(const TransportWorker& worker) const {
    int index = 0;
    while (index < std::ssize(transportWorkers) && transportWorkers[index].get() != &worker)
        ++index;
    if (index < std::ssize(transportWorkers))
        OrvelLogger::Info(fmt::format("Found index {} for transportWorker transform {}", index, worker.name()));
    else
        OrvelLogger::Error("Found no index for transportWorker transform " + worker.name());
    // For a worker that is not in the list this is the list's size, one past the last valid index.
    return index;
}

void ShipControler::calculateMoneyBucketFillState() {
    transferBucket->OnCashMoneyChanged();
}

IdleNumber ShipControler::stat(IdleTypeIds id) const {
    return shipIdle->getIdleValue(id, shipIdle->getIdleLevel());
}

} // namespace quorrin
