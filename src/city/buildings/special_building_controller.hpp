#pragma once

#include "city/buildings/supply_controller.hpp"

namespace quorrin {

/// The two special buildings, on "SpecialBuildings". Each one opens a further level in the town hall.
class SpecialBuildingController : public SupplyController {
public:
    SpecialBuildingController() : SupplyController(BuildingTypes::Special) {}

    int getAmountOfUnlockedSpecialBuildings() const { return unlockedCount(); }

protected:
    bool isUnlocked(const Object& building) const override;
    void UnlockSupply(Object& building) override;
    void showBuilt(Object& building) override;
    double getCostToUnlockSupply() const override;
    bool offersAtStart() const override;

private:
    static void activateAnimationsAndShadows(Object& building);
};

} // namespace quorrin
