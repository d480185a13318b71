/*
 * Photographs the panels through which a player runs the production: levels, managers, the
 * overview of income and the machine in the city. Each tour starts a save at a fitting point of
 * progress and walks through one group of panels, often starting a second save for a state that
 * the first cannot show. The levels and the managers are set in the save where playing up to them
 * would take too long.
 */
#include "gallery.hpp"
#include "support/saves/progress.hpp"

namespace quorrin {
namespace {

const GalleryTour levels("levels", [](Gallery& game) {
    startAt(game, Progress::TutorialDone);
    game.revealAndTap("Floor0/LevelButton");
    game.picture("level_floor");
    game.tap("PreviousButton");
    game.tap("Factor10");
    game.picture("level_train");

    startAt(game, Progress::MidGame, "A2");
    game.revealAndTap("Floor7/LevelButton");
    game.tap("FactorMax");
    game.tap("BuyLevelButton");
    // A quarter of a second is less than the usual rest, so the picture catches the panel soon
    // after the purchase.
    game.picture("level_boost_reached", .25);
    game.tap("NextButton");
    game.tap("FactorMax");
    game.picture("level_harbour_ice");
});

// The buttons on the train and a house buy one level a press, whatever the panel chose; at the top they say so.
const GalleryTour levelButtons("level-buttons", [](Gallery& game) {
    startAt(game, Progress::TutorialDone);
    game.revealAndTap("CarToHarbourStation");
    game.tap("Factor10");
    game.back();
    game.reveal("CarToHarbourStation/LevelFastButton");
    game.picture("level-buttons-train-x10");

    SavedGame save(game, Progress::TutorialDone);
    // Three neighbouring houses stand at, just below and further below the top, and NextButton
    // walks through them in this order. With ten levels chosen the second would go from 795 to
    // 805, past the 799 of the first, while the third only gets from 750 to 760.
    save.scenes["A1"].savedFloorIdles[0].idleLevel = 799;
    save.scenes["A1"].savedFloorIdles[1].idleLevel = 795;
    save.scenes["A1"].savedFloorIdles[2].idleLevel = 750;
    save.start();
    game.reveal("Floor0/LevelFastButton");
    game.picture("level-buttons-top");
    game.tap("Floor0/LevelFastButton");
    game.picture("level-buttons-top-tapped");
    game.back();
    game.tap("Floor0/LevelButton");
    game.picture("level_top");
    game.tap("BuyLevelButton");
    game.picture("level_top_tapped");
    game.back();
    game.tap("NextButton");
    game.tap("Factor10");
    game.picture("level_ten_past_top");
    game.tap("NextButton");
    game.picture("level_way_to_top");
});

const GalleryTour managers("managers", [](Gallery& game) {
    startAt(game, Progress::TutorialDone);
    game.revealAndTap("CarManager");
    game.picture("managers_explained");
    // The explanation comes up with the first manager opened and covers the panel, so it is closed
    // before the vacant posts are pictured.
    game.tap("GotItButton");
    game.picture("managers_vacant");
    game.back();
    game.revealAndTap("Floor0/FloorManager");
    // The hires follow one another in the same open panel, so the picture shows a list and not a
    // single manager.
    for (int hires = 0; hires < 8; ++hires)
        game.tap("HireButton");
    game.picture("managers_hired");
});

const GalleryTour overview("overview", [](Gallery& game) {
    SavedGame save(game, Progress::MidGame, "B1");
    // Takes the manager away from the second house, so that the overview has one without a manager
    // among the others.
    save.scenes["B1"].savedFloorIdles[1].managerIndex = IdlePropsBaseClass::noManager;
    save.start();
    game.tap("IdleCashTextField");
    game.picture("overview");
    game.tap("Panel/Info");
    game.picture("overview_explained");
    game.back();
    game.tap("InhabitantsTextField");
    game.picture("inhabitants");

    // Early on, with a few houses only.
    startAt(game, Progress::TutorialDone);
    game.tap("IdleCashTextField");
    game.picture("overview_early");
});

const GalleryTour machine("machine", [](Gallery& game) {
    startAt(game, Progress::TutorialDone, "Choclate_City");
    game.picture("machine_warning", 2);
    // The warning leads to the panel on low supply, and the button there leads on to the machine,
    // so this way in is pictured as well as the direct tap used below.
    game.tap("LowProductionWarning");
    game.picture("machine_low_supply");
    game.tap("GoThereButton");
    game.picture("machine_locked");
    game.tap("FactoryPage/SwipeArrowRight");
    game.picture("machine_locked_chimney");

    startAt(game, Progress::TutorialDone, "Icecream_City");
    game.revealAndTap("SuperCandyMachine");
    game.picture("machine_locked_Icecream_City");

    // The name of the city serves both as the place to start in and as the end of the file name,
    // which keeps the two pictures apart.
    for (const std::string city : {"Choclate_City", "Icecream_City"}) {
        startAt(game, Progress::MidGame, city);
        game.revealAndTap("SuperCandyMachine");
        game.picture("machine_" + city);
    }
});

} // namespace
} // namespace quorrin
