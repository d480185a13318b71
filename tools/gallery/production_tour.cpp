/*
 * Photographs the strip of a production scene: its houses, plots, barriers, seats, crews and
 * harbour, from an empty start to thirty floors. A tour starts a save, either a plain one from
 * startAt or one shaped with buildScene, scrolls the strip to a named object and takes the
 * picture. Pictures that follow one another without a tap show the same scene as time passes in
 * it.
 */
#include "gallery.hpp"
#include "platform/widgets/scroll_view.hpp"
#include "support/saves/progress.hpp"

namespace quorrin {
namespace {

// The skins tour goes through this list with two starts and three pictures for each id, so ten ids
// make 20 starts and 30 pictures.
constexpr const char* sceneIds[] = {"A1", "B1", "D1", "E1", "F1", "A2", "B2", "D2", "E2", "F2"};

// Needs a running scene that has the street's scroll view, since what find returns is used at
// once; call it after the save has started.
void lookAt(Gallery& game, const char* path) {
    find<ScrollView>("Street_Panel/ScrollView")->scrollTo(game.object(path));
}

const GalleryTour firstHouse("strip-first-house", [](Gallery& game) {
    startAt(game, Progress::TutorialDone);
    game.tap("Floor0/Worker/FloorWorker/clickarea");
    game.picture("strip-cooking", 1.5);
    game.picture("strip-bucket", 4);
    game.tap("Train_rig Variant/ClickArea");
    game.picture("strip-train", 2.4);
    lookAt(game, "Floor3");
    game.picture("strip-plot");
    game.touch("Floor3/FloorLockedSymbol/Sign");
    game.picture("strip-plot-sign-tapped");
    game.back();
    game.tap("Floor3/FloorLockedSymbol/UnlockWithCashButton");
    // This picture and the next follow a single tap on the unlock button: the house is first being
    // built, then has its door.
    game.picture("strip-building", 0.9);
    game.picture("strip-door", 1.4);
    game.tap("BankText");
    game.picture("number-explanation");
});

const GalleryTour emptyLand("strip-empty-land", [](Gallery& game) {
    startAt(game, Progress::NewGame);
    game.picture("strip-empty-land");
});

const GalleryTour barrier("strip-barrier", [](Gallery& game) {
    SavedGame save(game, Progress::MidGame);
    // Five managed floors at level 60. The number of floors decides what stands next on the strip,
    // and after five it is a barrier.
    save.buildScene("A1", 5, 60, true);
    save.start();
    lookAt(game, "Blockade1");
    game.picture("strip-barrier");
    game.tap("Blockade1");
    game.picture("barrier-pay");
    game.tap("UnblockButton");
    game.picture("barrier-countdown");
});

const GalleryTour seats("strip-seats", [](Gallery& game) {
    // The scene opens at its left end, where the train's seat stands against the window's edge.
    SavedGame vacant(game, Progress::MidGame);
    // The last argument leaves the two floors without managers, which is what makes the seats
    // vacant.
    vacant.buildScene("A1", 2, 1, false);
    vacant.start();
    game.picture("seat-vacant", 2);

    // A fresh start from the plain save, because the one above was built without managers.
    startAt(game, Progress::MidGame);
    lookAt(game, "Floor1/DoorSpawn");
    game.picture("seat-ready");
    game.revealAndTap("Floor1/FloorManager/EffectPanel");
    // Nothing is tapped between this picture and the next: the manager goes from active to resting
    // by time alone.
    game.picture("seat-active", 20);
    game.picture("seat-resting", 45);
});

const GalleryTour crews("strip-crews", [](Gallery& game) {
    SavedGame save(game, Progress::LateGame);
    save.scenes["A1"].savedFloorIdles[0].idleLevel = 0;
    save.scenes["A1"].savedFloorIdles[1].idleLevel = 60;
    save.start();
    lookAt(game, "Floor0/loadingpoint");
    game.picture("crews-small");
    lookAt(game, "Floor2/loadingpoint");
    game.picture("crews-full", 1.3);
    lookAt(game, "HarbourPoint");
    game.picture("crews-harbour", 12);
});

const GalleryTour skins("strip-skins", [](Gallery& game) {
    // The ids become strings here, so that they can be joined into picture names and so that the
    // comparison with "A1" below compares text, not pointers.
    for (const std::string id : sceneIds) {
        SavedGame early(game, Progress::MidGame, id);
        early.buildScene(id, 2, 12, true);
        early.start();
        game.picture("strip-" + id + "-early", 9);
        lookAt(game, "HarbourPoint");
        game.picture("strip-" + id + "-harbour", 14);

        startAt(game, Progress::LateGame, id);
        lookAt(game, id == "A1" ? "Floor29/loadingpoint" : "Floor28/DoorSpawn");
        game.picture("strip-" + id + "-late", 6);
    }
});

// Each end of the strip shows its last piece whole: the sea, a plot for sale, a barrier, the thirtieth house.
const GalleryTour ends("strip-ends", [](Gallery& game) {
    // With 3 floors the strip ends in a plot, with 5 in a barrier and with 30 in the last house;
    // the pictures are named strip-end-3, strip-end-5 and strip-end-30.
    for (const int floors : {3, 5, 30}) {
        SavedGame save(game, Progress::MidGame);
        save.buildScene("A1", floors, 60, true);
        save.start();
        // Looked up in each pass after start(), because the view belongs to the scene that has
        // just been started.
        ScrollView& view = *find<ScrollView>("Street_Panel/ScrollView");
        // The left end is photographed in the first pass only, before the view moves to the far
        // end.
        if (floors == 3) {
            view.setOffset({});
            game.picture("strip-start", 1);
        }
        view.setOffset(view.maxOffset());
        game.picture("strip-end-" + std::to_string(floors), 1);
    }
});

// The busiest scene there is: thirty managed floors at their top level, as the benchmark draws it.
const GalleryTour busy("strip-busy", [](Gallery& game) {
    SavedGame save(game, Progress::LateGame);
    save.buildScene("A1", 30, 799, true);
    save.start();
    game.reveal("Floor1/LevelButton");
    game.picture("strip-busy", 5);
    lookAt(game, "Floor14/loadingpoint");
    game.picture("strip-busy-middle", 2);
});

} // namespace
} // namespace quorrin
