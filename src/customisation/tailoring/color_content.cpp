/*
 * Builds the widget tree of the dyeing area: a row with swatch, bonus and slider for each of an
 * outfit's two dyes, the buttons below them and two palettes that start hidden. The same functions
 * build both sides, and DyeSide supplies the object names, text keys and click handlers that
 * differ. ColoringPanel sits on the root and later finds the parts by these names to set tints,
 * bonuses, locks and ticks, so a name changed here must change there too. Until initColoringPanel
 * has run, the tree holds only placeholders.
 */
#include "core/texts/script_texts.hpp"
#include "customisation/tailoring/changing_room_controller.hpp"
#include "customisation/tailoring/coloring_panel.hpp"
#include "platform/widgets/slider.hpp"
#include "ui/kit.hpp"

namespace quorrin {
namespace {

// Three rows of 124 and two gaps of 12 make 396: one row for each dye and one for the two buttons.
constexpr float rowHeight = 124, rowGap = 12, contentHeight = 3 * rowHeight + 2 * rowGap;
constexpr Color lightGold = rgb(0xfff0a0), darkGold = rgb(0xc47a12);

/// White, to be tinted.
Layout paint(std::string name, float radius) {
    return box(std::move(name), theme::flat(theme::white, radius));
}

Layout glint(std::string name) {
    return image(std::move(name), "collectibles/ceremony/sparkle").size(52).moving(motion::twinkle(1.3f));
}

Caption captionOf(const DyeSide& side) {
    return Text{side.isSecondary ? "SecondColor" : "FirstColor"};
}

Layout shadeSlider(const DyeSide& side) {
    // Boxes shade from top to bottom, so the track is an upright one laid on its side.
    constexpr float length = 340, thickness = 44;
    // The size is given before the turn: 44 wide and 340 high becomes a bar 340 long and 44 thick.
    // Half the thickness as radius, 22, makes the ends round.
    const auto track = [](std::string name, Color light, Color dark) {
        return box(std::move(name), {light, dark, thickness / 2}).size(thickness, length).rotated(90);
    };
    // The light track fades from opaque to clear, so it must come after the dark one for the two
    // tints to blend along the bar. The gold track and its glint take the place of both when the
    // golden colour is worn.
    return group(side.named("Slider"),
                 {box("", theme::pill).size(length + 10, thickness + 10),
                  track("BackgroundDark", theme::white, theme::white),
                  track("BackgroundLight", theme::white, theme::white.withAlpha(0)),
                  track("BackgroundLightGold", lightGold, darkGold), glint("BackgroundGlow").offset(110, -12),
                  box("Handle", theme::wafer.rounded(26)).size(56, 84)})
        .size(length, 100)
        .with<Slider>();
}

Layout swatchButton(const DyeSide& side) {
    // The palette icon lies beneath "Color". For the default look, showSide makes "Color" fully
    // transparent, and the icon shows through.
    return box(side.named("Button"), theme::card.rounded(28),
               {image("icons/palette").size(72).offset(0, -4), paint("Color", 20).size(84, 78).offset(0, -5),
                box("ColorGold", {lightGold, darkGold, 20}).size(84, 78).offset(0, -5),
                glint("ColorGlow").offset(22, -24)})
        .size(108)
        .onClick(side.isSecondary ? &ColoringPanel::OnChooseSecondaryColorButtonClicked
                                  : &ColoringPanel::OnChoosePrimaryColorButtonClicked);
}

Layout dyeRow(const DyeSide& side) {
    // Both parts start empty, because the bonus depends on the outfit's rarity and colour;
    // setOutfitColorBoostTexts fills them or hides them.
    const Layout bonus = row({image(side.named("BoostIcon"), "").size(60),
                              label(side.named("BoostText"), "", theme::body.sized(36).colored(theme::gain))});
    const Layout caption = column({label("", captionOf(side), theme::body.sized(34)), bonus.gap(8)}).gap(0).width(280);
    // The hint shares its space with the slider. showSide turns one on and the other off, so they
    // are not seen together.
    const Layout hint = paragraph(side.named("Hint"), Text{"ColoringHint"}, theme::note);
    return band("", {swatchButton(side), caption, group({hint, shadeSlider(side)}).fill()})
        .padding(14, 0)
        .height(rowHeight);
}

Layout paletteEntry(const DyeSide& side, int slot) {
    // The strip must come last to cover the seam. The halves, each 50 high, reach from -61 to -11
    // and from 1 to 51, and the strip, 38 high at -5, reaches from -24 to 14, over the gap of 12
    // and 13 of each half.
    const Layouts shades{paint("GradientFirst", 18).size(124, 50).offset(0, -36),
                         paint("GradientSecond", 18).size(124, 50).offset(0, 26),
                         paint("Color", 0).size(124, 38).offset(0, -5)};
    // At 112 high and offset -5, the gold covers the same -61 to 51 as the three plain parts
    // together. It has no "GradientFirst" or "GradientSecond", so code that tints entries has to
    // pass this slot by.
    const Layouts gold{box("Color", {lightGold, darkGold, 18}).size(124, 112).offset(0, -5), glint("").offset(30, -30)};
    // The handler is chosen once here and captured by value with the slot, since the click comes
    // long after this function has returned.
    const auto pick =
        side.isSecondary ? &ColoringPanel::OnSecondaryColorButtonClicked : &ColoringPanel::OnPrimaryColorButtonClicked;
    // A locked colour stays in view, as something to look forward to.
    const Layout swatch = box("Button", theme::card.rounded(28), slot == ColoringPanel::goldenSlot ? gold : shades)
                              .holding({image("Lock", "icons/lock").size(56).offset(0, -40),
                                        // Short enough for one line: a level number never stands alone below its word.
                                        label("LockedText",
                                              ScriptTexts::Localize("LevelShort") + " " +
                                                  std::to_string(ColoringPanel::levelToUnlock(slot)),
                                              theme::outlined.sized(30).wrapped())
                                            .size(140, 66)
                                            .offset(0, 30),
                                        image("ActiveImage", "icons/check").size(64).anchor(Anchor::TopRight, 14, -16)})
                              .size(148)
                              .onClick<ColoringPanel>([pick, slot](ColoringPanel& panel) { (panel.*pick)(slot); })
                              .wire<Button>([](Button& button) { button.colors.disabled = {rgb(0xdddddd)}; });
    // The icon depends only on side and slot and can be set now; the bonus text also needs the
    // outfit's rarity and waits for initColorPalettePanelButtons.
    return column("Color" + std::to_string(slot),
                  {swatch, image(side.boostIcon(slot)).size(64),
                   label("BoostText", "", theme::body.sized(32).colored(theme::gain)).size(160, 42)})
        .gap(4);
}

Layout palette(const DyeSide& side) {
    // The entries must stay the row's only children, in slot order: ColoringPanel takes the index
    // of a child as its slot.
    const Layout entries = row(side.named("ScrollView"),
                               repeat(AllOutfitColors::slotCount, [&](int slot) { return paletteEntry(side, slot); }));
    const Layout close = closeButton("ClosePaletteButton")
                             .size(100)
                             .anchor(Anchor::TopRight, 20, -30)
                             .onClick(side.isSecondary ? &ColoringPanel::closeSecondaryColorPanel
                                                       : &ColoringPanel::closePrimaryColorPanel);
    const Text purpose{side.isSecondary ? "ColoringSecondaryBoosts" : "ColoringPrimaryBoosts"};
    // The sentence leans left, clear of the close button, to have room for the longer languages.
    const Layout heading = label("", purpose, theme::body.sized(34)).size(790, 56).offset(-25, 0);
    // At 400 high and moved by 408, the panel clears the content's upper edge by 8. Both sides'
    // panels take this same place, which is why openPalette closes the other one first.
    return box(side.named("Panel"), theme::bubble, {heading, entries.gap(12), close})
        .asColumn(14)
        .size(920, 400)
        .anchor(Anchor::Top, 0, -408)
        .blocksInput()
        .moving(motion::popIn())
        .hidden();
}

Layout defaultButton() {
    // The tick is looked up as "DefaultOutfitButton/Check", so both names matter, while the box
    // between them needs none.
    const Layout tickBox =
        box("", theme::bubble.rounded(16), {image("Check", "icons/check").size(72).offset(4, -6)}).size(60);
    return button("DefaultOutfitButton", theme::wafer,
                  {tickBox, label("Text", Text{"ColoringOriginal"}, theme::body.sized(38))})
        .gap(20)
        .size(440, rowHeight)
        .onClick(&ColoringPanel::OnDefaultButtonClicked);
}

} // namespace

Layout colorContent() {
    // The palettes come last so that they lie over the rows. "SelectColorButton" reports to
    // ChangingRoomController rather than to the panel on this root, though the panel changes its
    // text and greys it.
    return group("ColorContent", {group("PrimaryColorContent", {dyeRow(DyeSide::primary).anchor(Anchor::Top),
                                                                defaultButton().anchor(Anchor::BottomLeft)}),
                                  group("SecondaryColorContent", {dyeRow(DyeSide::secondary)}),
                                  primaryButton("SelectColorButton", Text{"NothingNew"}, "icons/palette")
                                      .size(440, rowHeight)
                                      .anchor(Anchor::BottomRight)
                                      .onClick(&ChangingRoomController::OnSelectColorButtonClicked),
                                  group("ColorPanels", {palette(DyeSide::primary), palette(DyeSide::secondary)})})
        .fillWidth()
        .height(contentHeight)
        .with<ColoringPanel>();
}

} // namespace quorrin
