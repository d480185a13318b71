#pragma once

#include "core/panels/panel_controller_base.hpp"

#include <map>

namespace quorrin {

class Label;

/// The inventory of boosts: those that run or wait, a tile for each factor, and those owned, which a tap starts.
class BoostInventoryPanelController : public PanelControllerBase {
public:
    void OnButtonClicked(int tile);
    void OnDetailsButtonClicked();
    void OnShopButtonClicked();
    void GoToShop();

protected:
    void onCreate() override;
    void onStart() override { fillGrids(); }
    void onFrame() override;
    void onGui() override;
    Handle<Button> getExitButton() override;

private:
    void fillGrids();
    void fillActiveGrid();
    void fillAvailableGrid();
    void showTimesLeft();
    bool showTimedBoosts();

    Handle<Object> activeGrid;
    Handle<Object> availableGrid;
    Handle<Object> tutArrow;
    Handle<Label> totalText;
    std::vector<std::string> boostNames;
    std::map<int, Handle<Label>> timeLeftOfFactor;
    bool anyPotionRuns = false;
    Handle<Object> videoBoostTile, nightBoostTile, allTimeBoostTile;
    RoutineHandle hidingNote;
};

} // namespace quorrin
