/*
 * Lets dyes be tried on a figure without touching the outfit until they are confirmed.
 * initColoringPanel copies the outfit; a pick or a move of a slider then writes to the copy, dyes
 * the model and redraws the widgets, and confirm copies the colours back. Code for either dye
 * works through a DyeSide, whose member pointers select the fields and the model's methods. The
 * slot is not stored but worked out from the colour's name and the default flag, so these two must
 * be set before anything is redrawn.
 */
#include "customisation/tailoring/coloring_panel.hpp"

#include "customisation/figures/worker_sprite_resolvers.hpp"
#include "platform/text/numbers.hpp"
#include "platform/widgets/slider.hpp"
#include "ui/kit.hpp"

namespace quorrin {

// The values follow the order of DyeSide's fields. Both sides' members have the same types, so a
// pointer taken from the wrong side would still compile.
const DyeSide DyeSide::primary{false,
                               "PrimaryColor",
                               &Outfit::primaryColor,
                               &Outfit::primaryDefaultColorActive,
                               &Outfit::primaryActiveColorPaletteName,
                               &Outfit::primarySliderValue,
                               &WorkerSpriteResolvers::adjustMaterialForPrimaryObjects,
                               &WorkerSpriteResolvers::handlePrimaryGlossiness};
const DyeSide DyeSide::secondary{true,
                                 "SecondaryColor",
                                 &Outfit::secondaryColor,
                                 &Outfit::secondaryDefaultColorActive,
                                 &Outfit::secondaryActiveColorPaletteName,
                                 &Outfit::secondarySliderValue,
                                 &WorkerSpriteResolvers::adjustMaterialForSecondaryObjects,
                                 &WorkerSpriteResolvers::handleSecondaryGlossiness};

namespace {

constexpr const DyeSide* sides[] = {&DyeSide::primary, &DyeSide::secondary};
constexpr float middleShade = .5f;

// Mixes each channel in a straight line: lightness 0 gives the dark end and 1 the light end. With
// dark .2 and light .8, a lightness of .25 gives .2 + .6 * .25 = .35. Values outside 0 to 1 would
// overshoot the ends.
Color shadeOf(const std::pair<Color, Color>& shades, float lightness) {
    const auto& [light, dark] = shades;
    const auto mix = [lightness](float dark, float light) { return dark + (light - dark) * lightness; };
    return {mix(dark.r, light.r), mix(dark.g, light.g), mix(dark.b, light.b)};
}

// Copies the four colour fields of each side and nothing else, so the target keeps its own level,
// rarity and unlocked state. A new colour field has to be added here as well as to DyeSide, or
// confirming would drop it.
void copyColors(const Outfit& from, Outfit& to) {
    for (const DyeSide* side : sides) {
        // The arrow binds tighter than the member access, so side->color is read first and then
        // applied to each outfit.
        to.*side->color = from.*side->color;
        to.*side->isDefault = from.*side->isDefault;
        to.*side->colorName = from.*side->colorName;
        to.*side->sliderValue = from.*side->sliderValue;
    }
}

} // namespace

// The slot indexes the arrays unchecked and must be from 0 to 4. Callers that may hold -1 test for
// it first.
std::string DyeSide::boostIcon(int slot) const {
    constexpr const char* stats[] = {"icons/walkSpeed", "icons/loadSpeed", "icons/capacity", "icons/discount",
                                     "icons/star"};
    constexpr const char* machineParts[] = {"machine/chocolate/icon_factory", "machine/chocolate/icon_chimney",
                                            "machine/chocolate/icon_pump", "machine/chocolate/icon_assemblyLine",
                                            "icons/machine"};
    return (isSecondary ? machineParts : stats)[slot];
}

AllOutfitColors::OrderedMap<std::string_view, Color> ColoringPanel::paletteOf(const DyeSide& side) const {
    // The result is indexed by slot; each element pairs the colour's name with the colour shown.
    return AllOutfitColors::getColorsForOutfit(outfitCopy.rarityType, side.isSecondary);
}

std::pair<Color, Color> ColoringPanel::shadesOf(const DyeSide& side, int slot) const {
    // The last argument is true for the primary side, the reverse of the flag that the other
    // AllOutfitColors calls take. With fewer than two shades, at() throws.
    const std::vector<Color> shades =
        AllOutfitColors::getLihtAndDarkColor(outfitCopy.rarityType, slot, !side.isSecondary);
    return {shades.at(0), shades.at(1)};
}

// Takes the outfit as a parameter so that the confirmed one and the copy can both be asked. The
// default flag wins over a known name, and an unknown name also gives -1.
int ColoringPanel::slotOf(const DyeSide& side, const Outfit& outfit) const {
    const auto slot = AllOutfitColors::slotOf(outfit.rarityType, outfit.*side.colorName, side.isSecondary);
    return slot && !(outfit.*side.isDefault) ? *slot : -1;
}

std::string ColoringPanel::bonusText(const DyeSide& side, int slot) const {
    const RarityType rarity = outfitCopy.rarityType;
    const auto factors = side.isSecondary ? AllOutfitColors::getFactorsForSecondaryColorsByRarity(rarity)
                                          : AllOutfitColors::getFactorsForPrimaryColorsByRarity(rarity);
    const auto& [name, factor] = factors[slot];
    // Only a primary colour can be a discount; for the secondary side the lookup is skipped.
    const bool isDiscount = !side.isSecondary && AllOutfitColors::getIdleTypeForPrimaryOutfitColor(rarity, name) ==
                                                     IdleTypeIds::LEVEL_UP_COST;
    // A factor of 1.15 becomes 15 behind the sign. Rounding removes the residue of the
    // subtraction, which would leave slightly less than 15.
    return (isDiscount ? "-" : "+") + formatNumber(roundToDecimals((factor - 1) * 100, 2)) + "%";
}

void ColoringPanel::initColoringPanel(std::shared_ptr<Outfit> outfit, Handle<WorkerSpriteResolvers> figure) {
    chosenOutfit = std::move(outfit);
    // The outfit must not be null. The copy and the model have to be in place before
    // initColorType, which reads both.
    outfitCopy = *chosenOutfit;
    model = figure;
    for (const DyeSide* side : sides)
        initColorType(*side);
    child<Slider>("PrimaryColorSlider")->onValueChanged.add(this, [this](float) { OnPrimarySliderValueChanged(); });
    child<Slider>("SecondaryColorSlider")->onValueChanged.add(this, [this](float) { OnSecondarySliderValueChanged(); });
    // Colours can be tried on an outfit that is not crafted yet, but not kept. The condition reads
    // the current flag, so setChanged need not touch the button's state.
    greyUnless(*child("SelectColorButton"), [this] { return hasNewColours && chosenOutfit->isUnlocked; });
    // Has to follow initColorType: applyShade marks a dyed outfit as changed even when it only
    // shows the stored colours.
    setChanged(false);
    initBothPalettePanels();
}

void ColoringPanel::initColorType(const DyeSide& side) {
    // The slider is set first because applyShade reads the shade back from it.
    child<Slider>(side.named("Slider"))->setValue(outfitCopy.*side.sliderValue);
    applyShade(side);
    showSide(side);
}

void ColoringPanel::initBothPalettePanels() {
    for (const DyeSide* side : sides)
        initColorPalettePanelButtons(*side);
    initOutfitColorBoosts();
}

void ColoringPanel::initOutfitColorBoosts() {
    // Asks the confirmed outfit, not the copy, so the bonus of a colour still being tried is
    // replaced by the one in force.
    for (const DyeSide* side : sides)
        setOutfitColorBoostTexts(*side, slotOf(*side, *chosenOutfit));
}

void ColoringPanel::initColorPalettePanelButtons(const DyeSide& side) {
    const Object& entries = *child(side.named("ScrollView"));
    for (int slot = 0; slot < entries.childCount(); ++slot) {
        const Object& entry = *entries.childAt(slot);
        // The level is read from the outfit itself, since the copy keeps the level it had when the
        // panel was set up. At level 3, slots 0 and 1 are open, needing 2 and 3, and slot 2 stays
        // locked until 4.
        const bool isLocked = chosenOutfit->level < levelToUnlock(slot);
        entry.child<Button>("Button")->setInteractable(!isLocked);
        entry.child("Lock")->setActive(isLocked);
        entry.child("LockedText")->setActive(isLocked);
        entry.child("ActiveImage")->setActive(slot == slotOf(side, outfitCopy));
        entry.child<Label>("BoostText")->setText(bonusText(side, slot));
        // The golden entry is built without the gradient parts looked up below, so it must be left
        // before them.
        if (slot == goldenSlot) continue;
        const auto [light, dark] = shadesOf(side, slot);
        entry.child<Image>("GradientFirst")->setColor(light);
        entry.child<Image>("GradientSecond")->setColor(dark);
        entry.child<Image>("Color")->setColor(paletteOf(side)[slot].second);
    }
}

void ColoringPanel::setOutfitColorBoostTexts(const DyeSide& side, int slot) {
    Image& icon = *child<Image>(side.named("BoostIcon"));
    icon.object().setActive(slot >= 0);
    if (slot >= 0) icon.setSprite(side.boostIcon(slot));
    Label& text = *child<Label>(side.named("BoostText"));
    text.setText(slot >= 0 ? bonusText(side, slot) : "");
    text.object().setActive(slot >= 0);
}

/// Gold glitters on its slider and its swatch, in place of the plain shades.
void ColoringPanel::handleSliderAndButtonGameObjects(const DyeSide& side) {
    // The default look, slot -1, counts as not golden and gets the plain parts.
    const bool isGolden = slotOf(side, outfitCopy) == goldenSlot;
    const Object& slider = *child(side.named("Slider"));
    const Object& swatch = *child(side.named("Button"));
    for (const auto& part : {slider.child("BackgroundLightGold"), slider.child("BackgroundGlow"),
                             swatch.child("ColorGold"), swatch.child("ColorGlow")})
        part->setActive(isGolden);
    for (const auto& part : {slider.child("BackgroundLight"), slider.child("BackgroundDark"), swatch.child("Color")})
        part->setActive(!isGolden);
}

void ColoringPanel::showSide(const DyeSide& side) {
    const int slot = slotOf(side, outfitCopy);
    Object& slider = *child(side.named("Slider"));
    const Object& swatch = *child(side.named("Button"));
    slider.setActive(slot >= 0);
    child(side.named("Hint"))->setActive(slot < 0);
    handleSliderAndButtonGameObjects(side);
    // The primary flag can speak for both sides, because pickColor and OnDefaultButtonClicked
    // leave the two flags equal.
    child("DefaultOutfitButton/Check")->setActive(outfitCopy.primaryDefaultColorActive);
    // Must return here, as -1 is no valid slot for the lookups below.
    if (slot < 0) return swatch.child<Image>("Color")->setColor(theme::white.withAlpha(0));

    const auto [light, dark] = shadesOf(side, slot);
    // The swatch shows the palette's colour, not the shade chosen on the slider.
    swatch.child<Image>("Color")->setColor(paletteOf(side)[slot].second);
    slider.child<Image>("BackgroundLight")->setColor(light);
    slider.child<Image>("BackgroundDark")->setColor(dark);
}

void ColoringPanel::openPalette(const DyeSide& side) {
    closePalette(side.other());
    // Refreshed at each opening, as the outfit may have gained a level and the copy another colour
    // since the last time.
    initColorPalettePanelButtons(side);
    child(side.named("Panel"))->show();
}

void ColoringPanel::closePalette(const DyeSide& side) {
    child(side.named("Panel"))->hide();
}

void ColoringPanel::pickColor(const DyeSide& side, int slot) {
    model->deactivateDefaultColorForOutfit();
    // The polish below reads the copy, so the colours go in first. If the other side is still
    // undyed it gets the same slot of its own palette, which unlocks at the same level.
    setActiveColorsForOutfitCopy(side, slot);
    // An outfit is dyed whole or not at all.
    if (outfitCopy.*side.other().isDefault) setActiveColorsForOutfitCopy(side.other(), slot);
    (*model.*side.polish)(outfitCopy);
    closePalette(side);
}

void ColoringPanel::setActiveColorsForOutfitCopy(const DyeSide& side, int slot) {
    // Name and flag come first, since applyShade and showSide find the slot through them; with the
    // flag still set, applyShade would do nothing.
    outfitCopy.*side.colorName = paletteOf(side)[slot].first;
    outfitCopy.*side.isDefault = false;
    child<Slider>(side.named("Slider"))->setValue(middleShade);
    applyShade(side);
    showSide(side);
    setOutfitColorBoostTexts(side, slot);
}

void ColoringPanel::applyShade(const DyeSide& side) {
    const int slot = slotOf(side, outfitCopy);
    // The default look has no shades to mix. Leaving here also keeps it from being marked as
    // changed.
    if (slot < 0) return;
    outfitCopy.*side.sliderValue = child<Slider>(side.named("Slider"))->value();
    outfitCopy.*side.color = shadeOf(shadesOf(side, slot), outfitCopy.*side.sliderValue);
    (*model.*side.dye)(outfitCopy.*side.color);
    setChanged(true);
}

void ColoringPanel::OnDefaultButtonClicked() {
    if (outfitCopy.primaryDefaultColorActive) return;
    // The default look is whatever a newly made Outfit holds in its colour fields.
    copyColors(Outfit{}, outfitCopy);
    model->activateDefaultColorForOutfit();
    for (const DyeSide* side : sides) {
        showSide(*side);
        setOutfitColorBoostTexts(*side, -1);
        initColorPalettePanelButtons(*side);
    }
    setChanged(true);
}

void ColoringPanel::confirm() {
    // Comes before the model is dressed and the bonuses are shown again, since both read the
    // chosen outfit.
    copyColors(outfitCopy, *chosenOutfit);
    setChanged(false);
    // An upgrade since the colours were picked has put the old ones back on the model and into the bonuses.
    model->dressVovuvWithOutfit(chosenOutfit->oufitForType, *chosenOutfit);
    initBothPalettePanels();
}

// A button that cannot be pressed is drawn grey. Crafting a new outfit opens it too (ChangingRoomController), for the
// first colours are then the ones to keep.
void ColoringPanel::setChanged(bool isChanged) {
    hasNewColours = isChanged;
    child<Label>("SelectColorButton/Text")->setKey(isChanged ? "Choose" : "NothingNew");
}

} // namespace quorrin
