/*
 * Drives the settings panel as a player would, by tapping named buttons, and checks the effect on
 * volumes, stored preferences, opened pages and diamonds. The fixture starts every test from a
 * save whose tutorial is done. Where a choice has to last, the test restarts the game and looks
 * again, so a value held only in memory would fail.
 */
#include "core/audio/audio_manager.hpp"
#include "core/settings/languages.hpp"
#include "core/state/game_manager.hpp"
#include "platform/services/audio.hpp"
#include "platform/storage/preferences.hpp"
#include "platform/storage/settings.hpp"
#include "platform/widgets/image.hpp"
#include "support/game_test.hpp"
#include "support/saves/progress.hpp"

namespace quorrin {
namespace {

class SettingsPanel : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        startAt(*this, Progress::TutorialDone);
    }
    static float musicVolume() { return AudioManager::instance()->firstMusic()->volume(); }
    static float soundVolume() { return AudioManager::instance()->firstSound()->volume(); }
};

TEST_F(SettingsPanel, SoundAndMusicAreSwitchedSeparatelyAndStaySo) {
    tap("SettingsButton");
    // The buttons are named after the state they show, not the one they lead to: tapping MusicOn
    // mutes the music, and MusicOff is then the one to tap to bring it back.
    tap("MusicOn");
    EXPECT_EQ(musicVolume(), 0);
    EXPECT_EQ(soundVolume(), .5f);

    restart(*this);
    EXPECT_EQ(musicVolume(), 0);
    tap("SettingsButton");
    tap("MusicOff");
    tap("SoundOn");
    EXPECT_EQ(musicVolume(), .1f);
    EXPECT_EQ(soundVolume(), 0);
    EXPECT_EQ(Preferences::getInt("muteSound"), 1);
    EXPECT_TRUE(isShown("SoundOff"));
}

TEST_F(SettingsPanel, TheChosenLanguageIsMarkedAndKept) {
    tap("SettingsButton");
    tap("LanguageButton");
    // The last entry is the one that must survive the restart below, so a change to the order has
    // to change the final check too.
    for (const std::string language : {"German", "Spanish", "Chinese", "Portuguese", "Italian", "French", "Russian"}) {
        tap("Languages/" + language);
        EXPECT_EQ(Localisation::language(), language);
        EXPECT_TRUE(isShown(language + "/Chosen"));
    }
    EXPECT_FALSE(isShown("English/Chosen"));
    // Calls the handler directly instead of tapping a row; the language is still expected to be
    // Russian after the restart.
    object("LanguagePanel").get<Languages>()->OnLanguageChanged(8);
    tap("CloseLanguageButton");
    tap("ExitButton");
    EXPECT_THAT(scenes(), ElementsAre("Scene_A1"));
    restart(*this);
    EXPECT_EQ(Localisation::language(), "Russian");
}

TEST_F(SettingsPanel, LinksOpenTheirPagesAndTheInviteIsShared) {
    Preferences::setString("userid", "4711");
    Preferences::setString("InviteLink", "https://example.org/i/4711");
    tap("SettingsButton");
    EXPECT_EQ(text("UserID"), "User ID: 4711");
    tap("ShareButton");
    EXPECT_THAT(device().shared, ElementsAre("https://example.org/i/4711"));

    const std::pair<const char*, std::string> links[] = {
        {"InstagramButton", "instagramUrl"}, {"FacebookButton", "facebookUrl"}, {"DiscordButton", "discordUrl"},
        {"SupportButton", "supportUrl"},     {"PrivacyButton", "privacyUrl"},   {"TermsButton", "termsUrl"}};
    for (const auto& [button, setting] : links) {
        Settings::set(setting, "https://example.org/" + setting);
        tap(button);
        // Taking the list out leaves it empty for the next round, so each button must open exactly
        // one page, its own.
        EXPECT_THAT(std::exchange(device().openedUrls, {}), ElementsAre("https://example.org/" + setting));
    }
    EXPECT_EQ(Preferences::getInt("Instagram"), 1);
    EXPECT_EQ(Preferences::getInt("Facebook"), 1);
}

TEST_F(SettingsPanel, ALinkThatIsNotSetUpSaysSo) {
    tap("SettingsButton");
    tap("DiscordButton");
    waitForScene("MessageScene");
    EXPECT_EQ(text("MessageText"), "This link is not set up yet.");
    EXPECT_EQ(object("MessageIcon").get<Image>()->sprite(), "icons/info");
    EXPECT_THAT(device().openedUrls, testing::IsEmpty());
    tap("OKButton");
    wait(.5);
    EXPECT_THAT(scenes(), ElementsAre("Scene_A1", "SettingsScene"));
}

// A new game has no id until the server gives it one, and shows no "User ID:" with nothing after it.
TEST_F(SettingsPanel, ShowThePlayersIdOnlyOnceThereIsOne) {
    ASSERT_FALSE(Preferences::hasKey("userid"));
    tap("SettingsButton");
    EXPECT_FALSE(isShown("UserID"));
    back();
    Preferences::setString("userid", "4711");
    tap("SettingsButton");
    EXPECT_TRUE(isShown("UserID"));
    EXPECT_EQ(text("UserID"), "User ID: 4711");
}

TEST_F(SettingsPanel, TheSixthTapOnTheIdInOneVisitPaysOnce) {
    Preferences::setString("userid", "4711");
    const int before = GameManager::getDiamonds();
    // The second number is the total gain since the start, not the gain of that visit. Five taps
    // in each of two visits give nothing, so taps do not add up across visits; six taps bring 500,
    // and the later visit of seven brings nothing more.
    for (const auto& [taps, gained] : {std::pair{5, 0}, {5, 0}, {6, 500}, {7, 500}}) {
        tap("SettingsButton");
        for (int i = 0; i < taps; ++i)
            tap("UserID");
        EXPECT_EQ(GameManager::getDiamonds() - before, gained);
        back();
    }
}

} // namespace
} // namespace quorrin
