/*
 * Builds the booster dialog as a tree of layouts and attaches the controller to it. The names
 * given here are what the controller looks up, so a renamed widget has to be renamed there as
 * well. Labels and potion images start empty, and the controller writes them once the panel is
 * live. The two tile builders at the end stand outside the unnamed namespace because the
 * controller also calls them, to add tiles when the one built here is not enough.
 */
#include "progression/boosts/boost_inventory_panel_controller.hpp"
#include "progression/boosts/boost_scenes.hpp"
#include "ui/kit.hpp"

namespace quorrin {
namespace {

using Controller = BoostInventoryPanelController;

// Shared by the owned tiles, the shop's tile and the empty places beneath them; a change moves all
// three together, and the arrow too.
constexpr Vec2 tileSize{270, 384};
constexpr float tileGap = 16;

// The key serves both as the widget's name and as the text to show.
Layout sectionTitle(const std::string& textKey) {
    return label(textKey, Text{textKey}, theme::body.left()).fillWidth().height(50);
}

Layout totalFactor() {
    return band("TotalFactor", {imageButton("DetailsButton", "icons/boost")
                                    .size(96)
                                    .moving(motion::pulse(.08f, 1.4f))
                                    .onClick(&Controller::OnDetailsButtonClicked),
                                label("TotalCaption", Text{"BoostTotal"}, theme::body.left()).fillWidth(),
                                label("TotalText", "", theme::heading.colored(theme::gain).right()).size(340, 76)});
}

/// What the total says, told when its icon is tapped: under the total, over the boosts that make it.
Layout totalFactorNote() {
    // It lies over the boosts, so it ignores input to keep from catching taps meant for them. It
    // stays hidden until OnDetailsButtonClicked shows it, and that method hides it again after a
    // few seconds.
    return box("TotalFactorNote", theme::bubble,
               {image("icons/boost").size(72), paragraph("Text", Text{"BoostTotalNote"}, theme::body.sized(36).left())})
        .asRow(20)
        .padding(28, 20)
        .width(900)
        .at(540, 640)
        .ignoresInput()
        .moving(motion::popIn())
        .hidden();
}

/// A boost that is not a potion but feeds the same total: the video boost of this place, the night boost, or the
/// double income bought for good.
Layout timedBoostTile(const std::string& name, const std::string& sprite, float timeSize = 32) {
    // The label sits inside an unnamed box, yet the controller asks the tile for "Factor"
    // directly; a name put on the box could matter to such lookups.
    const Layout factor = box("", theme::ribbon, {label("Factor", "", theme::outlined.sized(36)).fill().margin(8, 4)})
                              .size(96, 62)
                              .anchor(Anchor::TopRight, 0, 4);
    // Hidden at first: showTimedBoosts turns the tile on while its boost counts towards the total.
    return column(name, {image("BoostImage", sprite).size(150, 150).margin(0, 13).moving(motion::bob({0, 5}, 2.4f)),
                         box("TimeLeftPanel", theme::pill,
                             {label("TimeLeft", "", theme::light.sized(timeSize)).fill().margin(14, 0)})
                             .size(252, 54)})
        .gap(0)
        .holding({factor})
        .hidden();
}

Layout activeBoosts() {
    // Shares the box with the scroll view instead of standing in its row, so it can fill the whole
    // width. The controller shows it when neither a potion nor a timed boost is there.
    const Layout none =
        row("NoActiveBoosts", {image("boosts/x2").height(170).grey().alpha(.6f),
                               paragraph("Text", Text{"BoostNoneActive"}, theme::note.sized(36).left())})
            .gap(28)
            .fill()
            .margin(44, 10);
    // One tile is enough to begin with, as fillActiveGrid adds more for further factors. The row
    // has its own name because the controller counts its children, and the timed tiles must not be
    // among them.
    const Layout potions = row("ActiveBoostsContent", {activeBoostTile(0)}).gap(8);
    // The lasting boost's time is the single sign "∞", hence the larger type for that tile.
    const Layout tiles =
        row({timedBoostTile("VideoBoostRunning", "icons/video"), timedBoostTile("NightBoostRunning", "icons/moon"),
             timedBoostTile("AllTimeBoostRunning", "icons/upgrade", 52), potions})
            .gap(8)
            .padding(14, 0)
            .height(256);
    return box("", theme::skyWell, {scrollView("ActiveBoostScrollView", Axis::Horizontal, tiles), none})
        .fillWidth()
        .height(256);
}

Layout shopTile() {
    return button("MoreBoosts", theme::wafer,
                  {image("icons/shop").size(150), paragraph("Text", Text{"BoostGetMore"}, theme::body.sized(36))})
        .asColumn(16)
        .size(tileSize.x, tileSize.y)
        .onClick(&Controller::GoToShop);
}

Layout ownedBoosts() {
    // The shop's tile must come first, since the controller counts owned boosts from the second
    // child on. The width holds exactly three columns: 3 * 270 + 2 * 16 = 842.
    const Layout tiles = grid("AvailableBoostsContent", 3, {shopTile(), ownedBoostTile(0)})
                             .gap(tileGap)
                             .justify(Align::Start)
                             .width(3 * tileSize.x + 2 * tileGap);
    // Empty places show beneath the tiles, so that a bare shelf still looks like one.
    const Layout place = box("", theme::inset.rounded(40), {image("boosts/x4").height(170).grey().alpha(.18f)});
    // Six places make two rows of three. They use the tiles' own size and gap, so that each tile
    // covers its place exactly.
    const Layout places = grid("", 3, Layouts(6, place.size(tileSize.x, tileSize.y))).gap(tileGap);
    // The arrow stands under the first owned tile, in the second column: that column's middle is
    // 1.5 * 270 + 16 = 421, and 20 more gives 441. Its height of 384 + 24 = 408 is just below the
    // first row.
    return scrollView("AvailableBoostScrollView", Axis::Vertical, column({places.anchor(Anchor::TopLeft), tiles}))
        .holding({pointer("TutArrow", Pointing::Up).at(1.5f * tileSize.x + tileGap + 20, tileSize.y + 24).hidden()});
}

} // namespace

// The index sets the name and shifts the sway by .3 for each further tile, so that neighbours do
// not move alike.
Layout activeBoostTile(int index) {
    return column(
               "Active" + std::to_string(index),
               {image("BoostImage", "").size(150, 176).moving(motion::sway(5, 1.6f, .3f * static_cast<float>(index))),
                box("TimeLeftPanel", theme::pill, {label("TimeLeft", "", theme::light.sized(32)).fill().margin(14, 4)})
                    .size(252, 54)})
        .gap(0);
}

Layout ownedBoostTile(int index) {
    const Layout count = box("", theme::ribbon, {label("Left", "", theme::outlined.sized(38)).fill().margin(10, 4)})
                             .size(80, 66)
                             .anchor(Anchor::TopLeft, 12, 12);
    // The button keeps the index, not a boost. Which boost a tap starts is settled at that moment
    // by the controller's boostNames, so a reused tile needs no new handler.
    const Layout use =
        primaryButton("Button", Text{"BoostUse"}).size(230, 104).onClick<Controller>([index](Controller& panel) {
            panel.OnButtonClicked(index);
        });
    return card("Owned" + std::to_string(index),
                {image("BoostImage", "").size(160, 190), label("Duration", "", theme::body.sized(32)).size(240, 42),
                 use, count})
        .gap(4)
        .padding({12, 10, 12, 26})
        .size(tileSize.x, tileSize.y);
}

// The note is held by the dialog and is not one of its rows, so showing it does not push the
// boosts down.
Layout boosterScene() {
    return dialog("BoosterPanel", Text{"BoostInventoryTitle"},
                  {totalFactor(), sectionTitle("BoostActiveTitle"), activeBoosts(), sectionTitle("BoostOwnedTitle"),
                   ownedBoosts(),
                   secondaryButton("ShopButton", Text{"BoostBuyMore"}, "icons/shop")
                       .width(560)
                       .onClick(&Controller::OnShopButtonClicked)},
                  {.height = 1600, .gap = 18})
        .holding({totalFactorNote()})
        .with<Controller>();
}

} // namespace quorrin
