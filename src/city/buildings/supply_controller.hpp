#pragma once

#include "city/buildings/building_tables.hpp"
#include "core/amounts/idle_number.hpp"
#include "core/step_order.hpp"
#include "platform/scene/component.hpp"

namespace quorrin {

class CityController;

/// Runs one group of buildings, its object's children: they are unlocked in order, and only the next one is on offer.
class SupplyController : public Component {
public:
    /// Puts the first locked building on offer, at this moment's prices.
    void SetUnlockPanelStatus();
    void OnSuperCandyButtonClicked();
    void OnDiamondsButtonClicked();
    /// Whether the building on offer can be bought now with super candies, or with diamonds: the price and the
    /// workers that it asks for are there.
    bool canBuildWithSuperCandies() const;
    bool canBuildWithDiamonds() const;

    double getFactorForLocation() const;
    /// The diamond price of the building on offer.
    int calcUnlockSuperCash() const;

protected:
    explicit SupplyController(BuildingTypes kind) : kind(kind) { stepOrder = StepOrder::cityBuildings; }
    void onStart() override;

    virtual bool isUnlocked(const Object& building) const = 0;
    /// Marks the building as unlocked and lets it count for the city.
    virtual void UnlockSupply(Object& building) = 0;
    virtual void onBuildStarted() {}
    virtual void onBuildEnded(Object&) {}
    virtual void showBuilt(Object& building);
    /// The price of the building on offer, before the location's factor.
    virtual double getCostToUnlockSupply() const;
    virtual bool offersAtStart() const;

    /// How many buildings come before the first locked one.
    int unlockedCount() const;
    const BuildingTerms& termsFor(const Object& building) const;
    Location location() const;
    /// Takes the price of the next level, or tells the player that it cannot be had.
    bool payForLevel(int level, const IdleNumber& price);
    void showLevel(Object& building, int level);
    void setOfferInteractable(bool interactable);

    const BuildingTypes kind;
    Handle<CityController> _cityController;
    Handle<Object> _supplyToUnlockTransform;

private:
    void initializeSupplies();
    void LockSupply(Object& building);
    /// Empty when the group is complete.
    Handle<Object> FirstLockedTransform() const;
    void setUnlockCostsTextForSupplies();
    /// The workers that the continent must have before this building can be bought.
    int getRequiredResidentplaces(const Object& building) const { return termsFor(building).workerGate; }
    double superCandyPrice() const;
    bool hasWorkersFor(const Object& building) const;
    bool passesWorkerGate() const;
    void build();
    Routine raise(Handle<Object> building);
};

} // namespace quorrin
