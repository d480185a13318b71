#pragma once

#include "city/buildings/buildings.hpp"
#include "city/buildings/supply_controller.hpp"

namespace quorrin {

/// The ten houses, on "Houses". Together they set how many workers the continent can hold.
class HouseController : public SupplyController {
public:
    HouseController() : SupplyController(BuildingTypes::House) {}

    /// Buys the next level and shows it; false if that was refused.
    bool levelHouse(House& house);
    static int getCapacityForLevel(int level) { return houseTerms[0].capacityAt(level); }
    Handle<Object> getHouseTransform(int index) const { return object().childAt(index); }
    static Handle<House> getHouseComponent(const Object& building) { return building.get<House>(); }
    int getAllUnlockedHouses() const { return unlockedCount(); }

protected:
    bool isUnlocked(const Object& building) const override;
    void UnlockSupply(Object& building) override;
    void onBuildStarted() override;
    void showBuilt(Object& building) override;
    bool offersAtStart() const override { return true; }

private:
    void setMaxCapacityAndUpgradeCost(House& house);
    IdleNumber getLevelUpCosts(const House& house) const;
};

} // namespace quorrin
