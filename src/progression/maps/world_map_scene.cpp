/*
 * Builds the layout of the world map: an ocean with two islands, the unlock dialog for the
 * ice-cream continent and the cash counter. Taps on the islands go to WorldMapController, which
 * sits on the outer group and finds the dialog and the lock's group by name. Which island carries
 * the marker for the player's current location is settled while the layout is built.
 */
#include "core/state/game_manager.hpp"
#include "progression/maps/continents.hpp"
#include "progression/maps/map_pieces.hpp"
#include "progression/maps/map_scenes.hpp"
#include "progression/maps/map_state.hpp"
#include "progression/maps/world_map_controller.hpp"
#include "ui/kit.hpp"

namespace quorrin {
namespace {

/// The ice-cream continent lies grey under clouds until it is bought; its name plate keeps its colour.
Layout iceLock() {
    const auto cloud = [](const std::string& sprite, float x, float y, float phase) {
        return image("maps/markers/" + sprite).at(x, y).moving(motion::bob({18, 0}, 6, phase));
    };
    // One named group holds the grey copy of the island, the clouds and the lock, so the
    // controller can take them away together by deactivating it.
    return group("IceContinentLock", {image("maps/world/island2").fill().grey(), cloud("cloud2", 230, 220, 0),
                                      cloud("cloud1", 380, 400, .3f), cloud("cloud2", 200, 560, .6f),
                                      image("maps/markers/lock").width(160).moving(motion::sway(5, 2.6f))});
}

/// The name plate hangs below the island, and a tap on it answers as one on the island.
Layout island(std::string name, std::string sprite, Location location, void (WorldMapController::*open)(),
              Layouts below = {}) {
    const bool isHere = location == GameManager::getCurrentLocation();
    // A tap area a little larger than the plate, which is lower than a finger is wide.
    constexpr float plateHeight = 88, areaHeight = 112;
    // The area is 112 high and the plate 88, so 12 stand over both above and below the plate.
    // Anchoring the area 62 below the island's bottom edge, 50 + 12, leaves the plate itself 50
    // below it. It is pushed after what the caller passed in, so it lies over the grey lock
    // picture.
    below.push_back(tapArea("NamePlate")
                        .size(520, areaHeight)
                        .anchor(Anchor::Bottom, 0, 50 + (areaHeight - plateHeight) / 2)
                        .holding({mapPlate(Text{continentAt(location).nameKey}, 500, 40).anchor(Anchor::Centre)})
                        .onClick(open));
    below.push_back(hereMarker().width(112).anchor(Anchor::Top, 0, -60).hidden(!isHere));
    return image(std::move(name), std::move(sprite)).holding(std::move(below)).onClick(open);
}

Layout iceUnlockDialog() {
    // The pulsing outline comes first, so that it lies behind the still island.
    const Layout showcase =
        box("", theme::skyWell,
            {image("IslandOutline", "maps/world/island2-outline").height(600).moving(motion::pulse(.02f, 2)),
             image("Island", "maps/world/island2").height(600)})
            .size(884, 630);
    const Layout buy =
        primaryButton("UnlockButton", Text{"Unlock"}).width(460).onClick(&WorldMapController::unlockIceContinent);
    return unlockDialog(Text{"MapIcecreamContinent"},
                        {showcase, paragraph("Description", Text{"MapIcecreamText"}, theme::body.sized(36)),
                         row({unlockPrice(), buy}).gap(24).fillWidth()});
}

} // namespace

Layout worldMapScene() {
    // The cash counter comes after the dialog and so stays on top of it.
    return group("CanvasWorldMap",
                 {image("maps/world/ocean"), passingClouds({330, 1800, 760}),
                  island("IcecreamIsland", "maps/world/island2", Location::Location2,
                         &WorldMapController::loadIcecreamCity, {iceLock()})
                      .at(780, 660),
                  island("ChocolateIsland", "maps/world/island1", Location::Location1,
                         &WorldMapController::openChoclateIsland)
                      .at(300, 1270),
                  sailingShip(150).at(740, 1340), titleRibbon(Text{"MapWorldTitle"}).width(780).at(540, 90),
                  iceUnlockDialog(), mapCashCounter()})
        .blocksInput()
        .with<WorldMapController>();
}

} // namespace quorrin
