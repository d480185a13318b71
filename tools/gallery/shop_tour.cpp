/*
 * Visits the shop from the bottom bar, from the cash field and from a city, and photographs its
 * sections, confirmations and thanks; a last tour shows the rating, survey and player card scenes.
 * Most stops open a panel, take its picture and go back, because the next product is looked for in
 * the shop itself. A stop without back() leaves its panel open for the step that follows.
 */
#include "core/scripts.hpp"
#include "core/switching/scene_change_manager.hpp"
#include "gallery.hpp"
#include "platform/storage/preferences.hpp"
#include "support/saves/progress.hpp"

namespace quorrin {
namespace {

const GalleryTour shop("shop", [](Gallery& game) {
    startAt(game, Progress::MidGame);
    game.tap("BottomNavBar/Shop");
    game.picture("shop");
    // Each name serves twice: "Crates" taps CratesShortcut and names the picture shop-Crates.
    for (const std::string section :
         {"Packages", "Diamonds", "Crates", "Boosts", "TimeTravel", "Skillpoints", "AllTimeBoosts"}) {
        game.tap(section + "Shortcut");
        game.picture("shop-" + section);
    }
    game.reveal("BlockadeRemover");
    game.picture("shop-Barriers");
    for (const std::string package : {"ChocolatePackage", "BoostPackage", "WelcomePackage"}) {
        game.revealAndTap(package);
        game.picture("shop-package-" + package);
        // The welcome package stays open, as the purchase after the loop taps the button in its
        // panel. It therefore has to be last in the list.
        if (package != "WelcomePackage") game.back();
    }
    game.tap("WelcomePackagePanel/BuyButton");
    game.tap("StoreSheet/BuyButton");
    game.picture("shop-thanks");
    game.back();
    for (const std::string product :
         {"BlockadeRemover", "DoubleIncome", "DoubleOfflineIncome", "TripleCityIncome", "RemoveAds"}) {
        // A tap on the product opens the store's sheet directly, and the purchase is completed
        // there, so each pass ends with a thanks panel to close.
        game.revealAndTap(product);
        game.tap("StoreSheet/BuyButton");
        game.picture("shop-thanks-" + product);
        game.back();
    }
    game.revealAndTap("Product_d3000/BuyButton");
    game.picture("shop-store-sheet");
    game.tap("StoreSheet/BuyButton");
    game.picture("shop-thanks-diamonds");
    game.back();
    // These chests are shown up to the confirmation and no further: back() leaves it without
    // buying.
    for (const std::string chest : {"LegendaryChest", "WoodenChest", "RareChest"}) {
        game.revealAndTap(chest + "/BuyButton");
        game.picture("shop-confirm-" + chest);
        game.back();
    }
    game.revealAndTap("GoldenChest/ContentsButton");
    game.picture("shop-confirm-GoldenChest");
    game.back();
    game.revealAndTap("X20Boost/BuyButton");
    game.picture("shop-confirm-boost");
    game.back();
    game.revealAndTap("D1InstantCash/BuyButton");
    game.picture("shop-confirm");
    game.back();
    game.revealAndTap("FreeInstantCash/BuyButton");
    game.picture("shop-confirm-free-hour");
    // The one confirmation in this tour that is accepted, to show the shop once the free hour is
    // taken.
    game.tap("Panel/Button");
    game.picture("shop-free-hour-taken");
});

// The plus beside the cash opens the shop at its instant cash.
const GalleryTour cashShop("shop-cash", [](Gallery& game) {
    startAt(game, Progress::MidGame);
    game.tap("CashTextField");
    game.waitForScene("ShopScene");
    game.picture("shop-from-cash");
    // The city has its own cash field, BankTextField, so the way into the shop is shown once more
    // from there.
    startAt(game, Progress::MidGame, "Choclate_City");
    game.tap("BankTextField");
    game.waitForScene("ShopScene");
    game.picture("shop-from-cash-city");
    // No managed work in this save: the trips bring nothing, and a tap says why.
    game.tap("H4InstantCash/BuyButton");
    game.picture("shop-from-cash-city-empty-trip");
});

const GalleryTour cityShop("shop-city", [](Gallery& game) {
    // Through a production scene of the continent, so that the city's time travel has its earnings to count.
    startAt(game, Progress::MidGame, "A2");
    game.tap("CityButton");
    game.waitForScene("Icecream_City");
    game.tap("ShopButton");
    game.tap("TimeTravelShortcut");
    game.tap("InstantCash/InfoButton");
    game.picture("shop-ice-city");
    game.reveal("D3InstantCandy");
    game.picture("shop-ice-city-candies");
    game.revealAndTap("D1InstantCandy/BuyButton");
    game.picture("shop-confirm-candies");
});

const GalleryTour rating("rating", [](Gallery& game) {
    startAt(game, Progress::MidGame);
    // Loads the scene on top of the running game and closes it with back(), so that the next one
    // again opens over the same game.
    const auto photograph = [&](const std::string& scene, const std::string& picture) {
        scripts<SceneChangeManager>()->LoadSceneAdditive(scene);
        game.picture(picture, 1);
        game.back();
    };
    photograph("RateGame", "rate");
    // The same scene is photographed before and after this change, so "rate" has to be taken
    // first. The new id stays in place for the pictures that follow.
    Preferences::setString("userid", "1235");
    photograph("RateGame", "rate-forest");
    photograph("ForestScene", "forest");
    photograph("FeedbackScene", "survey");
    photograph("PlayerInfoScene", "player-card");
});

} // namespace
} // namespace quorrin
