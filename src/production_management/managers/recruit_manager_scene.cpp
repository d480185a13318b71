/*
 * Builds the dialog in which a manager is seated, unseated, sold or hired, as a tree of Layout
 * values with the seat on top, the reserve in tabs below it and the hire button underneath.
 * Nothing here keeps state: texts that start blank and parts that start hidden are meant to be
 * reached by name, and clicks go to the RecruitManagerPanelController attached to the root. Object
 * names therefore act as an interface, and a changed name has to change wherever it is looked up.
 */
#include "production_management/managers/recruit_manager_scene.hpp"

#include "core/rewards/coin_changer.hpp"
#include "production_management/managers/recruit_manager_panel_controller.hpp"
#include "ui/explanation.hpp"
#include "ui/kit.hpp"

namespace quorrin {
namespace {

using Panel = RecruitManagerPanelController;

// Shared by the manager card, the vacancy band and the reserve slots, so that one can take the
// place of another without moving what stands around it.
constexpr float boxHeight = 254;
constexpr BoxStyle chosenTab{theme::blue.top, theme::blue.bottom, 36, theme::outline, theme::ink};
/// White, so that it takes the colour of the manager's rank.
constexpr BoxStyle rankWash{theme::white, theme::white.withAlpha(.45f), 28};

Layout boxButton(std::string name, Caption caption, const BoxStyle& style) {
    return button(std::move(name), style.rounded(30), {label("Text", std::move(caption), theme::outlined.sized(34))})
        .padding({14, 4, 14, 16})
        .size(216, 102);
}

// The label is built blank under the given name, by which its text can be set later, and takes the
// width left beside the icon.
Layout iconLine(const Layout& icon, std::string labelName, const TextStyle& style) {
    return row({icon.size(48), label(std::move(labelName), "", style.left()).fillWidth()}).gap(10).fillWidth();
}

// Vacancy and card share one column and the card starts hidden, so a freshly built dialog shows an
// empty seat.
Layout assignedSeat() {
    const Layout vacancy =
        band("Vacancy", {image("production/controls/vacantSeat").height(190).moving(motion::sway(2, 3.1f)),
                         paragraph("VacancyText", Text{"ManagerSeatVacant"}, theme::body.sized(34).left())})
            .height(boxHeight);
    const Layout seat = managerBox("ManagerPanel", true).moving(motion::popIn()).hidden().whenBuilt([](Object& box) {
        // managerBox gives its buttons no handlers, so they are attached here once the card
        // exists. The upward search needs an ancestor that carries the panel, which
        // recruitManagerScene provides.
        Panel* panel = box.getInParent<Panel>();
        box.child<Button>("AssignButton")->onClick.add(panel, &Panel::OnAssignedManagerAssignButtonClicked);
        box.child<Button>("SellButton")->onClick.add(panel, &Panel::OnAssignedManagerSellButtonClicked);
    });
    return column("AssignedManagerPanel", {label("Caption", Text{"ManagerOnDuty"}, theme::note), vacancy, seat})
        .gap(8)
        .fillWidth();
}

// The index picks the look from managerTabs and is also cast to ManagerTab for the click. The
// order of managerTabs must therefore follow the values of ManagerTab, or a tab would select the
// wrong effect.
Layout tabButton(int index) {
    const ManagerTabLook& look = managerTabs[index];
    return group(look.button, {box("Chosen", chosenTab).hidden(), image(look.icon, look.sprite).size(80)})
        .fill()
        .onClick<Panel>([index](Panel& panel) { panel.OnEffectButtonClicked(static_cast<ManagerTab>(index)); });
}

// The scroll view takes its name from the same managerTabs entry as the button, which keeps the
// two paired. Its grid starts without rows.
Layout tabList(int index) {
    const Layout rows = column("PanelGrid", {}).gap(12).fillWidth();
    return scrollView(managerTabs[index].scrollView, Axis::Vertical, rows, "Viewport").fill().margin(12, 12);
}

Layout spareManagers() {
    constexpr int tabCount = managerTabs.size();
    // The places of the managers still to come, in the shape of the rows that they will fill.
    const Layout slot = image("production/controls/reserveSlot").size(860, boxHeight);
    const Layout nobody = column("NoSpareManagers", {paragraph("Text", Text{"NoSpareManagers"}, theme::note), slot,
                                                     slot.alpha(.6f), slot.alpha(.3f)})
                              .gap(12)
                              .padding(0, 14)
                              .anchor(Anchor::Top);
    const Layout caption =
        row({label("Caption", Text{"ManagersInReserve"}, theme::note), label("TabCaption", "", theme::body.sized(32))});
    // One button and one list are made for each entry of managerTabs, so a new entry brings both.
    // The lists share a clipped box with the notice for an empty reserve.
    return column("UnassignedManagerPanel",
                  {caption,
                   box("ManagerBoosts", theme::track, repeat(tabCount, tabButton)).asRow(0).fillWidth().height(108),
                   box("", theme::inset, {nobody}).holding(repeat(tabCount, tabList)).fill().clipped()})
        .gap(10)
        .fill();
}

Layout hireArea() {
    const Layout hint =
        paragraph("Panel", Text{"HireFirstManager"}, theme::body.sized(34)).moving(motion::pulse(.03f, 1.4f));
    const Layout hire =
        button("HireButton", theme::green,
               {label("Caption", Text{"HireManagerCaption"}, theme::outlined.sized(42)),
                row({image("Image", "icons/coin").size(58).with<CoinChanger>(), label("Price", "", theme::outlined)})
                    .gap(10)})
            .asColumn(0)
            .size(410, 176)
            .holding({pointer("TutArrow", Pointing::Up).anchor(Anchor::BottomRight, -10, 96).hidden()})
            .onClick(&Panel::OnHireButtonClicked);
    return column("HireManagerPanel", {hint, hire}).fillWidth();
}

// No panel exists yet while the layout is being described, so the callback searches for it from
// the clicked button instead of capturing it.
Layout explanation() {
    return explanationSheet("ExplainPanel", Text{"ManagersExplainedTitle"},
                            {{"figures/managers/Junior0_figure", Text{"ManagersExplainedWork"}},
                             {"icons/boost", Text{"ManagersExplainedEffect"}},
                             {"figures/managers/Sage0", Text{"ManagersExplainedRanks"}},
                             {"icons/sell", Text{"ManagersExplainedSelling"}}},
                            [](Object& button) { button.getInParent<Panel>()->closeExplainPanel(); });
}

} // namespace

// isAssigned changes only the text of the first button, not the object names, so AssignButton and
// SellButton can be looked up on either kind of card. Attaching the click handlers is left to the
// user of the card, as assignedSeat does.
Layout managerBox(std::string name, bool isAssigned) {
    const Layout portrait =
        group({group("Content_Box", {box("FadeColor", rankWash)}), image("ManagerImage", "").size(172)}).size(190, 212);
    const Layout facts =
        column({label("Name", "", theme::body.sized(38).left()).fillWidth(),
                label("Title", "", theme::note.sized(30).left()).fillWidth(),
                iconLine(image("EffectImage", ""), "EffectValueAndType", theme::body.sized(30).colored(theme::gain)),
                iconLine(image("icons/clock"), "EffectTime", theme::note.sized(30))})
            .gap(6)
            .fillWidth();
    // The two keys are named for the state that the manager is in; their texts say what the button does.
    const Layout buttons = column({boxButton("AssignButton", Text{isAssigned ? "Assign" : "Unassign"}, theme::blue),
                                   boxButton("SellButton", Text{"SellManager"}, theme::red)})
                               .gap(8);
    return box(std::move(name), theme::card, {portrait, facts, buttons})
        .asRow(14)
        .padding({16, 16, 16, 26})
        .fillWidth()
        .height(boxHeight);
}

Layout recruitManagerScene() {
    // The panel component sits on the root, above the seat, the tabs and the explanation sheet, so
    // that the upward searches in their callbacks find it.
    return dialog("RecruitPanel", "",
                  {assignedSeat(), spareManagers(), hireArea(),
                   infoCorner("InfoButton").onClick(&Panel::openExplainPanel),
                   pointer("ExplainInfoArrow", Pointing::Up).size(110).anchor(Anchor::TopLeft, -16, 66).hidden(),
                   pointer("ExitTutArrow", Pointing::Up).anchor(Anchor::TopRight, 50, 66).hidden()},
                  {.width = 980, .height = 1560, .gap = 20, .titleName = "Text"})
        .holding({explanation()})
        .with<Panel>();
}

} // namespace quorrin
