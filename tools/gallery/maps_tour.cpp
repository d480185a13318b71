/*
 * Walks through the map, the world map, the prestige panels and Zezo's offers, and takes a picture
 * at each stop. A tour is a constant that pairs a name with a function on the Gallery, which first
 * starts the game from a chosen progress and then taps objects by name. Changes to a SavedGame
 * come before its start(). The steps of a tour form one chain: each tap relies on the screen that
 * the step before it left.
 */
#include "core/scripts.hpp"
#include "gallery.hpp"
#include "platform/storage/preferences.hpp"
#include "production_management/machine/scm_element_manager.hpp"
#include "progression/zezo/zezo_offer.hpp"
#include "support/saves/progress.hpp"

namespace quorrin {
namespace {

void openMap(Gallery& game) {
    game.tap("MapButton");
    game.waitForScene("MapScene");
}

const GalleryTour firstSteps("map-first-steps", [](Gallery& game) {
    SavedGame save(game, Progress::TutorialDone);
    save.game.mapTutorialSteps = 1;
    // The cash has to cover the unlocking of B1 further down, where the tour taps UnlockButton and
    // then waits for Scene_B1.
    save.game.savedCashMoney = 1e23;
    save.start();
    openMap(game);
    game.picture("map-hint");
    game.tap("Map/F1");
    game.picture("map-not-yet");
    game.tap("OkButton");
    game.tap("WorldMapButton");
    game.picture("world-map");
    game.tap("IcecreamIsland");
    game.picture("world-map-unlock");
    game.back();
    game.tap("ChocolateIsland");
    game.tap("Map/B1");
    game.picture("map-unlock");
    game.tap("UnlockButton");
    // Unlocking leads out of the map into the new scene, so the map is opened again from there.
    game.waitForScene("Scene_B1");
    openMap(game);
    game.picture("map-prestige-hint");
    game.tap("MapButtons/PrestigeButton");
    game.picture("prestige-overview-hint");
    game.tap("RowA1/RowButton");
    game.picture("prestige");
});

const GalleryTour iceCream("map-ice-cream", [](Gallery& game) {
    SavedGame save(game, Progress::MidGame, "A2");
    save.game.savedIceCashMoney = 1e12;
    save.start();
    openMap(game);
    game.picture("map-ice-cream");
    game.tap("Map/B2");
    game.picture("map-ice-cream-unlock");
});

const GalleryTour prestige("prestige", [](Gallery& game) {
    SavedGame save(game, Progress::LateGame);
    save.sceneInfo("A1").PrestigeCounter = 4;
    save.sceneInfo("F1").PrestigeCounter = 3;
    save.game.savedCashMoney = 1e45;
    save.start();
    game.tap("PrestigeButton");
    game.picture("prestige-maximum");
    game.back();
    openMap(game);
    game.tap("MapButtons/PrestigeButton");
    game.picture("prestige-overview");
});

const GalleryTour zezo("zezo", [](Gallery& game) {
    startAt(game, Progress::MidGame);
    game.waitUntil([&] { return game.isShown("ZezoOffer"); }, 101, "Zezo");
    for (int id = 0; id < zezoOfferCount; ++id) {
        const std::string bonus = bonusName(static_cast<ZezoOffer>(id));
        // The bonus is stored before the tap that opens the offer. The ids run from 0 to
        // zezoOfferCount - 1, so the values of ZezoOffer must run from 0 without a gap.
        Preferences::setString("Bonus", bonus);
        game.tap("ZezoOffer");
        game.picture("zezo-" + bonus);
        game.back();
    }
});

const GalleryTour cityZezo("zezo-city", [](Gallery& game) {
    startAt(game, Progress::MidGame, "Choclate_City");
    scripts<SCMElementManager>()->getSCMElementAtIndex(0).unlock();
    // Worked out after the unlock, so that the production is set with element 0 already unlocked.
    scripts<SCMElementManager>()->calcAndSetSCMProduction();
    game.wait(60);
    game.tap("ZezoSign");
    game.picture("zezo-city");
    game.tap("CityZezoOffer/Zezo");
    game.picture("zezo-city-offer");
});

} // namespace
} // namespace quorrin
