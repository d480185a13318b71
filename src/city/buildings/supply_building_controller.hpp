#pragma once

#include "city/buildings/buildings.hpp"
#include "city/buildings/supply_controller.hpp"

namespace quorrin {

/// A group of buildings that are filled with super candies, at one candy for each worker and second.
class SupplyBuildingController : public SupplyController {
public:
    /// Whether the player could pay the cost that calcFillCost gave last.
    bool upgradeButtonState = false;

    /// Opens the building's dialog.
    void openDialog(Object& building);
    int getCapacityOnLevel(const SupplyBuilding& building, int level) const;
    std::string getSpriteForBuilding(const SupplyBuilding& building) const;

    /// How many workers a fill would serve.
    int getFactor(const SupplyBuilding& building) const;
    IdleNumber calcFillCost(const SupplyBuilding& building);
    /// Whether a fill now would serve anybody, and the player could pay for it.
    bool canFill(const SupplyBuilding& building) const;
    /// Seconds. One choice serves the whole group, cut to the room left in the building that was opened last.
    int getFillTime() const { return fillTime; }
    void setFillTime(int seconds);
    /// Chooses the longest fill that the player can pay for.
    void calcMaxFillTime(const SupplyBuilding& building);
    /// Fills the building for the chosen time; false if the fill was refused, and the player told why.
    bool fillSupply(SupplyBuilding& building);

protected:
    using SupplyController::SupplyController;

    /// Buys the next level and shows it; false if that was refused.
    bool levelUp(SupplyBuilding& building);

    bool isUnlocked(const Object& building) const override;
    void UnlockSupply(Object& building) override;
    void onBuildStarted() override;
    void showBuilt(Object& building) override;
    void onBuildEnded(Object& building) override;

    virtual int suppliedInCity() const = 0;
    virtual void reportFill(int served) = 0;
    virtual void reportCapacity() = 0;

private:
    void setMaxCapacityAndUpgradeCost(SupplyBuilding& building);
    void explainEmptyFill(const SupplyBuilding& building);
    void setLevelUpCosts(SupplyBuilding& building);

    Handle<SupplyBuilding> opened;
    int fillTime = 3600;
};

} // namespace quorrin
