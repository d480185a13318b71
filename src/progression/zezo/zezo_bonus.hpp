#pragma once

#include "core/amounts/idle_number.hpp"
#include "core/panels/panel_controller_base.hpp"
#include "progression/zezo/zezo_offer.hpp"

namespace quorrin {

class ZezoBonusController;

/// The panel of Zezo's offer in a production scene: it shows the bonus, and pays it after a video.
class ZezoBonus : public PanelControllerBase {
public:
    void OnBonusButtonClicked();
    void OnVideoWatched(bool success, const std::string& rewardNameOrErrorDescription);
    /// Ends the offer and leaves the panel open.
    void DeclineOffer();
    void CloseScene();

protected:
    void onStart() override;
    Handle<Button> getExitButton() override;

private:
    void activateRightBonusContent();
    void setBonusToRetrieve();
    void pay(ZezoOffer offer);
    void giveCard();
    void congratulate(const std::string& type, const std::string& name);
    void handleFirstBonus(bool taken);

    Handle<ZezoBonusController> zezoBonusController;
    /// The offer on show. Zezo may have chosen his next one by the time the video ends.
    std::string shownBonus;
    IdleNumber zezoBonusCash;
    bool isWatchingVideo = false;
};

} // namespace quorrin
