/*
 * Registers a tour called "boosts" that plays through the ways to gain a boost and takes pictures
 * of the panels before, during and after. It runs as a chain of sessions, each begun by startAt:
 * first at 21:00, in a street and two cities, then at noon the next day. Steps within a session
 * build on each other, so a tap moved or left out changes the pictures after it.
 */
#include "gallery.hpp"
#include "progression/boosts/boost_manager.hpp"
#include "shop_online/shop/shop_items_manager.hpp"
#include "support/saves/progress.hpp"

namespace quorrin {
namespace {

const GalleryTour boosts("boosts", [](Gallery& game) {
    game.options.clock = DateTime{2031, 3, 14, 21}.ticks();
    startAt(game, Progress::MidGame);
    game.tap("BoostButton/Button");
    game.picture("boost_video");
    for (int stage = 0; stage < 2; ++stage) {
        game.tap("DiamondsButton");
        game.back();
    }
    game.picture("boost_video_running");
    game.back();

    game.tap("PowerUp");
    game.picture("boost_inventory_empty");
    // The last value is 72,000 divided by the factor: 36,000 for 2, and 72 for 1000. Factors 2 and
    // 5 are repeated, so the list also holds equal boosts.
    for (const int factor : {2, 2, 2, 4, 5, 5, 10, 20, 100, 1000})
        BoostManager::getInstance().addBoostToList(
            {std::to_string(factor), 1, factor, 72'000.0f / static_cast<float>(factor)});
    // The boosts were added in code while the inventory was open, so a frame passes before the
    // first of them is tapped.
    game.frame();
    game.tap("Owned0/Button");
    game.tap("Owned1/Button");
    game.picture("boost_inventory");
    game.tap("TotalFactor/DetailsButton");
    game.picture("boost_total_note");
    game.back();

    game.tap("MapButton");
    game.tap("NightBoostButton");
    game.tap("DiamondsButton");
    game.picture("boost_night");
    game.back();
    game.tap("Map/A1");
    game.wait(1);
    game.tap("PowerUp");
    game.picture("boost_inventory_by_night");
    game.back();

    startAt(game, Progress::MidGame, "Choclate_City");
    game.tap("BoostButton/Button");
    game.tap("DiamondsButton");
    game.picture("boost_city_granted");
    game.back();
    game.tap("ButtonWithoutAnimation");
    game.picture("boost_city_running");

    startAt(game, Progress::MidGame, "Icecream_City");
    game.tap("BoostButton/Button");
    game.picture("boost_city");
    game.tap("PlayButton");
    game.picture("rewarded_video", 2);

    // The other continent by day: a video boost at its last stage, and the night boost waiting for the evening.
    game.options.clock = DateTime{2031, 3, 15, 12}.ticks();
    startAt(game, Progress::MidGame, "A2");
    game.tap("BoostButton/Button");
    // One pass more than in the first session, which stopped after two.
    for (int stage = 0; stage < 3; ++stage) {
        game.tap("DiamondsButton");
        game.back();
    }
    game.picture("boost_video_last_stage");
    game.back();
    game.tap("MapButton");
    game.tap("NightBoostButton");
    game.picture("boost_night_by_day");

    // The double income bought for good stands among the running boosts.
    game.back();
    game.tap("Map/A2");
    // Set before the inventory is opened, unlike the boosts added to the open panel in the first
    // session.
    ShopItemsManager::setAllTimeCashBoost(true);
    game.tap("PowerUp");
    game.picture("boost_inventory_for_good");
});

} // namespace
} // namespace quorrin
