#include "gallery.hpp"
#include "platform/widgets/image.hpp"
#include "support/saves/progress.hpp"

#include <set>

namespace quorrin {
namespace {

/// Opens the chest that waits in the card scene and turns over all its cards, with a picture of the first large card
/// of each rarity (chests_card_<rarity>) and of the chest before it opens (chests_closed_<chest>).
void reveal(Gallery& game, const std::string& chest, std::set<std::string>& raritiesSeen) {
    game.picture("chests_closed_" + chest);
    game.tap("OpenChestButton");
    game.waitUntil([&] { return game.isShown("SkipButton"); }, 10, "the first card");
    for (int card = 0; game.isShown("SkipButton"); ++card) {
        const std::string frame = game.object("StartCards/Ressource " + std::to_string(card)).get<Image>()->sprite();
        const std::string rarity = frame.substr(frame.rfind('/') + 1);
        if (raritiesSeen.insert(rarity).second) game.picture("chests_card_" + rarity, 1);
        game.tap("SkipButton");
    }
}

const GalleryTour chests("chests", [](Gallery& game) {
    SavedGame save(game, Progress::MidGame);
    save.game.chestInfo = {.CommonChests = 3, .RareChests = 2, .EpicChests = 4, .LegendaryChests = 1};
    save.start();
    game.tap("ChestButton");
    game.picture("chests_inventory");

    std::set<std::string> raritiesSeen;
    // The first Common chest is the wooden one.
    for (const char* chest : {"Common", "Rare", "Legendary"}) {
        game.tap(std::string(chest) + "Button");
        reveal(game, chest, raritiesSeen);
        game.tap("CardOverview/ExitButton");
    }
    game.picture("chests_inventory_after");

    game.tap("MultipleEpicButton");
    game.picture("chests_closed_Epic");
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
