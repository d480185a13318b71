/*
 * Registers a tour called "candy" that takes pictures of the candy shop in four scenes, each
 * reached by a fresh startAt. The first session goes through the notes on locked choices; the
 * others pick ingredients, and the second also saves its candy and waits for production.
 */
#include "gallery.hpp"

#include "support/saves/progress.hpp"
#include <algorithm>

namespace quorrin {
namespace {

const GalleryTour candy("candy", [](Gallery& game) {
    startAt(game, Progress::MidGame);
    game.tap("CandyShopButton");
    game.picture("candy_first_visit");
    // A locked choice says what opens it: a base, a row of toppings, a topping.
    for (const char* lock : {"BaseLayer3/Locked", "BaseLayer4/Locked", "Topping1/Locked", "Topping1Locked",
                             "Topping2Locked", "LockedFirstTopping03", "LockedSecondTopping03"}) {
        // Locks that this progress has already opened are passed over, so they yield no picture.
        if (!game.isShown(lock)) continue;
        game.reveal(lock);
        game.tap(lock);
        std::string name = lock;
        // Keeps the path's slash out of the picture's name: "BaseLayer3/Locked" gives
        // "candy_locked_BaseLayer3-Locked". Dropping the slash instead would give
        // "Topping1/Locked" and "Topping1Locked" the same name.
        std::ranges::replace(name, '/', '-');
        game.picture("candy_locked_" + name);
        // Closes the note before the next lock is looked for.
        game.tap("OKButton");
    }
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
