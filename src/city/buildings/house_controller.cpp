/*
 * Unlocks and levels the houses, and has the city's total room updated after each change.
 */
#include "city/buildings/house_controller.hpp"

#include "city/state/city_controller.hpp"

namespace quorrin {

bool HouseController::isUnlocked(const Object& building) const {
    return getHouseComponent(building)->isUnlocked;
}

void HouseController::UnlockSupply(Object& building) {
    House& house = *getHouseComponent(building);
    house.isUnlocked = true;
    setMaxCapacityAndUpgradeCost(house);
}

// Houses go up one at a time.
void HouseController::onBuildStarted() {
    // The offer has already moved on, so this blocks the buttons of the next house until showBuilt
    // frees them.
    setOfferInteractable(false);
}

void HouseController::showBuilt(Object& building) {
    SupplyController::showBuilt(building);
    showLevel(building, getHouseComponent(building)->level);
    setOfferInteractable(true);
}

bool HouseController::levelHouse(House& house) {
    if (!payForLevel(house.level, house.upgradeCost)) return false;
    // The level must rise before the figures are set again: going from 1 to 2 lifts the capacity
    // from 50 to 250.
    ++house.level;
    setMaxCapacityAndUpgradeCost(house);
    // showBuilt is not used here, because it would free the offer while another house is still
    // being built.
    showLevel(house.object(), house.level);
    return true;
}

void HouseController::setMaxCapacityAndUpgradeCost(House& house) {
    house.maxCapacity = getCapacityForLevel(house.level);
    house.upgradeCost = getLevelUpCosts(house);
    _cityController->setTotalHouseCapacity();
}

IdleNumber HouseController::getLevelUpCosts(const House& house) const {
    return termsFor(house.object()).levelUpCostAt(house.level, location());
}

} // namespace quorrin
