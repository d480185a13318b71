/*
 * Describes the income overview as a tree of Layout values: the total, the links, the factors, a
 * scrolling grid of floors and an explanation sheet. The value labels start blank;
 * IdleOverviewPanelController, attached to the root, finds them by name and fills them. The floor
 * rows are not part of the built scene, since the controller makes them with floorOverviewRow once
 * it knows the floors. Clicks lead back to methods of that panel, so names and method pointers are
 * what joins the two files.
 */
#include "production_management/overview/idle_overview_scene.hpp"

#include "core/rewards/coin_changer.hpp"
#include "production_management/overview/idle_overview_panel_controller.hpp"
#include "ui/explanation.hpp"
#include "ui/kit.hpp"

namespace quorrin {
namespace {

using Panel = IdleOverviewPanelController;

constexpr TextStyle small = theme::note.sized(30);

Layout income() {
    return row({label("TotalCaption", Text{"OverviewIncome"}, theme::body.colored(theme::softInk)),
                image("Coin", "icons/coin").size(76).with<CoinChanger>().moving(motion::pulse(.06f, 1.6f)),
                label("TotalValue", "", theme::heading)});
}

// valueName is the name under which showLinks looks for the label, so both sides have to agree on
// it. goThere is the panel method that moves the camera to the link and closes the overview.
Layout link(std::string name, std::string icon, Caption caption, std::string valueName, void (Panel::*goThere)()) {
    return card(std::move(name), {image(std::move(icon)).size(104), label("Caption", std::move(caption), small),
                                  label(std::move(valueName), "", theme::body).fillWidth()})
        .gap(2)
        .padding({12, 14, 12, 24})
        .fillWidth()
        .onClick(goThere);
}

/// In the order in which they stand in the scene; the candy travels from right to left.
Layout links() {
    const Layout flow = image("icons/arrowLeft").size(44).moving(motion::bob({5, 0}, 1.2f));
    // The value names do not follow the captions: the ship's figure is BaseValue and the train's
    // is ElevatorValue.
    return row({link("HarbourButton", "icons/ship", Text{"Ship"}, "BaseValue", &Panel::switchToHarbour), flow,
                link("TrainButton", "icons/train", Text{"Train"}, "ElevatorValue", &Panel::switchToTrainStation), flow,
                link("FloorsButton", "icons/candyHouse", Text{"OverviewHouses"}, "FloorValue", &Panel::switchToFloor)})
        .gap(6)
        .fillWidth();
}

// name belongs to the surrounding column and valueName to the label inside it; showFactors
// searches for the latter.
Layout factor(std::string name, std::string icon, Caption caption, std::string valueName) {
    const Layout value = row({image(std::move(icon)).size(60), label(std::move(valueName), "", theme::body.sized(36))});
    return column(std::move(name), {value.gap(8).fillWidth(), label("Caption", std::move(caption), small).fillWidth()})
        .gap(2)
        .fillWidth();
}

Layout factors() {
    return band("", {factor("VideoPanel", "icons/video", Text{"OverviewVideo"}, "VideoValue"),
                     factor("HappinessPanel", "icons/happy", Text{"OverviewHappiness"}, "HappinessValue"),
                     factor("BoostPanel", "boosts/x2", Text{"OverviewBoosts"}, "BoostValue"),
                     factor("BoostContentBox", "icons/boost", Text{"OverviewAllBoosts"}, "TotalBoostValue")})
        .gap(8)
        .padding(14, 16);
}

Layout infoButton() {
    // The name matters: the controller reaches the hand as Info/Image to show or hide it.
    const Layout hand = pointer("Image", Pointing::Up).size(110).anchor(Anchor::Bottom, 6, 104);
    return infoCorner("Info").holding({hand}).onClick<Panel>([](Panel& panel) {
        // The first call remembers the click and hides the hand, the second opens or closes the
        // sheet.
        panel.infoButtonClicked();
        panel.toggleInfoPanel();
    });
}

Layout explanation() {
    // This button stands on the sheet itself and can be pressed only while that is open, so the
    // toggle closes it here.
    return explanationSheet("InfoPanel", Text{"OverviewExplainedTitle"},
                            {{"icons/train", Text{"OverviewExplainedChain"}},
                             {"icons/upgrade", Text{"OverviewExplainedWeakest"}},
                             {"icons/manager", Text{"OverviewExplainedManagers"}},
                             {"icons/boost", Text{"OverviewExplainedBoosts"}}},
                            [](Object& button) { button.getInParent<Panel>()->toggleInfoPanel(); });
}

} // namespace

// The names inside a row repeat from floor to floor, which works because showFloor searches from
// the row itself. Only the outer name carries the number, such as FloorRow2 for the third floor.
Layout floorOverviewRow(int floor) {
    const Layout output = row("IdleValuePanel", {label("IdleValue", "", theme::body.sized(32).left()).fillWidth(),
                                                 label("IdlePercent", "", small)});
    const Layout facts = column({label("PanelCaption", "", theme::body.sized(32).left()).fillWidth(),
                                 output.fillWidth(), progressBar("Share", "ShareBar", theme::goldFill).height(18)});
    const Layout manager = column("ManagerPanel", {image("ManagerImage", "").size(88),
                                                   label("Name", "", theme::body.sized(30)).fillWidth(),
                                                   label("Title", "", small).fillWidth()});
    const Layout vacancy = column(
        "HireManager", {image("production/controls/vacantSeat").height(110),
                        label("NoManagerAssignedText", Text{"NoManager"}, small.colored(theme::loss)).fillWidth()});
    // Manager and vacancy are equally wide and both start hidden. Whichever of them the controller
    // switches on, the facts in the middle keep their width.
    return card("FloorRow" + std::to_string(floor),
                {image("HouseImage", "").size(140, 164), facts.gap(6).fillWidth(), manager.gap(0).width(300).hidden(),
                 vacancy.gap(2).width(300).hidden()})
        .asRow(18)
        .padding({18, 14, 14, 24})
        .fillWidth();
}

Layout idleOverviewScene() {
    // Must start empty, because startDialog numbers the floors by the children already in this
    // grid.
    const Layout rows = column("PanelGrid", {}).gap(12).fillWidth();
    const Layout figures =
        column("FloorIdlePanel", {column("IdleTotalPanel", {income(), links(), factors()}).fillWidth(),
                                  scrollView("Scroll View", Axis::Vertical, rows, "Viewport").fill()});
    // Built at the full height; startDialog fits it to the rows afterwards.
    return dialog("Panel", Text{"OverviewTitle"}, {figures.fill(), infoButton()},
                  {.width = 980, .height = Panel::fullHeight})
        .holding({explanation()})
        .with<Panel>();
}

} // namespace quorrin
