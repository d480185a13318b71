// The shipped program in a real window on a virtual X server, worked by xdotool. The same game is rehearsed in the
// harness to learn where things lie on the canvas.
#include "core/tutorial/tutorial_controller.hpp"
#include "platform/desktop/desktop_device.hpp"
#include "platform/scene/input.hpp"
#include "support/saves/new_player.hpp"
#include "support/saves/progress.hpp"
#include "window/real_window.hpp"

#include <sys/stat.h>

namespace quorrin {
namespace {

TEST_F(RealWindow, ANewPlayerClicksThroughTheFirstLessonsResizesClosesAndComesBack) {
    launch();
    waitForScene("SecurityDialog");
    const Vec2 agree = placeOf("AgreeButton");
    tap("AgreeButton");
    waitForScene("StoryDialog");
    const Vec2 nextSentence = placeOf("ContinueButton");
    while (Scenes::isLoaded("StoryDialog"))
        tap("ContinueButton");
    NewPlayer rehearsal(*this);
    struct Lesson {
        Vec2 nextPage, target;
    } lessons[2];
    rehearsal.onSight = [&](const std::string& sight) {
        Lesson& lesson = lessons[TutorialController::getTutorialStageForProdScene() > 0];
        if (sight == "guide")
            lesson.nextPage = placeOf(isShown("NextTextButton") ? "NextTextButton" : "NextStepButton");
        if (sight == "hand") lesson.target = rehearsal.pointedAt()->screenRect().centre();
    };
    rehearsal.playToStage(2);
    const auto follow = [&](const Lesson& lesson) {
        for (const Lesson& any : lessons) // After a restart Zezo may repeat himself.
            click(any.nextPage);
        click(lesson.target);
    };

    startServer();
    open();
    keepTrying(
        "the consent", [&] { return saved("preferences.json")["PrivacyAgreement"].asInt64() == 1; },
        [&] { click(agree); });
    keepTrying(
        "the story", [&] { return saved("Scene_A1_save.json").isObject(); }, [&] { click(nextSentence); });
    resize({1100, 700});
    keepTrying(
        "the first house", [&] { return isBuilt(0); }, [&] { follow(lessons[0]); });
    close(SIGTERM);

    // The tutorial's stage is saved when the game closes, so the cook's lesson is played in sittings.
    keepTrying(
        "the cook's lesson", [&] { return saved("Game_save.json")["productionTutorialStage"].asInt64() >= 2; },
        [&] {
            open();
            for (int round = 0; round < 24; ++round)
                follow(lessons[1]);
            close(SIGINT);
        });
    EXPECT_EQ(saved("Game_save.json")["savedCashMoney"]["value"].asDouble(), 240);
}

TEST_F(RealWindow, TheWheelScrollsAndEscapeAsksToQuit) {
    constexpr int notches = 30;
    SavedGame save(*this, Progress::TutorialDone);
    save.game.savedCashMoney = 1e12;
    save.write();
    std::filesystem::copy(dataFolder(), scratchFile("data"));
    save.start();
    const std::string plot = "Floor3/FloorLockedSymbol/UnlockWithCashButton";
    ASSERT_FALSE(canTap(plot));
    const Vec2 meadow{540, 1380};
    engine().input().wheel(meadow, -notches);
    const Vec2 plotPlace = placeOf(plot);
    back();
    const Vec2 quitPlace = placeOf("QuitButton");

    startServer();
    open();
    keepTrying(
        "the fourth house", [&] { return isBuilt(3); },
        [&] {
            click(meadow, fmt::format("--repeat {} --delay 5 5", notches));
            click(plotPlace);
        });
    // While it runs, the folder is closed to a second game.
    EXPECT_EQ(refusedStart("second"), 1);
    EXPECT_THAT(output("second"), HasSubstr("already running"));

    // A panel that a late click opened would take the first Escape, so it is pressed again now and then. The quit is
    // the game's own end: a search of the windows fails on one that goes while it looks, as if the game had gone.
    int clicks = 0;
    keepTrying(
        "the quit dialog", [&] { return game->hasEnded(); },
        [&] {
            if (clicks++ % 15 == 0) xdotool("key Escape");
            click(quitPlace);
        });
    close(0);
}

/// The second camp in the middle of the game, with a little cash on both continents, in the window.
class RealWindowMidGame : public RealWindow {
protected:
    void openMidGame() {
        SavedGame save(*this, Progress::MidGame, "A2");
        save.game.savedCashMoney = save.game.savedIceCashMoney = 1000;
        save.write();
        std::filesystem::copy(dataFolder(), scratchFile("data"));
        startServer();
        open();
    }
};

TEST_F(RealWindowMidGame, AMinimisedGamePausesAndIsPaidForTheTimeAwayWhenItComesBack) {
    // Time away is paid from two minutes on.
    constexpr auto minimised = 125s;
    options.clock = localClock();
    openMidGame();
    const auto isPaused = [&] {
        const std::string log = output("log");
        const size_t paused = log.rfind("OfflineManager: paused"), resumed = log.rfind("OfflineManager: resumed");
        return paused != std::string::npos && (resumed == std::string::npos || paused > resumed);
    };
    keepTrying("the pause", isPaused, [&] { xdotool("windowminimize " + window); });
    const std::string pausedSave = output("data/Game_save.json");
    const double cashAtPause = saved("Game_save.json")["savedIceCashMoney"]["value"].asDouble();
    // What it costs meanwhile is measured by tools/at-rest, on a quiet machine: here it would only measure the load.
    std::this_thread::sleep_for(minimised);
    EXPECT_EQ(output("data/Game_save.json"), pausedSave) << "the game went on while minimised";

    keepTrying(
        "the return", [&] { return !isPaused(); }, [&] { xdotool("windowactivate " + window); });
    const std::string welcome = "Calling WelcomeBack Scene with ";
    keepTrying("the welcome back", [&] { return contains(output("log"), welcome); });
    const std::string log = output("log");
    EXPECT_GE(std::stoi(log.substr(log.rfind(welcome) + welcome.size())), 120) << "seconds away";
    close(SIGTERM);
    // What the welcome offered and nobody took is paid at the next start.
    open();
    std::this_thread::sleep_for(1s);
    close(SIGTERM);
    EXPECT_GT(saved("Game_save.json")["savedIceCashMoney"]["value"].asDouble(), cashAtPause);
}

TEST_F(RealWindowMidGame, AStartBesideARunningGameIsRefusedInABoxAndClosingTheTerminalQuitsThatGameWithASave) {
    openMidGame();
    // Started from the menu the game has no terminal, so a refusal is said on the screen as well.
    for (const std::string second : {"second", "third"}) {
        EXPECT_EQ(refusedStart(second), 1);
        EXPECT_EQ(output(second),
                  "quorrin: the game is already running on the data folder " + scratchFile("data") + "\n");
    }
    // And it leaves the running game's log where it is, whole.
    const std::string logs = scratchFile("state/quorrin/");
    EXPECT_THAT(output("state/quorrin/quorrin.log"), HasSubstr("current game status loaded"));
    EXPECT_FALSE(std::filesystem::exists(logs + "quorrin.1.log"));

    std::this_thread::sleep_for(1s);
    const std::string beforeHangUp = output("data/Game_save.json");
    close(SIGHUP);
    EXPECT_NE(output("data/Game_save.json"), beforeHangUp) << "the game did not save as it quit";
}

TEST_F(RealWindow, WhatKeepsTheGameFromStartingIsSaidInOneLine) {
    const auto complaint = [&] {
        EXPECT_EQ(Process(command(), scratchFile("log")).end(), 1);
        EXPECT_EQ(std::ranges::count(output("log"), '\n'), 1) << output("log");
        return output("log");
    };
    EXPECT_THAT(complaint(), HasSubstr("no display"));

    std::filesystem::remove_all(scratchFile("data"));
    std::filesystem::create_symlink("/dev/null/nowhere", scratchFile("data"));
    EXPECT_THAT(complaint(), HasSubstr("cannot write to the data folder"));

    writeFile("settings.json", "not JSON");
    // Its settings are read before the window opens.
    std::filesystem::create_directory_symlink(dataFolder(), scratchFile("quorrin"));
    EXPECT_THAT(complaint(), HasSubstr("is not a JSON object"));
}

TEST_F(RealWindow, SettingsThatAreNoFileAndAnUnknownOptionAreRefusedInALineAndABox) {
    const std::string pipe = scratchFile("pipe");
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    std::filesystem::create_directories(scratchFile("folder"));
    const std::pair<std::vector<std::string>, std::string> starts[] = {
        {{"--frobnicate"},
         "quorrin: the following argument was not expected: --frobnicate; quorrin --help lists the options\n"},
        {{"--settings", pipe}, "quorrin: the settings file " + pipe + " is not a regular file\n"},
        {{"--settings", scratchFile("folder")},
         "quorrin: the settings file " + scratchFile("folder") + " is not a regular file\n"},
        {{"--settings", "/dev/zero"}, "quorrin: the settings file /dev/zero is not a regular file\n"},
    };
    startServer();
    for (const auto& [arguments, line] : starts) {
        EXPECT_EQ(refusedStart("refused", arguments), 1) << line;
        EXPECT_EQ(output("refused"), line);
    }
    EXPECT_FALSE(std::filesystem::exists(scratchFile("state/quorrin/quorrin.log")));
}

} // namespace
} // namespace quorrin
