#pragma once

#include "core/panels/start_dialog.hpp"
#include "progression/boosts/video_boost_panel.hpp"

namespace quorrin {

class IdleManager;

/// Sells a production scene's video boost, which climbs from x2 to x4 and can then be topped up.
class BoostPanelController : public VideoBoostPanel, public IStartDialog<Handle<IdleManager>> {
public:
    /// The tiles of stages 1 to 3.
    static constexpr const char* tileNames[] = {"x2GO", "x3", "x4GO"};

    BoostPanelController() : VideoBoostPanel(VideoRequestors::X2Boost, ShopItemsForDiamonds::BOOST_PRODUCTION) {}

    void startDialog(Handle<IdleManager> hub) override;

protected:
    void grant() override;
    void refresh() override;

private:
    int boostStage() const;
    void setBoostStage(int stage);
    float secondsOfNextGrant() const;
    void showStage();
    void showIncome();
    void showTileTexts();
    void scheduleReminder();

    Handle<IdleManager> idleManager;
    std::string stageKey;
};

} // namespace quorrin
