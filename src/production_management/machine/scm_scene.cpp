/*
 * Builds the dialog of the super candy machine as a tree of layouts, without showing any level or
 * price yet. scmScene picks one continent's style and passes it down to the builders above it. One
 * index ties together an element's tab button, its page and the clicks on both. Clicks go to the
 * SCMController that the dialog carries, and parts that depend on progress are given names and
 * start hidden or empty.
 */
#include "production_management/machine/scm_scene.hpp"

#include "core/state/game_manager.hpp"
#include "production_management/machine/machine_layout.hpp"
#include "production_management/machine/scm_controller.hpp"
#include "production_management/machine/scm_element.hpp"
#include "ui/explanation.hpp"
#include "ui/ground.hpp"
#include "ui/kit.hpp"

namespace quorrin {
namespace {

constexpr BoxStyle chosenPage{theme::blue.top, theme::blue.bottom, 36, theme::outline, theme::ink};

/// What differs between the continents' panels.
struct Style {
    // Goes to machineElementIcon and superCandyMachine, so it decides the pictures of the machine
    // and its parts. It has to agree with the coin, candy and floor beside it.
    Location location;
    const char *coin, *superCandy;
    BoxStyle floor;
};
// Both styles live as long as the program, so the builders can pass them around by reference.
constexpr Style chocolateStyle{Location::Location1, "icons/coin", "icons/superCandy", ground::meadow};
constexpr Style icecreamStyle{Location::Location2, "icons/coinIce", "icons/superCandyIce", ground::snow};

// Asks a temporary element for its name. The index runs from 0 to 3; 4 would still cast, but to
// ALL_ELEMENTS, which is no single part. The name serves both as a text key and as the stem of
// object names such as the one ending in "Tab", so changing it changes both.
std::string nameOf(int index) {
    return SCMElement(static_cast<scmElementsForOutfits>(index)).getElementName();
}

// The last argument is constant, so the tab and the locked panel are built with the same picture
// however far the element has come.
std::string iconOf(const Style& style, int index) {
    return machineElementIcon(style.location, static_cast<scmElementsForOutfits>(index), 1);
}

// The two clouds get different motion values so that they do not drift in step. Clipping cuts off
// whatever reaches beyond the 580 high window.
Layout showcase(const Style& style) {
    constexpr auto cloud = "production/A1/drifter";
    return box("", theme::skyWell,
               {image(cloud).width(210).at(150, 110).moving(motion::bob({22, 0}, 9)),
                image(cloud).width(150).at(750, 190).moving(motion::bob({16, 0}, 7, .4f)),
                box("", style.floor).fillWidth().height(120).anchor(Anchor::Bottom),
                superCandyMachine(style.location).named("MachinePreview").at(436, 540)})
        .fillWidth()
        .height(580)
        .clipped();
}

// "Chosen" and "Mark" both start hidden, so no tab looks selected until one is switched on. The
// handler copies the index, because it runs long after this call has returned.
Layout pageButton(const Style& style, int index) {
    return group(nameOf(index) + "Tab",
                 {box("Chosen", chosenPage).hidden(), image("Icon", iconOf(style, index)).size(96),
                  alertBadge("Mark").anchor(Anchor::TopRight, -14, -18).hidden()})
        .fill()
        .onClick<SCMController>([index](SCMController& panel) { panel.openPage(index); });
}

// Shared by unlocking and upgrading. A page holds one of each, so the caller names both the button
// and its price tag to keep them apart.
Layout buyButton(const Style& style, std::string name, Caption caption, std::string priceName) {
    return button(std::move(name), theme::green,
                  {label("Caption", std::move(caption), theme::outlined.sized(42)),
                   priceTag(std::move(priceName), style.coin)})
        .asColumn(0)
        .size(430, 176);
}

Layout lockedPanel(const Style& style, int index) {
    const Layout picture = group({image(iconOf(style, index)).size(220).grey().alpha(.6f),
                                  image("icons/lock").size(96).anchor(Anchor::BottomRight).moving(motion::sway(6, 2))});
    // The description's text key is the element's name with "Description" added, so each of the
    // four names needs such a text.
    const Layout words = column({label("Name", Text{nameOf(index)}, theme::heading.sized(52).left()).fillWidth(),
                                 paragraph("Text", Text{nameOf(index) + "Description"}, theme::note.left())});
    Layout unlock = buyButton(style, "UnlockButton", Text{"Unlock"}, "UnlockCosts")
                        .onClick<SCMController>([index](SCMController& panel) { panel.OnUnlockButtonClicked(index); });
    // Only the first element's button carries the tutorial's pointer, hidden at first. The result
    // of holding is assigned back to keep the extended layout.
    if (index == 0)
        unlock = unlock.holding({pointer("TutorialPanel", Pointing::Up).anchor(Anchor::BottomRight, -10, 96).hidden()});
    return column("LockedPanel", {band("", {picture.size(230), words.gap(8).fillWidth()}).fillHeight(), unlock})
        .gap(20)
        .fill();
}

Layout unlockedPanel(const Style& style, int index) {
    const Layout milestone = row("Milestone", {progressBar("BoostTrack", "BoostBar", theme::goldFill).height(36),
                                               image("icons/star").size(52), label("MilestoneLevel", "", theme::note)});
    const Layout level =
        row({label("LevelCaption", Text{"Level"}, theme::body), label("ActualLevel", "", theme::body)});
    const TextStyle rate = theme::body.sized(36);
    // The rate now, an arrow and the rate after the next upgrade stand side by side. Objects are
    // found by these strings, which the compiler cannot check, so a lookup has to spell them
    // exactly as here.
    const Layout production = row({image(style.superCandy).size(60), label("ProdcutionPerSec", "", rate),
                                   image("NextRateArrow", "icons/arrowRight").size(40),
                                   label("ProdcutionUpdate", "", rate.colored(theme::gain))});
    const Layout facts = column(
        "NextBoostPanel",
        {row({label(nameOf(index), Text{nameOf(index)}, theme::heading.sized(48).left()).fillWidth(), level.gap(10)})
             .fillWidth(),
         milestone.gap(8).fillWidth(), production.gap(12).fillWidth().justify(Align::Start)});
    return column("UnlockedPanel",
                  {band("ItemBackground", {image("SCMElementImage", "").size(230), facts.gap(18).fillWidth()})
                       .fillHeight(),
                   buyButton(style, "UpgradeButton", Text{"Upgrade"}, "CostText")
                       .onClick<SCMController>([index](SCMController& panel) { panel.OnUpgradeButtonClicked(index); })})
        .gap(20)
        .fill();
}

// A page stacks both panels in one group, with the locked one visible and the unlocked one hidden;
// whoever switches them must change both. The page itself is hidden too, so one has to be opened
// before anything shows. The arrows are the same on each page, including the first and the last.
Layout page(const Style& style, int index) {
    return group(nameOf(index) + "Page", {lockedPanel(style, index), unlockedPanel(style, index).hidden(),
                                          iconButton("SwipeArrowLeft", "icons/arrowLeft", theme::blue)
                                              .anchor(Anchor::BottomLeft, 20, -24)
                                              .onClick(&SCMController::onLeftButtonClicked),
                                          iconButton("SwipeArrowRight", "icons/arrowRight", theme::blue)
                                              .anchor(Anchor::BottomRight, -20, -24)
                                              .onClick(&SCMController::onRightButtonClicked)})
        .hidden();
}

Layout explanation(const Style& style) {
    // This callback is given the button and not the controller, so it climbs to the SCMController
    // among the parents. The sheet therefore has to stay inside the dialog.
    return explanationSheet("InfoPanel", Text{"MachineExplainedTitle"},
                            {{style.superCandy, Text{"MachineExplainedOutput"}},
                             {"icons/food", Text{"MachineExplainedUse"}},
                             {"icons/star", Text{"MachineExplainedMilestones"}}},
                            [](Object& button) { button.getInParent<SCMController>()->toggleInfoPanel(); });
}

} // namespace

Layout scmScene() {
    // Any location other than Location2 gets the chocolate look. The choice is made once, while
    // the layout is built.
    const Style& style = GameManager::getCurrentLocation() == Location::Location2 ? icecreamStyle : chocolateStyle;
    const Layout counters = row({counter("BankText", "Value", style.coin).width(340),
                                 counter("TotalProduction", "TotalProductionValue", style.superCandy).width(340)})
                                .gap(80)
                                .offset(16, 0);
    const Layout pageButtons =
        box("PageButtons", theme::track, repeat(scmElementCount, [&](int index) { return pageButton(style, index); }));
    // The four pages share one group and so the same place, which works because they start hidden
    // and are meant to be shown singly.
    const Layout pages = group("SCMPanels", repeat(scmElementCount, [&](int index) { return page(style, index); }));
    return dialog("SCMPanel", Text{"MachineTitle"},
                  {counters, showcase(style), pageButtons.asRow(0).fillWidth().height(124),
                   pages.fillWidth().height(470), infoCorner("InfoButton").onClick(&SCMController::toggleInfoPanel)},
                  {.width = 980, .gap = 22, .headerName = "TopNavBar"})
        .holding({explanation(style)})
        .with<SCMController>();
}

} // namespace quorrin
