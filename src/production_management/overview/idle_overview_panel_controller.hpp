#pragma once

#include "core/panels/panel_controller_base.hpp"

namespace quorrin {

class FloorControler;
class IdleManager;

/// Shows where the open scene's money comes from: its three links, its boosts and every unlocked floor.
class IdleOverviewPanelController : public PanelControllerBase, public IStartDialog<Handle<FloorControler>> {
public:
    /// With every house; with fewer the panel is shorter.
    static constexpr float fullHeight = 1580;

    void startDialog(Handle<FloorControler> floorControler) override;

    // These scroll the scene to a link and close the panel.
    void switchToFloor();
    void switchToTrainStation();
    void switchToHarbour();

    void infoButtonClicked();
    void toggleInfoPanel();

protected:
    void onCreate() override;
    void onFrame() override;
    Handle<Button> getExitButton() override;

private:
    void refresh();
    void showLinks();
    void showFactors();
    void showFloor(Object& row, int floor, double floorsTotal);

    Handle<IdleManager> idleManager;
    /// Empty until the panel has been started.
    Handle<FloorControler> floors;
    Handle<Object> totals, grid;
};

} // namespace quorrin
