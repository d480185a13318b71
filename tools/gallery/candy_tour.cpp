#include "gallery.hpp"
#include "support/saves/progress.hpp"

namespace quorrin {
namespace {

const GalleryTour candy("candy", [](Gallery& game) {
    startAt(game, Progress::MidGame);
    game.tap("CandyShopButton");
    game.picture("candy_first_visit");
    game.tap("CustomizeCandy/CustomizeCandyPanel/MainPanel/InfoButton");
    game.picture("candy_explanation");

    startAt(game, Progress::LateGame, "D1");
    game.tap("CandyShopButton");
    for (const char* choice : {"BaseLayer2/SelectButton", "Topping1/SelectButton", "SelectTopping1Panel/SelectButton1",
                               "SelectTopping2Panel/SelectButton1"})
        game.tap(choice);
    game.picture("candy_styled");
    game.tap("SaveButton");
    game.picture("candy_saved", .4);
    game.wait(12);
    game.picture("candy_in_production");

    startAt(game, Progress::MidGame, "A2");
    game.tap("CandyShopButton");
    game.tap("BaseLayer4/SelectButton");
    game.picture("candy_fruits");

    startAt(game, Progress::LateGame, "B2");
    game.tap("CandyShopButton");
    for (const char* choice : {"BaseLayer3", "ContentBox05", "ContentBox10"})
        game.tap(std::string(choice) + "/SelectButton");
    game.picture("candy_slush");
    game.tap("ContentBox06/FlavourInfoButton");
    game.picture("candy_flavours");
});

} // namespace
} // namespace quorrin
