/*
 * Plays the opening of the game from the title to the first scene, and checks what the back key
 * does on the way. A test launches with or without a save, taps its way on, and reads the list of
 * open scenes, whose last entry is the panel in front. Calling quit() and then launch() plays a
 * returning player, so what was stored before has to carry over. Saves are written before the
 * launch that is to read them.
 */
#include "platform/engine.hpp"
#include "platform/storage/preferences.hpp"
#include "platform/storage/settings.hpp"
#include "support/game_test.hpp"
#include "support/saves/progress.hpp"

#include <filesystem>

namespace quorrin {
namespace {

using Start = GameTest;

TEST_F(Start, TheConsentIsAskedUntilItIsGiven) {
    launch();
    wait(1.8);
    EXPECT_THAT(scenes(), ElementsAre("StartAnimation"));
    // The fallback is -1, so a 0 shows that the key has been stored, not that it is missing.
    EXPECT_EQ(Preferences::getInt("PrivacyAgreement", -1), 0);
    EXPECT_EQ(text("ApplicationVersion"), "Version : " + device().appVersion());
    EXPECT_FALSE(isShown("TipText"));
    // Together with the 1.8 seconds above, this puts the tip at roughly 1.8 to 2.1 seconds after
    // the launch.
    waitUntil([&] { return isShown("TipText"); }, .3);
    waitForScene("SecurityDialog", 1);

    quit();
    launch();
    waitForScene("SecurityDialog", 3);
    Settings::set("termsUrl", "https://example.org/terms");
    tap("TermsButton");
    tap("PrivacyButton");
    // Two links were tapped but the list must match exactly, so the privacy tap may not open
    // anything.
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

// The taps fall at 1 and 1.2 seconds. A wait begun anew by the first ends 2 seconds after it; had
// the second begun it again, the tip would come after 2.2, outside the tolerance of .1.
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
    // The game may have stopped already or only noted the request. The order matters: the engine
    // is asked only while the game still runs.
    EXPECT_TRUE(!isRunning() || engine().isQuitRequested());
}

TEST_F(Start, OnEveryScreenTheBackKeyWithNoPanelOpenAsksBeforeQuitting) {
    const auto atSaved = [&](const std::string& sceneId) {
        // The steps run long after atSaved has returned, so the scene id is captured by copy; a
        // reference would dangle.
        return [=, this] { SavedGame(*this, Progress::TutorialDone, sceneId).start(); };
    };
    const auto onMap = [&](bool world) {
        return [=, this] {
            SavedGame(*this, Progress::TutorialDone).start();
            tap("MapButton");
            waitForScene("MapScene");
            if (world) tap("WorldMapButton");
        };
    };
    std::vector<std::pair<std::string, std::function<void()>>> screens;
    for (const char* sceneId :
         {"A1", "B1", "D1", "E1", "F1", "A2", "B2", "D2", "E2", "F2", "Choclate_City", "Icecream_City"})
        screens.emplace_back(sceneId, atSaved(sceneId));
    screens.emplace_back("the start screen", [&] {
        SavedGame(*this, Progress::TutorialDone).write();
        launch();
        wait(.2);
    });
    screens.emplace_back("the consent", [&] {
        launch();
        waitForScene("SecurityDialog");
    });
    screens.emplace_back("the story", [&] {
        launch();
        waitForScene("SecurityDialog");
        tap("AgreeButton");
        waitForScene("StoryDialog");
    });
    screens.emplace_back("the map", onMap(false));
    screens.emplace_back("the world map", onMap(true));
    for (const auto& [screen, reach] : screens) {
        SCOPED_TRACE(screen);
        quit();
        // Without this, a save from an earlier round would remain, and the consent might not be
        // asked again.
        for (const auto& entry : std::filesystem::directory_iterator(dataFolder()))
            std::filesystem::remove_all(entry);
        reach();
        const std::vector<std::string> shown = scenes();
        back();
        // A plain check with continue, not an ASSERT, lets the remaining screens be tried and
        // avoids a tap on a button that is not there.
        if (scenes().back() != "CloseGame") {
            ADD_FAILURE() << "the back key did not ask";
            continue;
        }
        tap("KeepPlayingButton");
        EXPECT_EQ(scenes(), shown);
    }
    // A map's own dialog goes first.
    for (const auto& [island, dialog] : {std::pair{"Map/B1", "Dialog"}, {"IcecreamIsland", "Dialog"}}) {
        SCOPED_TRACE(island);
        // The std::string makes this compare text, not pointers. It gives false for Map/B1, which
        // is on the scene map, and true for the island on the world map.
        onMap(island != std::string("Map/B1"))();
        tap(island);
        ASSERT_TRUE(isShown(dialog));
        back();
        EXPECT_FALSE(isShown(dialog));
        EXPECT_NE(scenes().back(), "CloseGame");
    }
}

} // namespace
} // namespace quorrin
