#include "gallery.hpp"
#include "support/saves/progress.hpp"
#include "support/small_disk.hpp"

#include <cstdio>

namespace quorrin {
namespace {

/// Opens the level dialog and buys a level, whose save fails and brings the notice.
void buyALevel(Gallery& game) {
    game.tap("Floor0/LevelButton");
    game.tap("BuyLevelButton");
    game.waitForScene("MessageScene");
}

/// Buys a level while saves fail, and pictures the notice and then the quit dialog, named after the failure.
void pictureTheFailure(Gallery& game, const std::string& failure) {
    buyALevel(game);
    game.picture("save_failed_" + failure, 1);
    game.tap("OKButton");
    game.back();
    game.back();
    game.picture("quit_unsaved_" + failure, 1);
}

const GalleryTour failedSaves("failed_saves", [](Gallery& game) {
    const TemporaryFolder outer;
    SmallDisk disk(outer.path() + "/data");
    if (!disk.unavailable().empty()) {
        std::fprintf(stderr, "failed_saves: no pictures, since %s\n", disk.unavailable().c_str());
        return;
    }
    game.options.dataFolder = disk.path();
    startAt(game, Progress::TutorialDone);
    disk.fill();
    pictureTheFailure(game, "disk_full");
    game.tap("TryAgainButton");
    game.picture("quit_still_unsaved", 1);
    disk.makeRoom();
    game.tap("TryAgainButton");
    game.picture("quit_saved_again", 1);
    game.tap("KeepPlayingButton");

    disk.setReadOnly(true);
    pictureTheFailure(game, "read_only");
    game.kill();
    game.takeErrors(); // Every failed save logs its error.
});

} // namespace
} // namespace quorrin
