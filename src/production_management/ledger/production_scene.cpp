/*
 * Counts the open scene's workers from the levels of its floors, train and harbour, and picks out
 * the link that limits its earnings for the ledger to store. All levels and cash figures come from
 * IdleManager, which has to be present for every count.
 */
#include "production_management/ledger/production_scene.hpp"

#include "core/scripts.hpp"
#include "platform/scene/scenes.hpp"
#include "production/hub/idle_manager.hpp"

#include <algorithm>

namespace quorrin {

const std::string& ProductionScene::sceneName() const {
    return object().scene().name();
}

// Each listed level reached adds one worker: level 8 gives 6, level 9 gives 7, level 50 gives 8,
// and from 399 on it stays at 11.
int ProductionScene::workersOfFloor(int level) {
    constexpr int firstWorkers = 6;
    constexpr int levelsWithNewWorker[] = {9, 49, 99, 199, 399};
    return firstWorkers +
           static_cast<int>(std::ranges::count_if(levelsWithNewWorker, [&](int l) { return l <= level; }));
}

// Levels 0 to 6 give 1 worker and level 7 gives 2. The cap of 330 is reached at level 2303, as
// 2303 / 7 + 1 = 330.
int ProductionScene::workersOfTrainOrHarbour(int level) {
    constexpr int levelsPerWorker = 7, mostWorkers = 330;
    return std::min(level / levelsPerWorker + 1, mostWorkers);
}

int ProductionScene::totalAmountOfWorkersInFloors() const {
    int workers = 0;
    for (const FloorIdleProps& floor : scripts<IdleManager>()->productionIdlesProps)
        if (floor.unlocked) workers += workersOfFloor(floor.idleLevel);
    return workers;
}

int ProductionScene::totalAmountOfWorkersInTrain() const {
    return workersOfTrainOrHarbour(scripts<IdleManager>()->carIdleProps.idleLevel);
}

int ProductionScene::totalAmountOfWorkersInBoat() const {
    return workersOfTrainOrHarbour(scripts<IdleManager>()->harbourIdleProps.idleLevel);
}

int ProductionScene::calculateTotalWorkersInScene() const {
    return totalAmountOfWorkersInFloors() + totalAmountOfWorkersInTrain() + totalAmountOfWorkersInBoat();
}

std::vector<ProductionType> ProductionScene::createAndFillProductionType() const {
    IdleManager& hub = *scripts<IdleManager>();
    const double floors = hub.CalculateFloorIdleCash(false);
    const double harbour = hub.CalculateBaseIdleCash(false);
    const double train = hub.CalculateTrainIdleCash(false);
    // A link that earns nothing stops the whole chain, so there are no parts to store.
    if (floors == 0 || harbour == 0 || train == 0) return {};

    std::vector<int> floorNumbers;
    std::vector<ProductionType> parts;
    // On a tie the floors go first, then the harbour: with floors 50, harbour 40 and train 40 the
    // part is "Ship".
    if (floors <= harbour && floors <= train) {
        floorNumbers = hub.getUnlockedFloorsWithManagers();
        // One part for each managed floor, in step with `floorNumbers`; for ship or train that
        // list stays empty.
        parts.assign(floorNumbers.size(), {"Floor"});
    } else {
        parts.push_back({harbour <= train ? "Ship" : "Train"});
    }
    hub.getProductionTypeValues(parts, floorNumbers);
    return parts;
}

} // namespace quorrin
