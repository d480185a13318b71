// Saves that cannot be written, for a full disk or a read-only folder, in the game as a player meets them.
#include "core/scripts.hpp"
#include "core/state/game_manager.hpp"
#include "core/switching/scene_change_manager.hpp"
#include "platform/widgets/image.hpp"
#include "support/game_test.hpp"
#include "support/saves/progress.hpp"
#include "support/small_disk.hpp"

namespace quorrin {
namespace {

constexpr auto diskFull = "Your game could not be saved, because the disk is full. Free some space on it, and the "
                          "game saves again by itself.";
constexpr auto folderReadOnly = "Your game could not be saved, because its folder cannot be written to. Make the "
                                "folder writable again, and the game saves again by itself.";
constexpr auto saved = "Your game is saved, and your managers keep the candy coming while you are away.";

/// A player past the tutorials in A1, whose data folder is a small disk of its own.
class FailedSaves : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        if (!disk.unavailable().empty()) GTEST_SKIP() << disk.unavailable();
        options.dataFolder = disk.path();
        startAt(*this, Progress::TutorialDone);
        level = savedLevel();
    }

    int savedLevel() const { return fileJson("Scene_A1_save.json")["savedFloorIdles"][0]["idleLevel"].asInt64(); }
    /// Each purchase saves. The notice of a failed save comes within a second, over the level dialog.
    void buyLevels(int count, const char* notice = nullptr) {
        revealAndTap("Floor0/LevelButton");
        for (int bought = 0; bought < count; ++bought) {
            tap("BuyLevelButton");
            if (bought > 0 || !notice) continue;
            waitForScene("MessageScene", 1);
            EXPECT_EQ(text("MessageText"), notice);
            EXPECT_EQ(object("MessageIcon").get<Image>()->sprite(), "icons/alert");
            tap("OKButton");
        }
        tap("HeaderBar/ExitButton");
    }

    TemporaryFolder outer;
    SmallDisk disk{outer.path() + "/data"};
    int level = 0;
};

TEST_F(FailedSaves, AreToldAtOnceAndOnceARunAndTheQuitDialogTriesAgainBeforeQuitting) {
    disk.fill();
    buyLevels(2, diskFull);
    expectError("could not be written: No space left on device");
    // The saves that follow fail too, and are not told again.
    buyLevels(1);
    wait(1);
    EXPECT_THAT(scenes(), ElementsAre("Scene_A1"));

    back();
    EXPECT_THAT(scenes(), ElementsAre("Scene_A1", "CloseGame"));
    EXPECT_EQ(text("QuitText"), "Your game could not be saved: if you quit now, what you did since the last save is "
                                "lost. Free some space on the disk, then try again.");
    EXPECT_EQ(text("QuitAnywayButton"), "Quit anyway");
    EXPECT_FALSE(isShown("KeepPlayingButton") || isShown("QuitButton"));
    tap("TryAgainButton");
    EXPECT_THAT(text("QuitText"), HasSubstr("Your game still could not be saved"));
    EXPECT_EQ(savedLevel(), level);

    disk.makeRoom();
    tap("TryAgainButton");
    EXPECT_EQ(text("QuitText"), saved);
    EXPECT_EQ(text("QuitButton"), "Quit");
    EXPECT_FALSE(isShown("TryAgainButton") || isShown("QuitAnywayButton"));
    EXPECT_EQ(savedLevel(), level + 3);
    tap("KeepPlayingButton");
    expectError("could not be written");

    // Once saved, the next failure is news again. This one comes as the quit dialog opens, which says so itself.
    disk.setReadOnly(true);
    scripts<GameManager>()->addCashMoney(5);
    back();
    wait(1);
    EXPECT_THAT(scenes(), ElementsAre("Scene_A1", "CloseGame"));
    EXPECT_EQ(text("QuitText"), "Your game could not be saved: if you quit now, what you did since the last save is "
                                "lost. Make the folder of your saves writable, then try again.");
    tap("Close");
    buyLevels(1);
    wait(1);
    EXPECT_THAT(scenes(), ElementsAre("Scene_A1"));
    expectError("could not be written: Read-only file system");

    disk.setReadOnly(false);
    buyLevels(1);
    EXPECT_EQ(savedLevel(), level + 5);
    disk.setReadOnly(true);
    buyLevels(1, folderReadOnly);
    expectError("could not be written: Read-only file system");
}

TEST_F(FailedSaves, LoseNothingAcrossScenesAndQuittingSavesOnceThereIsRoom) {
    disk.fill();
    buyLevels(3, diskFull);
    expectError("could not be written");
    // Each scene reads the saves as it opens: it must find what the game wrote, not what the disk still holds.
    for (const std::string scene : {"Choclate_City", "Scene_A1"}) {
        scripts<SceneChangeManager>()->LoadScene(scene);
        waitForScene(scene);
        wait(1);
    }
    EXPECT_EQ(savedLevel(), level);
    disk.makeRoom();
    quit();
    EXPECT_EQ(savedLevel(), level + 3);
    expectError("could not be written");
}

} // namespace
} // namespace quorrin
