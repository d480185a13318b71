#include "gallery.hpp"
#include "support/saves/progress.hpp"

namespace quorrin {
namespace {

void open(Gallery& game, const std::string& button) {
    game.reveal(button);
    game.tap(button);
}

const GalleryTour levels("levels", [](Gallery& game) {
    startAt(game, Progress::TutorialDone);
    open(game, "Floor0/LevelButton");
    game.picture("level_floor");
    game.tap("PreviousButton");
    game.tap("Factor10");
    game.picture("level_train");

    startAt(game, Progress::MidGame, "A2");
    open(game, "Floor7/LevelButton");
    game.tap("NextButton");
    game.tap("FactorMax");
    game.picture("level_harbour_ice");
});

const GalleryTour managers("managers", [](Gallery& game) {
    startAt(game, Progress::TutorialDone);
    open(game, "CarManager");
    game.picture("managers_explained");
    game.tap("GotItButton");
    game.picture("managers_vacant");
    game.back();
    open(game, "Floor0/FloorManager");
    for (int hires = 0; hires < 8; ++hires)
        game.tap("HireButton");
    game.picture("managers_hired");
});

} // namespace
} // namespace quorrin
