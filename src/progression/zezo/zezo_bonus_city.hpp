#pragma once

#include "core/amounts/idle_number.hpp"
#include "core/panels/panel_controller_base.hpp"

namespace quorrin {

/// The panel of Zezo's offer in a city: a quarter of an hour's super candies, or four times that after a video.
class ZezoBonusCity : public PanelControllerBase {
public:
    void OnBonusButtonClicked();
    void OnVideoWatched(bool success, const std::string& rewardNameOrErrorDescription);
    void onCollectButtonClicked();
    /// Ends the offer and leaves the panel open.
    void DeclineOffer();

protected:
    void onStart() override;
    Handle<Button> getExitButton() override;

private:
    void endOfferAndClose();

    IdleNumber zezoBonusCandys;
    bool isWatchingVideo = false;
};

} // namespace quorrin
