#include "platform/engine.hpp"
#include "platform/storage/preferences.hpp"
#include "platform/storage/settings.hpp"
#include "support/game_test.hpp"
#include "support/saves/progress.hpp"

namespace quorrin {
namespace {

using Start = GameTest;

TEST_F(Start, TheConsentIsAskedUntilItIsGiven) {
    launch();
    wait(1.8);
    EXPECT_THAT(scenes(), ElementsAre("StartAnimation"));
    EXPECT_EQ(Preferences::getInt("PrivacyAgreement", -1), 0);
    EXPECT_EQ(text("ApplicationVersion"), "Version : " + device().appVersion());
    EXPECT_FALSE(isShown("TipText"));
    waitUntil([&] { return isShown("TipText"); }, .3);
    waitForScene("SecurityDialog", 1);

    quit();
    launch();
    waitForScene("SecurityDialog", 3);
    Settings::set("termsUrl", "https://example.org/terms");
    tap("TermsButton");
    tap("PrivacyButton");
    EXPECT_THAT(device().openedUrls, ElementsAre("https://example.org/terms"));
    // The privacy link is not set up, and says so.
    waitForScene("MessageScene", 1);
    EXPECT_EQ(text("MessageText"), "This link is not set up yet.");
    tap("OKButton");

    tap("AgreeButton");
    waitForScene("StoryDialog", 1);
    quit();
    launch();
    waitForScene("Scene_A1", 3);
}

TEST_F(Start, LeadsToTheSavedScene) {
    for (const auto& [id, scene] : {std::pair{"B1", "Scene_B1"}, {"Icecream_City", "Icecream_City"}}) {
        SavedGame(*this, Progress::MidGame, id).write();
        launch();
        waitForScene(scene, 3);
    }
}

TEST_F(Start, ATapOnTheTitleBeginsTheWaitAnewButADoubleTapDoesNot) {
    launch();
    wait(1);
    const double firstTap = Time::now();
    tapNow("StartButton");
    wait(.2);
    tapNow("StartButton");
    waitUntil([&] { return isShown("TipText"); }, 3);
    EXPECT_NEAR(Time::now() - firstTap, 2, .1);
}

TEST_F(Start, TheBackKeyAsksBeforeQuitting) {
    startAt(*this, Progress::TutorialDone);
    for (const char* wayOut : {"KeepPlayingButton", "Close"}) {
        back();
        EXPECT_THAT(scenes(), ElementsAre("Scene_A1", "CloseGame"));
        tap(wayOut);
        EXPECT_THAT(scenes(), ElementsAre("Scene_A1"));
    }
    back();
    tap("QuitButton");
    EXPECT_TRUE(!isRunning() || engine().isQuitRequested());
}

} // namespace
} // namespace quorrin
