/*
 * Answers the taps in the settings panel and keeps its display in step with the stored
 * preferences. Taps on sound and music go to the AudioManager alone; the switches are read back
 * from the preferences in every frame, so they follow the stored value whoever changed it. onStart
 * has to find the four switch objects before showSwitches can use them.
 */
#include "core/settings/settings_panel_controller.hpp"

#include "core/audio/audio_manager.hpp"
#include "core/dialogs/links.hpp"
#include "core/state/game_manager.hpp"
#include "platform/services/device.hpp"
#include "platform/storage/preferences.hpp"
#include "platform/widgets/button.hpp"
#include "platform/widgets/label.hpp"
#include "shop_online/statistics/diamond_reasons.hpp"

namespace quorrin {
namespace {

constexpr int tapsForBonus = 6;
constexpr int bonusDiamonds = 500;

void openLink(std::string_view setting) {
    openLinkOfSetting(setting);
}

// Shows one object of the pair and hides the other. Only a stored 1 counts as muted.
void showSwitch(std::string_view muteKey, Object& on, Object& off) {
    const bool isMuted = Preferences::getInt(muteKey) == 1;
    on.setActive(!isMuted);
    off.setActive(isMuted);
}

} // namespace

void SettingsPanelController::onStart() {
    SoundOn = child("SoundOn");
    SoundOff = child("SoundOff");
    musicOn = child("MusicOn");
    musicOff = child("MusicOff");
    // The id comes with the server's first answer; until then the line would be a caption with nothing after it.
    const std::string userId = Preferences::getString("userid");
    child<Label>("UserID")->setText("User ID: " + userId);
    child("UserID")->setActive(!userId.empty());
    // The label "InviteLink" shows this id, while the share button sends the preference of the
    // same name as the label: two separate values.
    child<Label>("InviteLink")->setText(Preferences::getString("af_referer_id"));
    showSwitches();
}

Handle<Button> SettingsPanelController::getExitButton() {
    return child<Button>("Settings/TitlePanel/ExitButton");
}

void SettingsPanelController::showSwitches() {
    showSwitch("muteSound", *SoundOn, *SoundOff);
    showSwitch("muteMusic", *musicOn, *musicOff);
}

void SettingsPanelController::soundFunc() {
    AudioManager::instance()->MuteSound();
}

void SettingsPanelController::musicFunc() {
    AudioManager::instance()->MuteMusic();
}

void SettingsPanelController::onLoadJSONButtonClicked() {
    // Without an invite address there is no link to pass on, and the tap says so as the social links do.
    const std::string link = Preferences::getString("InviteLink");
    if (link.empty()) return tellLinkNotSet();
    service<Device>().share(link, "Select App To Share With");
}

void SettingsPanelController::openLanguagePanel() {
    child("LanguagePanel")->show();
    child("Settings")->hide();
}

void SettingsPanelController::closeLanguagePanel() {
    child("LanguagePanel")->hide();
    child("Settings")->show();
}

void SettingsPanelController::followInstagram() {
    openLink("instagramUrl");
    // Notes that the link was tapped, whether or not the player goes on to follow the account.
    Preferences::setInt("Instagram", 1);
}

void SettingsPanelController::followFacebook() {
    openLink("facebookUrl");
    Preferences::setInt("Facebook", 1);
}

void SettingsPanelController::joinDiscord() {
    openLink("discordUrl");
}

void SettingsPanelController::openPrivacy() {
    openLink("privacyUrl");
}

void SettingsPanelController::openSupport() {
    openLink("supportUrl");
}

void SettingsPanelController::openTermsOfCondition() {
    openLink("termsUrl");
}

void SettingsPanelController::redeemBonus() {
    // The counter belongs to this object, so taps do not add up across separate openings of the
    // panel. Five taps pay nothing and the sixth adds 500 diamonds; the preference set below then
    // stops the seventh, and all taps after a restart.
    if (++clickedCounter < tapsForBonus || Preferences::getInt("BonusForBug") == 1) return;
    GameManager::addDiamonds(bonusDiamonds, TaskForEarningDiamonds::ZEZO_BONUS);
    Preferences::setInt("BonusForBug", 1);
}

} // namespace quorrin
