/*
 * Unlocks the special buildings and shows their animations once they stand. They have no levels,
 * so unlocking only sets a flag.
 */
#include "city/buildings/special_building_controller.hpp"

#include "city/buildings/buildings.hpp"

namespace quorrin {

bool SpecialBuildingController::isUnlocked(const Object& building) const {
    return building.get<SpecialBuilding>()->isUnlocked;
}

void SpecialBuildingController::UnlockSupply(Object& building) {
    building.get<SpecialBuilding>()->isUnlocked = true;
}

void SpecialBuildingController::showBuilt(Object& building) {
    SupplyController::showBuilt(building);
    activateAnimationsAndShadows(building);
}

void SpecialBuildingController::activateAnimationsAndShadows(Object& building) {
    building.child("VovuvAnimations")->show();
    // Walkways are optional, unlike the animations above.
    if (const auto walkways = building.tryChild("Walkways")) walkways->show();
}

double SpecialBuildingController::getCostToUnlockSupply() const {
    // The price comes from the component, not from the table, and needs a building on offer.
    return _supplyToUnlockTransform->get<SpecialBuilding>()->unlockCost;
}

bool SpecialBuildingController::offersAtStart() const {
    // Once one special building stands, the next is offered whatever the tutorial stage.
    return unlockedCount() > 0 || SupplyController::offersAtStart();
}

} // namespace quorrin
