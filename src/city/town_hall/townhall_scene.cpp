/*
 * Lays out the town hall dialog: tabs on top, a scrolling column of building rows, and a picture
 * with a text for when there is nothing to list. Texts and pictures of the rows are left blank
 * here, and TownHallController fills them in. It finds the parts by their names and the rows by
 * their order, so both are a contract between the two files.
 */
#include "city/town_hall/townhall_scene.hpp"

#include "city/town_hall/town_hall_controller.hpp"
#include "core/state/game_manager.hpp"
#include "ui/kit.hpp"

namespace quorrin {
namespace {

// Wide enough for "Capacity 3000" in the longer languages.
constexpr float stateWidth = 284;

/// A building at one level.
Layout state(std::string name, Color figures) {
    // The margins of 8 leave 214 by 180 for the picture. With the three labels and the gaps the
    // column is 196 + 48 + 38 + 38 + 3 * 2 = 326 high.
    const Layout well = box("", theme::skyWell, {image("BuildingImage", "").fill().margin(8, 8)}).size(230, 196);
    return column(std::move(name),
                  {well, label("Description", "", theme::body.sized(34)).fillWidth().height(48),
                   label("LevelText", "", theme::note.sized(30).colored(figures)).fillWidth().height(38),
                   label("CapacityText", "", theme::note.sized(30).colored(figures)).fillWidth().height(38)})
        .gap(2)
        .width(stateWidth);
}

Layout requirement(int index, Location location) {
    const auto mark = [](std::string name, std::string icon) {
        return image(std::move(name), std::move(icon)).size(50).anchor(Anchor::BottomRight, 8, 4);
    };
    // The index counts from 0 but the name from 1, to match the controller's loop: index 0 becomes
    // RequirementImage1. Both marks share one corner, and the controller shows one of them.
    return image("RequirementImage" + std::to_string(index + 1),
                 buildingSprite(location, BuildingTypes::Special, index, 1))
        .size(112, 104)
        .holding({mark("Met", "icons/check"), mark("Missing", "icons/lock")});
}

Layout offer(Location location) {
    return column("",
                  {label("RequirementsText", "", theme::note.sized(30)).fillWidth().height(38),
                   row({requirement(0, location), requirement(1, location)}),
                   row({label("UnlockCosts", "", theme::body.sized(34)),
                        image("CandyImage", superCandyIcon(location)).size(52)})
                       .gap(6),
                   primaryButton("UpgradeButton", Text{"Upgrade"}).fillWidth().height(116).padding({32, 6, 32, 20})})
        .gap(6)
        .width(274);
}

Layout buildingRow(int index, Location location) {
    // Takes the width that is left over: at most 1000 - 284 - 10 - 8 - 274 = 424, less any padding
    // around it. The trophy stands in for picture and arrow at the top level, and the arrow's
    // negative offset lays it across the gap between the two states.
    const Layout next = state("", theme::gain)
                            .fillWidth()
                            .holding({image("Trophy", "icons/trophy")
                                          .size(150)
                                          .anchor(Anchor::Top, 0, 22)
                                          .moving(motion::sway(4, 3))
                                          .hidden(),
                                      image("Arrow", "icons/arrowRight")
                                          .size(64)
                                          .anchor(Anchor::TopLeft, -38, 66)
                                          .moving(motion::bob({4, 0}, 1.2f))});
    const Layout body = row("PanelBody", {state("ActualState", theme::softInk),
                                          row("UpgradeState", {next, offer(location)}).gap(8).fillWidth()});
    // Hidden until the controller finds an unlocked building for this index.
    return card("Row" + std::to_string(index), {body.gap(10).fillWidth()}).fillWidth().hidden();
}

Layout nothingBuilt(Location location) {
    return column("NothingBuilt",
                  {image("city/common/site").width(460), paragraph("NothingBuiltText", Text{"TownhallEmpty"}),
                   image(citySprite(location, "prop2")).height(160)})
        .gap(30)
        .padding(0, 40)
        .width(700)
        .hidden();
}

} // namespace

Layout townhallScene() {
    const Location location = GameManager::getCurrentLocation();
    // There are as many rows as houses, and the other tabs reuse them. A kind with more unlocked
    // buildings than that would have the surplus left out.
    const Layout rows =
        column("Content", repeat(std::ssize(houseTerms), [=](int index) { return buildingRow(index, location); }));
    // The controller looks up TopNavBar/ExitButton and TownhallScrollView/Viewport/Content, so
    // these names have to stay as they are.
    return dialog("TownhallPanel", Text{"Townhall"},
                  {tabs("NavBar", {{"HouseButton", Text{"TownhallHouses"}},
                                   {"FoodButton", Text{"TownhallFood"}},
                                   {"EntertainmentButton", Text{"TownhallFun"}}}),
                   scrollView("TownhallScrollView", Axis::Vertical, rows.fillWidth(), "Viewport"),
                   nothingBuilt(location)},
                  {.width = 1000, .height = TownHallController::fullHeight, .headerName = "TopNavBar"})
        .with<TownHallController>();
}

} // namespace quorrin
