#include "gallery.hpp"
#include "support/saves/progress.hpp"

namespace quorrin {
namespace {

const GalleryTour chests("chests", [](Gallery& game) {
    SavedGame save(game, Progress::MidGame);
    save.game.chestInfo = {.CommonChests = 3, .RareChests = 0, .EpicChests = 4, .LegendaryChests = 1};
    save.start();
    game.tap("ChestButton");
    game.picture("chests_inventory");
    game.tap("MultipleEpicButton");
    game.picture("chests_closed");
    game.tap("OpenChestButton");
    game.picture("chests_opening", 1.25);
    game.picture("chests_first_card", 2);
    for (int card = 0; card < 5; ++card)
        game.tap("SkipButton");
    game.picture("chests_reveal");
    while (game.isShown("SkipButton"))
        game.tap("SkipButton");
    game.picture("chests_revealed", 1);
});

} // namespace
} // namespace quorrin
