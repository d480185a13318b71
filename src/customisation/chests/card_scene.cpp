/*
 * Lays out the scene in which a chest is opened and its cards are revealed, and defines the
 * chest's animation. The panel on the root object receives the taps, while the animator takes the
 * chest from closed through rattling and springing into the corner, driven by "open_chest" and
 * later by "emptied". On entering "dealing" the animator calls back into the panel, which starts
 * the cards. The animator's "level" picks the sprites, so it must be set before a state that shows
 * the chest is entered. The chest, tray, hint and buttons all start hidden.
 */
#include "customisation/chests/card_scene.hpp"

#include "customisation/cards/material_card.hpp"
#include "customisation/chests/chest_panel_controller.hpp"
#include "platform/animation/animator.hpp"
#include "ui/confetti_burst.hpp"
#include "ui/kit.hpp"

namespace quorrin {
namespace {

using Panel = ChestPanelController;
using enum Clip::Property;

/// By the animator's "level".
constexpr const char* chestKinds[] = {"Common", "Rare", "Epic", "Legendary"};
constexpr Vec2 chestHome{540, 900};
constexpr Vec2 largeCardCentre{540, 440};

/// Where the chest stands, measured from its home, and how large.
struct Stand {
    float x, y, scale;
};
// With the home at (540, 900), the corner is (145, 700) at a third of the size, and the place over
// the tray is (540, 340).
constexpr Stand centreStage{0, 0, 1}, corner{-395, -200, .33f}, overTheTray{0, -560, .72f};

// Keys both ends of the way, so a clip has to start from the stand where the one before it ended,
// or the chest jumps.
Clip travel(Stand from, Stand to, float seconds) {
    return Clip(seconds)
        .keys("", X, {{0, from.x}, {seconds, to.x}})
        .keys("", Y, {{0, from.y}, {seconds, to.y}})
        .keys("", Scale, {{0, from.scale}, {seconds, to.scale}});
}

/// Rattles harder and harder, then ducks before the lid flies open.
Clip rattle() {
    constexpr int shakes = 12;
    constexpr float seconds = 1;
    std::vector<Clip::Key> tilts;
    // Shake 1 tilts by .9, shake 2 by -1.8 and shake 11 by 9.9. Shake 12 is 0, so that the chest
    // stands upright when the lid opens.
    for (int shake = 0; shake <= shakes; ++shake)
        tilts.push_back({seconds * shake / shakes, shake == shakes ? 0 : (shake % 2 ? .9f : -.9f) * shake});
    // The duck ends at .82, the height at which "springing" begins; change both together.
    return Clip(seconds).keys("Chest", Rotation, tilts).keys("Chest", ScaleY, {{0, 1}, {.7f, 1}, {seconds, .82f}});
}

// Runs on entering a state. The "level" must be from 0 to 3, as it indexes chestKinds directly.
Clip::Action showChest(bool open) {
    return [open](Animator& rig) {
        const std::string kind = chestKinds[rig.getInteger("level")];
        rig.child<Image>("Chest")->setSprite("collectibles/chests/" + kind + (open ? "-open" : "-closed"));
        rig.child<Image>("Glow")->setSprite("collectibles/ceremony/glow@" + kind);
        rig.child<Image>("Rays")->setSprite("collectibles/ceremony/rays@" + kind);
        rig.child("Rays")->setActive(open);
        rig.child("Burst")->setActive(open);
    };
}

// Built once and shared; the animator is given its address, so it has to outlive every scene.
const AnimatorGraph& chestGraph() {
    static const AnimatorGraph graph = [] {
        const Clip breathing = Clip(1.4f).looping().keys("Chest", ScaleY, {{0, 1}, {.7f, 1.04f}, {1.4f, 1}});
        // The last key is at .45 of a second, so the open chest stands still for the rest of the
        // second before it leaves for the corner.
        const Clip springing = Clip(1).keys("Chest", ScaleY, {{0, .82f}, {.12f, 1.18f}, {.3f, .96f}, {.45f, 1}});
        // Nothing leads back into "dealing", so the reveal starts exactly once however the opening is skipped.
        const auto card_starter = [](Animator& rig) { rig.object().getInParent<Panel>()->showCards4Type(); };
        AnimatorGraph chest;
        // The corner state shows the open chest again, so it looks right even when entered without
        // "springing". "dealing" travels from the corner to the corner, which holds the chest in
        // place, and it has no end transition: only "emptied" leads out of it.
        chest.state("closed", breathing, {.onEnter = showChest(false)})
            .state("rattling", rattle())
            .state("springing", springing, {.onEnter = showChest(true)})
            .state("chest_corner", travel(centreStage, corner, .3f), {.onEnter = showChest(true)})
            .state("dealing", travel(corner, corner, 1), {.onEnter = card_starter})
            .state("emptied", travel(corner, overTheTray, .4f))
            .transition("closed", "rattling", whenBool("open_chest"))
            .atEnd("rattling", "springing")
            .atEnd("springing", "chest_corner")
            .atEnd("chest_corner", "dealing")
            .transition("dealing", "emptied", whenBool("emptied"));
        return chest;
    }();
    return graph;
}

Pose shockwave(float seconds) {
    // After .3 seconds t is .5, which gives a scale of 1.3 and half the opacity. From .6 seconds
    // on the ring stays at 2.3 and invisible.
    const float t = std::min(seconds / .6f, 1.0f);
    return {.scale = Vec2{1, 1} * (.3f + 2 * t), .alpha = 1 - t};
}

Layout chestFigure() {
    const Layout burst =
        group("Burst", {image("collectibles/ceremony/ring").moving(shockwave), confettiBurst("", 620)});
    // The clips and showChest find these children by name, so a renamed child must be renamed
    // there too. The chest's pivot lies near its foot, so that it rattles and squashes on the
    // ground instead of about its middle.
    return group("chest_rig_raster",
                 {image("Glow", "").size(1100).moving(motion::pulse(.08f, 2.8f)),
                  image("Rays", "").size(1300).moving(motion::spin(24)).hidden(),
                  image("Chest", "").size(728, 700).pivot({.5f, .94f}).offset(0, -60), burst.hidden()})
        .size(1300)
        .at(chestHome.x, chestHome.y)
        .with<Animator>(&chestGraph())
        .hidden();
}

/// The whole screen as a button, with a line that says so.
Layout tapAnywhere(std::string name, const std::string& promptKey, float promptY) {
    const Layout prompt = label("Text", Text{promptKey}, theme::outlined.sized(52)).size(960, 90).at(540, promptY);
    return tapArea(std::move(name))
        .holding({prompt.moving(motion::pulse(.05f, 1.4f))})
        .wire<Button>([](Button& button) { button.dips = false; })
        .hidden();
}

/// Shown at the tray's edge while cards lie beyond it: above, on the first card's empty corner; below, between the
/// middle cards.
Layout moreCardsCue(std::string name, const char* arrow, Vec2 edge, float dx, float dy) {
    return box(std::move(name), theme::flat(rgb(0x160a38, .8f), 32), {image(arrow).size(56)})
        .size(120, 68)
        .anchor(edge, dx, dy)
        .sortingOrder(1)
        .moving(motion::bob({0, 8}, 1.1f))
        .ignoresInput()
        .hidden();
}

Layout cardTray() {
    // Four cards of 236, three gaps of 14 and a padding of 20 on either side make 1026, which just
    // fits the 1028 that the tray's 1040 leaves after its margins. Wider cards or gaps need a
    // wider tray.
    const Layout cards = grid("CardInventoryGrid", 4, {}).gap(14).padding(20, 16).justify(Align::Start).fillWidth();
    // Its top stays under the large card; the controller gives it the height of the rows it holds.
    return box("CardTray", theme::flat(rgb(0x160a38, .5f), 44),
               {scrollView("CardScrollView", Axis::Vertical, cards, "Viewport").fill().margin(6, 6),
                moreCardsCue("MoreCardsAbove", "icons/arrowUp", Anchor::TopLeft, 14, -12),
                moreCardsCue("MoreCardsBelow", "icons/arrowDown", Anchor::Bottom, 0, 12)})
        .size(1040, ChestPanelController::trayHeight)
        .pivot(Anchor::Top)
        .at(540, 884)
        .moving(motion::fadeIn(.25f))
        .hidden();
}

Layout craftableHint() {
    return box("NewOutfitCraftable", theme::bubble,
               {imageButton("CollectButton", "icons/tailor")
                    .size(120)
                    .moving(motion::sway(6, 1.2f))
                    .onClick(&Panel::OnCollectButtonClicked),
                paragraph("HintText", Text{"NewOutfitCraftable"}, theme::body.sized(38).left()),
                secondaryButton("TailoringButton", Text{"VisitTailor"}).width(340).onClick(&Panel::openTailoringScene)})
        .asRow(20)
        .padding(28, 22)
        .width(1000)
        .at(540, 755)
        .moving(motion::popIn(.3f))
        .hidden();
}

// Badge and type line are sized from the card's width and text size, so one layout serves both the
// large card and those in the grid.
Layout revealedCard(float width, float textSize) {
    const float badgeWidth = 2.9f * textSize;
    const Layout badge = image("collectibles/cards/count-badge")
                             .size(badgeWidth, .55f * badgeWidth)
                             .anchor(Anchor::TopRight, .03f * width, -.03f * width)
                             .holding({label("Anzahl", "", theme::light.sized(textSize)).fill().margin(10, 2)});
    const Layout type = label("Typ", "", theme::light.sized(textSize - 2))
                            .size(width, 1.3f * textSize)
                            .anchor(Anchor::Bottom, 0, 1.3f * textSize);
    return materialCard("", width, "CardImage").holding({type, badge});
}

/// Out of the chest in the corner, turning its face to the player on the way.
Pose dealt(float seconds) {
    // The share of the way still to go, falling fast at first: halfway through the .45 seconds
    // only .125 is left.
    const float left = std::pow(1 - std::min(seconds / .45f, 1.0f), 3.0f);
    const float grown = 1 - .8f * left;
    // The card's own place is the zero point, so this is the chest's corner as seen from there:
    // (-395, 260).
    const Vec2 start = chestHome + Vec2{corner.x, corner.y} - largeCardCentre;
    // The width has the extra factor 1 - left, so the card begins edge-on with no width and a
    // fifth of its height, then opens to its full face.
    return {.offset = start * left, .scale = {grown * (1 - left), grown}, .rotation = -30 * left};
}

} // namespace

Layout largeRevealedCard() {
    return revealedCard(470, 52)
        .at(largeCardCentre.x, largeCardCentre.y)
        .moving(motion::both(dealt, motion::bob({0, 6}, 2.4f)));
}

// The bottom margin of 44 leaves room for the type line, which hangs below the card.
Layout gridRevealedCard() {
    return revealedCard(236, 32).margin({0, 6, 0, 44}).moving(motion::popIn());
}

// The panel sits on the root because the chest's animator looks for it among its parents. The
// backdrop comes first, behind the rest, and keeps taps from whatever lies under the scene.
Layout cardScene() {
    return group(
               "CardOverview",
               {image("collectibles/ceremony/backdrop").fill().blocksInput().moving(motion::fadeIn(.15f)),
                image("CardRays", "")
                    .size(1200)
                    .at(largeCardCentre.x, largeCardCentre.y)
                    .moving(motion::spin(20))
                    .hidden(),
                group("ChestPanel", {chestFigure()}), cardTray(), group("StartCards"), craftableHint(),
                tapAnywhere("SkipButton", "TapForNextCard", 1800).onClick(&Panel::DeactivateCardAndAddToGrid),
                tapAnywhere("Button", "TapToSkipOpening", 1800).onClick(&Panel::skipAnimation),
                tapAnywhere("OpenChestButton", "TapToOpenChest", 1400).onClick(&Panel::openChest),
                primaryButton("ExitButton", Text{"Collect"}).width(460).at(540, 1800).moving(motion::popIn()).hidden()})
        .with<Panel>();
}

} // namespace quorrin
