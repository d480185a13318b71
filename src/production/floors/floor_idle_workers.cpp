/*
 * Keeps the floor's crew as large as its level demands and carries out pending upgrades. The
 * worker found in onCreate is the model for the rest: later ones are built beside it and take
 * their walking points from it. The crew is counted at the start and again in each frame that
 * runs, after which the floor rests until something wakes it.
 */
#include "production/floors/floor_idle.hpp"

#include "core/logging/orvel_logger.hpp"
#include "core/save/save_load_manager.hpp"
#include "core/scripts.hpp"
#include "core/state/game_scene_manager.hpp"
#include "production/floors/door_spawn.hpp"
#include "production/floors/money_bucket.hpp"
#include "production/floors/vovuv_controller.hpp"

namespace quorrin {

void FloorIdle::onCreate() {
    IdleBase::onCreate();
    _moneyBucket = child<MoneyBucket>("MoneyBucket");
    if (const Handle<Object> first = object().tryChild("Worker/FloorWorker"))
        vovuvTransformControllers = {first->get<VovuvController>()};
    else
        OrvelLogger::Error("No FloorWorker transform found");
}

void FloorIdle::onStart() {
    IdleBase::onStart();
    handleAmountOfWorkers();
}

void FloorIdle::onFrame() {
    IdleBase::onFrame();
    // The upgrade comes before the count, so that a floor unlocked in this frame gets its workers
    // in the same frame.
    TriggerUpgrade();
    handleAmountOfWorkers();
    // Until the manager's seat is next brought up to date the floor has nothing to do, unless a level is bought, the
    // floor unlocked or its level button held, and each of these wakes it.
    if (!isLevelButtonHeld()) restUntil(nextRefreshTime());
}

void FloorIdle::TriggerUpgrade() {
    FloorIdleProps& record = getIdleManagerIdle();
    if (!record.triggerUpgrade()) return;
    // Set before the save below, so that the saved state already has the floor unlocked.
    record.unlocked = true;
    scripts<SaveLoadManager>()->Save(false, false);
}

void FloorIdle::handleAmountOfWorkers() {
    const FloorIdleProps& record = getIdleManagerIdle();
    // A locked floor, or one without a first worker to copy, leaves floorHasAllWorkers as it was.
    if (!record.unlocked || vovuvTransformControllers.empty()) return;
    const int wanted = getAmountOfMoneyWorkers(record.idleLevel);
    // Only adds workers: with 3 present and 2 wanted, all 3 stay.
    while (std::ssize(vovuvTransformControllers) < wanted)
        createWorkerInstance();
    floorHasAllWorkers = true;
}

void FloorIdle::createWorkerInstance() {
    // Needs at least one worker in the list, which handleAmountOfWorkers checks before calling.
    VovuvController& first = *vovuvTransformControllers.front();
    const Handle<Object> worker = first.object().parent()->instantiate(floorWorkerTemplate);
    // The list does not hold the newcomer yet, hence the + 1: the second worker becomes
    // "FloorWorker2".
    worker->setName("FloorWorker" + std::to_string(vovuvTransformControllers.size() + 1));
    worker->setSiblingIndex(first.object().siblingIndex() + 1);
    vovuvTransformControllers.push_back(worker->get<VovuvController>());
    vovuvTransformControllers.back()->setVovuvPositions(first.getMovementPoints());
    if (!GameSceneManager::initializingProductionWorker()) child<DoorSpawn>("DoorSpawn")->startSpawnAnimation(*worker);
}

void FloorIdle::setMoveSpeedForWorkers(float speed) {
    for (const auto& worker : vovuvTransformControllers)
        worker->setMoveSpeed(speed);
}

void FloorIdle::OnMoneyBucketCashValueChanged() {
    _moneyBucket->OnCashMoneyChanged();
}

} // namespace quorrin
