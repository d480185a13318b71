#include "core/scripts.hpp"
#include "core/switching/scene_change_manager.hpp"
#include "gallery.hpp"
#include "platform/storage/preferences.hpp"
#include "support/saves/progress.hpp"

namespace quorrin {
namespace {

void revealAndTap(Gallery& game, const std::string& path) {
    game.reveal(path);
    game.tap(path);
}

const GalleryTour shop("shop", [](Gallery& game) {
    startAt(game, Progress::MidGame);
    game.tap("BottomNavBar/Shop");
    game.picture("shop");
    for (const std::string section :
         {"Packages", "Diamonds", "Crates", "Boosts", "TimeTravel", "Skillpoints", "AllTimeBoosts"}) {
        game.tap(section + "Shortcut");
        game.picture("shop-" + section);
    }
    revealAndTap(game, "WelcomePackage");
    game.picture("shop-package");
    game.tap("WelcomePackagePanel/BuyButton");
    game.tap("StoreSheet/BuyButton");
    game.picture("shop-thanks");
    game.back();
    revealAndTap(game, "LegendaryChest/BuyButton");
    game.picture("shop-confirm-chest");
    game.back();
    revealAndTap(game, "D1InstantCash/BuyButton");
    game.picture("shop-confirm");
});

const GalleryTour cityShop("shop-city", [](Gallery& game) {
    startAt(game, Progress::MidGame, "Icecream_City");
    game.tap("ShopButton");
    game.tap("TimeTravelShortcut");
    game.tap("InstantCash/InfoButton");
    game.picture("shop-ice-city");
});

const GalleryTour rating("rating", [](Gallery& game) {
    startAt(game, Progress::MidGame);
    const auto photograph = [&](const std::string& scene, const std::string& picture) {
        scripts<SceneChangeManager>()->LoadSceneAdditive(scene);
        game.picture(picture, 1);
        game.back();
    };
    photograph("RateGame", "rate");
    Preferences::setString("userid", "1235");
    photograph("RateGame", "rate-forest");
    photograph("ForestScene", "forest");
    photograph("FeedbackScene", "survey");
    photograph("PlayerInfoScene", "player-card");
});

} // namespace
} // namespace quorrin
