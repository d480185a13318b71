/*
 * Binds the shared supply-building logic to the food stations. The public methods forward to the
 * base class under the group's own names, and the overrides pass its results to the city.
 */
#pragma once

#include "city/buildings/supply_building_controller.hpp"

namespace quorrin {

/// The three food stations, on "FoodStations".
class FoodControler : public SupplyBuildingController {
public:
    FoodControler() : SupplyBuildingController(BuildingTypes::FoodStation) {}

    void OnFoodStationButtonClicked(Object& building) { openDialog(building); }
    bool levelFoodStation(Food& building) { return levelUp(building); }
    int getAmountOfUnlockedFoodSupplies() const { return unlockedCount(); }
    // The index is the child's position, which is also its row in foodStationTerms.
    Handle<Object> getFoodStationTransform(int index) const { return object().childAt(index); }

protected:
    int suppliedInCity() const override;
    void reportFill(int served) override;
    void reportCapacity() override;
};

} // namespace quorrin
