// The shipped program in a real window whose data folder fills up or turns read-only while it is played. The same
// game is rehearsed in the harness, on a small disk of its own, to learn where things lie on the canvas.
#include "support/saves/progress.hpp"
#include "support/small_disk.hpp"
#include "window/real_window.hpp"

namespace quorrin {
namespace {

/// Where the player taps while saves fail, as the words of each kind of failure lay out the notice and the dialog.
struct Places {
    Vec2 levelButton, buy, noticeOk, tryAgain;
};

class RealWindowFailedSaves : public RealWindow {
protected:
    int savedLevel() const { return saved("Scene_A1_save.json")["savedFloorIdles"][0]["idleLevel"].asInt64(); }

    /// Buys a level, which saves and fails, and learns where the notice and the quit dialog put their buttons.
    Places rehearse(const std::function<void(bool)>& stop) {
        Places places;
        places.levelButton = placeOf("Floor0/LevelButton");
        tap("Floor0/LevelButton");
        places.buy = placeOf("BuyLevelButton");
        stop(true);
        tap("BuyLevelButton");
        waitForScene("MessageScene", 1);
        places.noticeOk = placeOf("OKButton");
        tap("OKButton");
        back();
        back();
        places.tryAgain = placeOf("TryAgainButton");
        stop(false);
        tap("TryAgainButton");
        quitPlace = placeOf("QuitButton");
        takeErrors();
        return places;
    }

    /// Starts the game, stops its saves, and plays: the notice must come as the first purchase fails to save. The
    /// player then quits by Escape, or by closing the window with the level dialog still open; either way the quit
    /// dialog stands between them and the loss.
    void play(const Places& places, const std::function<void(bool)>& stop, const std::string& notice,
              bool closesTheWindow) {
        open();
        const int level = savedLevel();
        stop(true);
        keepClicking(places.levelButton, "the level dialog",
                     [&] { return contains(output("log"), "OnLevelButtonClicked() for Floor Floor0"); });
        const std::string told = "Starting MessageSceneController with " + notice;
        keepClicking(places.buy, "the notice", [&] { return contains(output("log"), told); });
        std::this_thread::sleep_for(1s); // It pops up.
        // Two more purchases, each of which fails to save; a click that a busy machine lost is made again. The game
        // drops a tap within half a second of the last, and a busy machine may hand it two at once.
        for (int purchase = 0; purchase < 2; ++purchase) {
            const int before = purchases();
            int tries = 0;
            keepTrying(
                "a purchase while the saves fail", [&] { return purchases() > before; },
                [&] {
                    if (tries++ % 20 != 0) return;
                    if (purchase == 0) { // Until the notice is closed, it takes the clicks.
                        click(places.noticeOk);
                        std::this_thread::sleep_for(700ms);
                    }
                    click(places.buy);
                });
            std::this_thread::sleep_for(700ms);
        }
        EXPECT_TRUE(contains(output("log"), failed));
        // Nothing of it is on disk, and quitting now would lose it.
        EXPECT_EQ(savedLevel(), level);
        if (closesTheWindow) {
            xdotool("windowactivate --sync " + window);
            xdotool("key alt+F4");
        } else {
            xdotool("key Escape");
            std::this_thread::sleep_for(1s);
            xdotool("key Escape");
        }
        std::this_thread::sleep_for(1s);
        EXPECT_FALSE(game->hasEnded()) << "the game quit without a word";
        stop(false);
        keepClicking(places.tryAgain, "the save that the quit dialog tries again",
                     [&] { return savedLevel() > level; });
        keepClicking(quitPlace, "the quit", [&] { return game->hasEnded(); });
        EXPECT_EQ(game->end(), 0) << output("log");
        EXPECT_EQ(savedLevel(), level + purchases()) << "every purchase made while the saves failed";
    }

    /// Clicks again only after a while, so that a second click cannot fall on what the first one opened.
    void keepClicking(Vec2 place, const std::string& goal, const std::function<bool()>& isDone) {
        int tries = 0;
        keepTrying(goal, isDone, [&] {
            if (tries++ % 20 == 0) click(place);
        });
    }

    /// The levels bought in this run of the game, one a purchase.
    int purchases() {
        const std::string log = output("log");
        int count = 0;
        for (std::size_t at = log.find(bought); at != std::string::npos; at = log.find(bought, at + 1))
            ++count;
        return count;
    }

    Vec2 quitPlace;
    static constexpr const char* bought = "Floor0 bought up from level";
    static constexpr const char* failed = "could not be written";
};

TEST_F(RealWindowFailedSaves, AFullDiskAndAReadOnlyFolderAreToldAndTheQuitDialogSavesOnceThereIsRoom) {
    SmallDisk disk(scratchFile("data"));
    if (!disk.unavailable().empty()) GTEST_SKIP() << disk.unavailable();
    SmallDisk rehearsal(scratchFile("rehearsal"));
    options.dataFolder = rehearsal.path();
    SavedGame save(*this, Progress::TutorialDone);
    save.write();
    kill();
    for (const auto& entry : std::filesystem::directory_iterator(rehearsal.path()))
        std::filesystem::copy(entry.path(), disk.path());
    const auto full = [](SmallDisk& which) { return [&which](bool stop) { stop ? which.fill() : which.makeRoom(); }; };
    const auto readOnly = [](SmallDisk& which) { return [&which](bool stop) { which.setReadOnly(stop); }; };

    save.start();
    const Places whenFull = rehearse(full(rehearsal));
    startAt(*this, Progress::TutorialDone);
    const Places whenReadOnly = rehearse(readOnly(rehearsal));
    kill();

    startServer();
    play(whenFull, full(disk),
         "Your game could not be saved, because the disk is full. Free some space on it, and the game saves again by "
         "itself.",
         false);
    play(whenReadOnly, readOnly(disk),
         "Your game could not be saved, because its folder cannot be written to. Make the folder writable again, and "
         "the game saves again by itself.",
         true);
}

} // namespace
} // namespace quorrin
