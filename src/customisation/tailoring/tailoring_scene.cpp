/*
 * Builds the wardrobe's object tree: a shelf of cards above an area that the outfit rack and the
 * forge share, with the tutorial beside the panel. The cells are made once without content, and
 * TailoringPanelController fills them by looking up the names given here, so an object renamed
 * here must be renamed there as well.
 */
#include "customisation/forge/forge_content.hpp"
#include "customisation/tailoring/outfit_card.hpp"
#include "customisation/tailoring/outfit_tutorial.hpp"
#include "customisation/tailoring/tailoring_panel_controller.hpp"
#include "platform/widgets/scroll_view.hpp"
#include "ui/kit.hpp"

namespace quorrin {
namespace {

using Panel = TailoringPanelController;

// Starts hidden until a stack is assigned to it. Six such cells, 196 wide with gaps of 10, need
// 1226, more than the panel's 1000, so the shelf has to scroll sideways.
Layout cardCell(int index) {
    const Layout amount = box("", theme::pill, {label("TotalAmount", "", theme::light.sized(32))})
                              .asRow()
                              .padding(16, 0)
                              .height(50)
                              .anchor(Anchor::TopRight, 4, -8);
    // At this size the frame's own plate is too small for a name of two words.
    const Layout plate = box("", theme::bubble.rounded(20),
                             {label("ContentTitle", "", theme::body.sized(30).wrapped()).fill().margin(8, 4)})
                             .size(196, 84)
                             .anchor(Anchor::Bottom, 0, 4);
    const Layout card = image("ContentBox", "")
                            .size(196, 272)
                            .holding({image("ContentImage", "").size(142).at(98, 107), plate, amount});
    return group("Material" + std::to_string(index), {card}).size(196, 290).with<Button>().hidden();
}

Layout cardShelf() {
    const Layout cells = row("PanelGrid", repeat(Panel::cardCells, cardCell)).gap(10).padding(14, 6);
    const Layout hint = row("NoCardsHint", {image("icons/chest").size(150).moving(motion::sway(4, 2)),
                                            paragraph("Text", Text{"TailoringNoCards"}, theme::note.sized(36).left())})
                            .gap(30)
                            .padding(60, 0)
                            .fill();
    // The hint lies over the scroll view and ignores input, so that it does not catch touches
    // meant for the cards.
    const Layout shelf =
        box("", theme::inset, {scrollView("MaterialPanel", Axis::Horizontal, cells, "Viewport"), hint.ignoresInput()});
    // The names Card01 to Card04 have to match materialTabs in the controller, which decides the
    // material type behind each tab.
    return column("RessourceContent", {tabs("", {{"Card01", Text{"Material"}},
                                                 {"Card02", Text{"ButtonType"}},
                                                 {"Card03", Text{"FirstColor"}},
                                                 {"Card04", Text{"SecondColor"}}})
                                           .height(100),
                                       shelf.fillWidth().height(304)})
        .gap(12)
        .fillWidth();
}

Layout outfitCell(int index) {
    constexpr float width = 284, height = 394;
    // At 304 by 412 the glow is larger than the cell of 284 by 394, so a rim shows around the
    // card, which is listed after it. The icon needs its sorting order to stay in front of that
    // card.
    const Layout glow = group(
        "Glow",
        {box("", theme::flat(theme::gold.top, 40)).size(width + 20, height + 18).moving(motion::pulse(.02f, 1.2f)),
         image("icons/upgrade").size(76).at(44, 90).sortingOrder(1).moving(motion::bob({0, 7}, .9f))});
    return group("Outfit" + std::to_string(index),
                 {glow.hidden(),
                  outfitCard({"ContentBox", "OutfitImage", "ContentTitle", "Level", "activeImage"}, width)})
        .size(width, height)
        .sortingGroup()
        .with<Button>();
}

Layout outfitRack() {
    const Layout kinds = tabs(
        "", {{"Card05", Text{"TailoringHouses"}}, {"Card06", Text{"Train"}}, {"Card07", Text{"TailoringHarbour"}}});
    // The arrow hangs on the button and so vanishes with OutfitContent; the controller's onStart
    // decides whether it shows.
    const Layout forgeButton =
        iconButton("OpenForgeButton", "icons/forge", theme::gold)
            .size(140, 116)
            .holding({pointer("ForgeTutArrow", Pointing::Down).anchor(Anchor::Top, 0, -130).hidden()})
            .onClick(&Panel::openForgePanel);
    // Three columns of 284 with gaps of 24 take 900 of the panel's 1000, and six cells make two
    // rows.
    return column("OutfitContent", {row({kinds.height(100), forgeButton}).fillWidth(),
                                    grid("OutfitPanelGrid", 3, repeat(Panel::outfitCells, outfitCell)).gap(24)})
        .gap(24)
        .fill();
}

Layout smithy() {
    return forgeContent().fill().padding({28, 28, 28, 70}).with<Image>().wire<Image>([](Image& wall) {
        wall.setBox(theme::skyWell);
    });
}

} // namespace

Layout tailoringScene() {
    // Rack and forge lie in one group, on the same spot, so openForgePanel can swap them by
    // showing one and hiding the other.
    const Layout panel = dialog("TailoringPanel", Text{"Tailor"}, {cardShelf(), group({outfitRack(), smithy()}).fill()},
                                {.width = 1000, .height = 1590, .gap = 20});
    const Layout tutorial = outfitTutorialObjects("TutorialGameObjectsTailoring", Text{"Tailor"},
                                                  {{"icons/chest", Text{"TailoringHelpCards"}},
                                                   {"figures/outfits/CommonWorker", Text{"TailoringHelpOutfits"}},
                                                   {"icons/output", Text{"TailoringHelpBonus"}}});
    return group({panel.with<Panel>(), tutorial.with<TailoringTutorial>().with<OutfitTutorial>()});
}

} // namespace quorrin
