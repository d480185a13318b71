#pragma once

#include "core/panels/panel_controller_base.hpp"

namespace quorrin {

/// The settings: sound, music, language, the invite link, and the ways to other panels and outside pages.
class SettingsPanelController : public PanelControllerBase {
public:
    void soundFunc();
    void musicFunc();
    /// Shares the invite link.
    void onLoadJSONButtonClicked();
    /// The choice of language takes the place of the settings while it is open.
    void openLanguagePanel();
    void closeLanguagePanel();

    void followInstagram();
    void followFacebook();
    void joinDiscord();
    void openPrivacy();
    void openSupport();
    void openTermsOfCondition();

    /// A hidden gift: the sixth tap pays diamonds, once per installation.
    void redeemBonus();

protected:
    void onStart() override;
    void onFrame() override { showSwitches(); }
    Handle<Button> getExitButton() override;

private:
    void showSwitches();

    Handle<Object> SoundOn, SoundOff, musicOn, musicOff;
    int clickedCounter = 0;
};

} // namespace quorrin
