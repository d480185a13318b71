/*
 * Binds the shared supply-building logic to the entertainment buildings. The base class does the
 * unlocking, levelling and filling, and calls the three overrides when it needs or changes the
 * city's figures.
 */
#pragma once

#include "city/buildings/supply_building_controller.hpp"

namespace quorrin {

/// The three entertainment buildings, on "Entertainments".
class EntertainmentControler : public SupplyBuildingController {
public:
    EntertainmentControler() : SupplyBuildingController(BuildingTypes::Entertainment) {}

    void OnSupplyButtonClicked(Object& building) { openDialog(building); }
    bool levelEntertainment(Entertainment& building) { return levelUp(building); }
    int getAmountOfUnlockedEntertainments() const { return unlockedCount(); }
    // The index is the child's position, which is also its row in entertainmentTerms.
    Handle<Object> getEntertainmentTransform(int index) const { return object().childAt(index); }

protected:
    int suppliedInCity() const override;
    void reportFill(int served) override;
    void reportCapacity() override;
};

} // namespace quorrin
