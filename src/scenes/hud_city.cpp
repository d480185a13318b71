/*
 * Lays out the HUD over a city: the low production warning, the bottom bar and a top bar of
 * counters and buttons. The counters are assembled from the shared HUD pieces, and canvas()
 * supplies the root with the SpawnObjects at which the receiving pieces register once built.
 */
#include "city/hud/city_hud.hpp"
#include "city/hud/city_hud_layout.hpp"
#include "core/bars/top_nav_bar_controller.hpp"
#include "production_management/ledger/population_counters.hpp"
#include "scenes/hud.hpp"
#include "scenes/hud_pieces.hpp"
#include "ui/kit.hpp"

namespace quorrin {
namespace {

using namespace hud;

Layout topBar(Location location) {
    const Layout superCandies = receiving(Reward::Supercandy, hudCounter("SuperCandyTextField", "SuperCandiesText",
                                                                         spriteFor(location, "icons/superCandy"), 304))
                                    .at(168, countersY);
    const Layout rate =
        counter("IdleSuperCandyTextField", "IdleSuperCandyText", "icons/machine").size(296, 76).at(912, goalY - 36);
    return group("TopNavBar",
                 {drippingBar(location),
                  group("TopLeft", {superCandies, cashCounter("BankTextField"), diamondsCounter("DiamondText")}),
                  group("TopRight", {settingsButton(), rate, chestButton().at(fromRight(0), shortcutsY), storyGoal()})})
        .with<TopNavBarController>();
}

} // namespace

Layout cityHud(Location location) {
    // PopulationCounters sits on the root, not on the top bar, so that its lookup by name can
    // reach the warning, which is a child of the canvas.
    return canvas({lowProductionWarning(), cityBottomBar(location), topBar(location)})
        .with<CityHud>()
        .with<PopulationCounters>()
        .wire<PopulationCounters>(
            [](PopulationCounters& counters) { counters.exclamationMark = counters.child("LowProductionWarning"); });
}

} // namespace quorrin
