#pragma once

#include "city/buildings/building_tables.hpp"
#include "core/panels/panel_controller_base.hpp"

namespace quorrin {

/// Lists the unlocked buildings of one kind and sells their next level, once enough special buildings stand.
class TownHallController : public PanelControllerBase {
public:
    /// The panel with all its rows; with fewer it is shorter.
    static constexpr float fullHeight = 1600;

    void displayAllUnlockedBuildingsOfType(BuildingTypes kind);
    void OnUpgradeButtonCLicked(int index);

protected:
    void onStart() override;
    Handle<Button> getExitButton() override;

private:
    /// Building `index` of the shown kind.
    Object& buildingAt(int index) const;
    int unlockedBuildings() const;
    int specialBuildings() const;
    bool checkIfRequirementsFulfilled(int level) const;
    /// Whether the building of this row can go up a level now: its special building stands and the price is there.
    bool canUpgrade(int index) const;
    void fillRow(int index);
    void showState(Object& state, int index, int level, int capacity) const;

    BuildingTypes activeSupplyType = BuildingTypes::House;
    Handle<Object> content;
};

} // namespace quorrin
