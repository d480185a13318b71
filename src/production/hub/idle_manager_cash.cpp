// What the scene earns by itself.
#include "city/happiness/happiness_controller.hpp"
#include "core/logging/orvel_logger.hpp"
#include "core/scripts.hpp"
#include "core/state/game_scene_manager.hpp"
#include "platform/text/numbers.hpp"
#include "production/floors/floor_idle.hpp"
#include "production/harbour/ship_idle.hpp"
#include "production/hub/idle_manager.hpp"
#include "production/train/car_idle.hpp"
#include "production_management/ledger/production_type.hpp"
#include "shop_online/shop/shop_items_manager.hpp"

namespace quorrin {
namespace {

using enum IdleTypeIds;

/// At speed 1: the seconds that a floor worker walks in a cycle, and that the harbour takes for one way.
constexpr double standardMoveTime = 1.875;
// Divided by the ship's MOVE_TIME this gives the seconds of one crossing: at a value of 0.625 the
// crossing lasts 2 seconds.
constexpr double distanceToTravelForShip = 1.25;
/// The idle cash is this many times smaller than the income in a second.
constexpr double idleCashDivisor = 5;

double doubledIf(bool boosted, double rate) {
    return boosted ? rate * 2 : rate;
}

double currentValue(IdleBase& element, IdleTypeIds stat) {
    return element.getIdleValue(stat, element.getIdleLevel());
}

// The divisions strip the happiness factor from capacity and speeds, so `happiness` must not be 0;
// getProductionTypeValues sees to that before calling.
void fillSpeedsAndCapacity(ProductionType& part, IdleBase& element, double happiness) {
    part.capacity = currentValue(element, CAPACITY) / happiness;
    part.timeToAdd = currentValue(element, MOVE_TIME) / happiness;
    // The number of movers is cut to a whole number and is not divided by happiness.
    part.numberOfFloorsOrWorkers = truncateToInt(currentValue(element, AMOUNT_MONEY_MOVERS));
    // A floor's figure is a ratio, in which happiness cancels.
    part.loadTime = element.getIdleType() == IdleType::Floor
                        ? currentValue(element, CAPACITY) / currentValue(element, EARN_TIME)
                        : currentValue(element, LOAD_SPEED) / happiness;
}

} // namespace

IdleNumber IdleManager::sceneIdleCash(bool x2VideoBoostIncluded) {
    // Floors, train and harbour pass the same goods along, so the scene earns only what the
    // weakest of them can handle, and one link without a manager brings the whole scene to 0. With
    // links of 300, 120 and 200, a boost factor of 2 and no double income, the result is 120 * 2 /
    // 5 = 48. The three calls also refresh the stored result of each link, and they pass false
    // because the boosts are applied once, to the minimum.
    const double slowestLink =
        std::min<double>({CalculateFloorIdleCash(false), CalculateTrainIdleCash(false), CalculateBaseIdleCash(false)});
    // The double income counts here and again in the boost factor.
    return doubledIf(ShopItemsManager::getAllTimeCashBoost(), slowestLink) *
           getTotalBoostsFactor(x2VideoBoostIncluded) / idleCashDivisor;
}

IdleNumber IdleManager::CalculateIdleCash() {
    return idleCashForScene = sceneIdleCash(true);
}

// The scene's stored cash stays as it was, but the stored results of the three links are still
// recomputed on the way.
IdleNumber IdleManager::CalculateIdleCashWithoutVideoBoost() {
    return sceneIdleCash(false);
}

// Must run after the manager has been entered in the element's record, since a link without one
// still counts as 0.
void IdleManager::setIdleCashAfterHiringManager() {
    scripts<GameSceneManager>()->setIdleCashAfterLeveling(CalculateIdleCash());
}

// `at` throws for an index outside the list, so callers must pass a zero-based floor number that
// exists.
bool IdleManager::floorEarns(int thisIdle) const {
    const FloorIdleProps& props = productionIdlesProps.at(thisIdle);
    return props.unlocked && props.hasManager();
}

// Floors work side by side, so their rates add up, whereas the links of the scene are compared by
// their minimum. The stored total is the one for the flag passed last.
IdleNumber IdleManager::CalculateFloorIdleCash(bool x2BoostActive) {
    double sum = 0;
    for (int floor = 0; floor < std::ssize(productionIdlesProps); ++floor)
        sum += CalculateFloorIdleCash(floor, x2BoostActive);
    return idleCashForProduction = sum;
}

IdleNumber IdleManager::CalculateFloorIdleCash(int thisIdle, bool x2BoostActive, int buyAmount) {
    // Leaves before the computation, so a floor without a manager does not touch the rate
    // remembered in lastFloorIdleCash.
    if (!floorEarns(thisIdle)) return 0;
    return doubledIf(x2BoostActive, CalculateFloorIdleCashWithoutBoosts(thisIdle, buyAmount));
}

// Every worker repeats a cycle of walking and working off one full load. EARN_TIME is used as an
// amount per second, not as a duration. With 2 workers, capacity 100, MOVE_TIME 1.5 and EARN_TIME
// 80, the cycle is 1.875 / 1.5 + 100 / 80 = 2.5 seconds and the rate 2 * 100 / 2.5 = 80.
IdleNumber IdleManager::CalculateFloorIdleCashWithoutBoosts(int thisIdle, int buyAmount) {
    FloorIdle& floor = *getFloorIdle(thisIdle);
    const int level = floor.getIdleLevel() + buyAmount;
    const double capacity = floor.getIdleValue(CAPACITY, level);
    const double cycle =
        standardMoveTime / floor.getIdleValue(MOVE_TIME, level) + capacity / floor.getIdleValue(EARN_TIME, level);
    const IdleNumber rate = floor.getIdleValue(AMOUNT_MONEY_MOVERS, level) * capacity / cycle;
    // Remembered under the floor's name for the "Dirty" getters. They look it up by the name in
    // productionIdlesProps, so both names must agree, or the lookup misses and the rate is
    // computed anew.
    lastFloorIdleCash.setValue(floor.getIdleManagerIdle().idleName, rate);
    return rate;
}

// Only this form divides by 5; the one without boosts hands back the full rate. A remembered rate
// of 80 gives 160 / 5 = 32 with the boost.
IdleNumber IdleManager::GetDirtyFloorIdleCash(int thisIdle, bool x2BoostActive) {
    if (!floorEarns(thisIdle)) return 0;
    return doubledIf(x2BoostActive, GetDirtyFloorIdleCashWithoutBoosts(thisIdle)) / idleCashDivisor;
}

// The first request for a floor computes the rate at its present level and thereby stores it.
// Later requests return the stored number, which changes only when
// CalculateFloorIdleCashWithoutBoosts runs again for that floor.
IdleNumber IdleManager::GetDirtyFloorIdleCashWithoutBoosts(int thisIdle) {
    const std::string& key = productionIdlesProps.at(thisIdle).idleName;
    return lastFloorIdleCash.hasValue(key) ? lastFloorIdleCash.getValue(key)
                                           : CalculateFloorIdleCashWithoutBoosts(thisIdle, 0);
}

IdleNumber IdleManager::CalculateTrainIdleCash(bool x2BoostActive) {
    return idleCashForTrain = CalculateTrainIdleCash(x2BoostActive, 0);
}

// Unlike the form without `buyAmount`, this one leaves idleCashForTrain alone, so a preview of
// higher levels does not replace the stored result.
IdleNumber IdleManager::CalculateTrainIdleCash(bool x2BoostActive, int buyAmount) {
    return carIdleProps.hasManager() ? doubledIf(x2BoostActive, CalculateTrainIdleCashWithoutBoosts(buyAmount)) : 0;
}

// A load is delivered once per round trip, hence twice the time of one direction. With capacity
// 100, three unlocked floors, MOVE_TIME 2 and LOAD_SPEED 50, one direction takes 4 / 2 + 100 / 50
// = 4 seconds and the rate is 100 / 8 = 12.5.
IdleNumber IdleManager::CalculateTrainIdleCashWithoutBoosts(int buyAmount) {
    const int level = carIdleProps.idleLevel + buyAmount;
    const double capacity = getTrainIdle()->getIdleValue(CAPACITY, level);
    return capacity / (2 * returnTotalTimeForTrainInOneDirection(capacity, level));
}

// The way is one unit for each unlocked floor plus one more, so opening a floor lengthens every
// trip and lowers the train's rate until its level rises.
double IdleManager::returnTotalTimeForTrainInOneDirection(double capacity, int level) {
    CarIdle& train = *getTrainIdle();
    return (calcNumUnlockerdFloors() + 1) / train.getIdleValue(MOVE_TIME, level) +
           capacity / train.getIdleValue(LOAD_SPEED, level);
}

IdleNumber IdleManager::CalculateBaseIdleCash(bool x2BoostActive) {
    return idleCashForShip = CalculateBaseIdleCash(x2BoostActive, 0);
}

IdleNumber IdleManager::CalculateBaseIdleCash(bool x2BoostActive, int buyAmount) {
    return harbourIdleProps.hasManager() ? doubledIf(x2BoostActive, CalculateShipIdleCashWithoutBoosts(buyAmount)) : 0;
}

// Each way consists of handling a full load and one crossing. With 2 movers, capacity 100,
// LOAD_SPEED 50 and MOVE_TIME 0.625, one way takes 2 + 2 = 4 seconds and the rate is 2 * 100 / 8 =
// 25.
IdleNumber IdleManager::CalculateShipIdleCashWithoutBoosts(int buyAmount) {
    ShipIdle& ship = *getShipIdle();
    const int level = harbourIdleProps.idleLevel + buyAmount;
    const double capacity = ship.getIdleValue(CAPACITY, level);
    const double oneWay =
        capacity / ship.getIdleValue(LOAD_SPEED, level) + distanceToTravelForShip / ship.getIdleValue(MOVE_TIME, level);
    return ship.getIdleValue(AMOUNT_MONEY_MOVERS, level) * capacity / (2 * oneWay);
}

IdleNumber IdleManager::calculateWorkerCapacity(int thisIdle, int idleLevel) {
    return getFloorIdle(thisIdle)->getIdleValue(CAPACITY, idleLevel);
}

IdleNumber IdleManager::calculateWorkerMoveSpeed(int thisIdle) {
    return currentValue(*getFloorIdle(thisIdle), MOVE_TIME);
}

IdleNumber IdleManager::calculateWorkerMoveSpeed(int thisIdle, int idleLevel) {
    return getFloorIdle(thisIdle)->getIdleValue(MOVE_TIME, idleLevel);
}

IdleNumber IdleManager::calculateFloorEarnSpeed(int thisIdle) {
    return calculateFloorEarnSpeed(thisIdle, productionIdlesProps.at(thisIdle).idleLevel);
}

// Capacity over the amount worked off per second: a load of 100 at 80 a second takes 1.25 seconds.
IdleNumber IdleManager::calculateFloorEarnSpeed(int thisIdle, int idleLevel) {
    return calculateWorkerCapacity(thisIdle, idleLevel) / getFloorIdle(thisIdle)->getIdleValue(EARN_TIME, idleLevel);
}

IdleNumber IdleManager::calculateAmountOfWorkers(int thisIdle, int idleLevel) {
    return getFloorIdle(thisIdle)->getIdleValue(AMOUNT_MONEY_MOVERS, idleLevel);
}

// Unlock prices are read at level 0, whatever level the floor has.
IdleNumber IdleManager::getUnlockCash(int thisIdle) {
    return getFloorIdle(thisIdle)->getIdleValue(UNLOCK_CASH, 0);
}

IdleNumber IdleManager::getUnlockDiamonds(int thisIdle) {
    return getFloorIdle(thisIdle)->getIdleValue(UNLOCK_SUPER_CASH, 0);
}

// The indexes are zero-based and ascending, in the form that getProductionTypeValues takes as
// `floorList`.
std::vector<int> IdleManager::getUnlockedFloorsWithManagers() const {
    std::vector<int> floors;
    for (int floor = 0; floor < std::ssize(productionIdlesProps); ++floor)
        if (floorEarns(floor)) floors.push_back(floor);
    return floors;
}

void IdleManager::getProductionTypeValues(std::vector<ProductionType>& productionTypes,
                                          const std::vector<int>& floorList) {
    double happiness = scripts<HappinessController>()->getHappinessFactor();
    if (happiness == 0) {
        OrvelLogger::Error("getProductionTypeValues() has value 0. Changing it to 1 to avoid NaN");
        happiness = 1;
    }
    // Advances only when a "Floor" record has been filled, so with the list {0, 2} the first such
    // record gets floor 0 and the second floor 2. Once the list is used up, further "Floor"
    // records keep the values they came with.
    auto nextFloor = floorList.begin();
    for (ProductionType& part : productionTypes) {
        if (part.idleTypeName == "Floor") {
            if (nextFloor != floorList.end() && floorEarns(*nextFloor))
                fillSpeedsAndCapacity(part, *getFloorIdle(*nextFloor++), happiness);
        } else if (part.idleTypeName == "Train") {
            fillSpeedsAndCapacity(part, *getTrainIdle(), happiness);
            // Has to follow the call above, which has just written the train's number of movers
            // into the same field.
            part.numberOfFloorsOrWorkers = calcNumUnlockerdFloors();
        } else {
            // Any name other than "Floor" and "Train" is taken for the harbour.
            fillSpeedsAndCapacity(part, *getShipIdle(), happiness);
        }
    }
}

} // namespace quorrin
