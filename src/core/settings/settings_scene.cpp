/*
 * Builds the settings panel from two dialogs, the visible settings and the hidden choice of
 * language, inside one group that carries the SettingsPanelController. Most taps lead to methods
 * of that controller, the language buttons to Languages, and the tiles for other panels straight
 * to a panel opener. The components find their children by the names given here, such as
 * "SoundOn", "UserID" or "Chosen", so a name has to change in both places.
 */
#include "core/settings/settings_scene.hpp"

#include "core/settings/languages.hpp"
#include "core/settings/settings_panel_controller.hpp"
#include "core/switching/panel_opener.hpp"
#include "ui/kit.hpp"

namespace quorrin {
namespace {

using Panel = SettingsPanelController;

// Leaves the tap to the caller. The shared size lets the on and off tiles of a switch take each
// other's place without moving the row.
Layout bigTile(std::string name, std::string icon, const char* textKey, const BoxStyle& style) {
    return button(std::move(name), style,
                  {image(std::move(icon)).size(108), label("Text", Text{textKey}, theme::outlined.sized(38))})
        .asColumn(2)
        .fillWidth()
        .height(214);
}

Layout switches() {
    // Both states of a switch are in the row and call the same method. The controller shows one of
    // each pair, so three of the five tiles are seen at a time.
    return row({bigTile("SoundOn", "icons/soundOn", "SettingsSoundOn", theme::green).onClick(&Panel::soundFunc),
                bigTile("SoundOff", "icons/soundOff", "SettingsSoundOff", theme::grey).onClick(&Panel::soundFunc),
                bigTile("MusicOn", "icons/musicOn", "SettingsMusicOn", theme::green).onClick(&Panel::musicFunc),
                bigTile("MusicOff", "icons/musicOff", "SettingsMusicOff", theme::grey).onClick(&Panel::musicFunc),
                bigTile("LanguageButton", "icons/language", "SettingsLanguage", theme::blue)
                    .onClick(&Panel::openLanguagePanel)})
        .fillWidth();
}

Layout otherPanels() {
    const auto tile = [](const char* name, const char* icon, const char* textKey, const char* sceneName) {
        return tileButton(name, icon, Text{textKey}).fillWidth().height(184).onClicked(panelOpener(sceneName));
    };
    return row({tile("AchievementsButton", "icons/trophy", "SettingsAchievements", "AchievementScene"),
                tile("ForestButton", "icons/tree", "SettingsForest", "ForestScene"),
                tile("FeedbackButton", "icons/mail", "SettingsFeedback", "FeedbackScene"),
                tile("PlayerInfoButton", "icons/account", "SettingsPlayerInfo", "PlayerInfoScene")})
        .fillWidth();
}

Layout invitation() {
    return band("Invite",
                {image("icons/inhabitants").size(104).moving(motion::sway(4, 2)),
                 column({label("InviteTitle", Text{"SettingsInvite"}, theme::body.left()).fillWidth(),
                         label("InviteLink", "", theme::note.left()).fillWidth()})
                     .gap(0)
                     .fillWidth(),
                 iconButton("ShareButton", "icons/share", theme::gold).onClick(&Panel::onLoadJSONButtonClicked)});
}

// The caption may be plain text, as for the names of the social networks, or a Text key that is
// looked up in the current language.
Layout link(std::string name, Caption caption, const BoxStyle& style, void (Panel::*open)()) {
    return button(std::move(name), style.rounded(32), {label("Text", std::move(caption), theme::outlined.sized(36))})
        .fillWidth()
        .height(108)
        .onClick(open);
}

Layout links() {
    return grid("Links", 3,
                {link("InstagramButton", "Instagram", theme::pink, &Panel::followInstagram),
                 link("FacebookButton", "Facebook", theme::blue, &Panel::followFacebook),
                 link("DiscordButton", "Discord", theme::purple, &Panel::joinDiscord),
                 link("SupportButton", Text{"SettingsSupport"}, theme::wafer, &Panel::openSupport),
                 link("PrivacyButton", Text{"SettingsPrivacy"}, theme::wafer, &Panel::openPrivacy),
                 link("TermsButton", Text{"SettingsTerms"}, theme::wafer, &Panel::openTermsOfCondition)})
        .fillWidth();
}

// The index must lie within Languages::choices, as it is not checked here. The name of the choice
// serves twice: markCurrentLanguage finds the button by it, and it picks the flag. Index 1 gives
// the button "German" with "flags/German" and the caption "Deutsch".
Layout languageButton(int index) {
    const Languages::Choice& choice = Languages::choices[index];
    return button(choice.name, theme::wafer,
                  {image(std::string("flags/") + choice.name).size(84),
                   label("Text", choice.nativeName, theme::body.left()).fillWidth(),
                   image("Chosen", "icons/check").size(72).anchor(Anchor::TopRight, 8, -14).moving(motion::popIn())})
        .gap(20)
        .fillWidth()
        .height(144)
        .onClick<Languages>([index](Languages& languages) { languages.OnLanguageChanged(index); });
}

Layout languagePanel() {
    // There is one button for each entry of the table, so a new language appears here by itself
    // but needs a flag picture. Eight entries in two columns make four rows.
    return dialog("LanguagePanel", Text{"SettingsLanguage"},
                  {grid("Languages", 2, repeat(std::size(Languages::choices), languageButton)).gap(24).fillWidth(),
                   primaryButton("CloseLanguageButton", Text{"OK"}).onClick(&Panel::closeLanguagePanel)},
                  {.width = 900, .exitButton = "", .gap = 36})
        .with<Languages>()
        .hidden();
}

} // namespace

Layout settingsScene() {
    // The line with the user id doubles as the target for the hidden gift. The controller shows it
    // only once an id is stored.
    const Layout userId = label("UserID", "", theme::note).fillWidth().height(96).onClick(&Panel::redeemBonus);
    const Layout settings =
        dialog("Settings", Text{"SettingsTitle"}, {switches(), otherPanels(), invitation(), links(), userId});
    // The controller sits on the group, above both dialogs, so that it can find "Settings" as well
    // as "LanguagePanel" among its children.
    return group("SettingsPanel", {settings, languagePanel()}).with<Panel>();
}

} // namespace quorrin
