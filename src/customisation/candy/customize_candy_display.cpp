// How the candy panel shows its working state: preview, summary, choices and boosts.

#include "customisation/candy/candy_picture.hpp"
#include "customisation/candy/customize_candy_controller.hpp"
#include "ui/kit.hpp"

namespace quorrin {

// A flavour's button is a child of its element, whereas any other topping's element is the button
// itself. Marks and locks go through here so that they needn't know the difference.
Object& CustomizeCandyController::selectButton(const CandyMenu::Row& row, const CandyMenu::Item& item) const {
    Object& element = *child(row.panel)->child(item.name);
    return isSlush() ? *element.child("SelectButton") : element;
}

void CustomizeCandyController::showPreview() {
    // Draws from the working base layer and toppings rather than the scene's, so a base layer not
    // yet saved is visible.
    child<CandyPicture>("CandyImage")->show(sceneId, baseLayer, CandyMaterial::of(sceneId, baseLayer, toppings));
    child("CandyImage")->play(motion::bounce());
}

void CustomizeCandyController::showSummaryLine() {
    if (sceneId == CandyVariation::fruitScene) return;
    const Object& line = *child("Line");
    line.child<Image>("BaseCandy")->setSprite(CandyPicture::baseLayerSprite(sceneId, baseLayer));
    for (int slot = 0; slot < CandyVariation::slotCount; ++slot) {
        const bool offered = slot < offeredSlots();
        const Handle<Image> picture = line.child<Image>(CandyMenu::lineSlots[slot]);
        // A slot beyond the cup shows the icon of an empty one and is dimmed through its parent.
        // With baseLayer1 in a slush, slot 0 is drawn in full and slots 1 and 2 at .35.
        picture->setSprite(CandyMenu::iconOf(offered ? toppings[slot] : Topping::NothingSelected));
        picture->object().parent()->alpha = offered ? 1 : .35f;
        // There is something to remove only in a filled slot, so an empty one has no button.
        line.child(CandyMenu::removeButtons[slot])->setActive(toppings[slot] != Topping::NothingSelected);
    }
    if (isSlush()) return;
    // The colour is asked for anew on every change, since base layer and toppings both go into it.
    // It tints the icon in the line and the one on the glaze's tile, so the two match.
    const Color glaze = CandyMaterial::glazed(sceneId, baseLayer, toppings).glazeColor;
    line.child<Image>("Glaze")->setClassColor("Glaze", glaze);
    child<Image>("Topping1/ContentSprite")->setClassColor("Glaze", glaze);
}

void CustomizeCandyController::setActivatedBaseLayer() {
    // Sets each mark both on and off, which clears the mark of the previous choice.
    for (int index = 0; index < CandyMenu::baseLayerCount(sceneId); ++index)
        child(CandyMenu::baseLayerName(index) + "/Selected")->setActive(index == static_cast<int>(baseLayer));
}

void CustomizeCandyController::setActivatedToppingImage() {
    // Searches all slots, so a tile is marked whichever slot holds its topping.
    const auto isChosen = [this](Topping topping) { return std::ranges::count(toppings, topping) > 0; };
    if (CandyMenu::hasGlaze(sceneId)) child("Topping1/Selected")->setActive(isChosen(Topping::Glaze));
    for (const CandyMenu::Row& row : CandyMenu::rowsOf(sceneId))
        for (const CandyMenu::Item& item : row.items)
            selectButton(row, item).child("Selected")->setActive(isChosen(item.topping));
}

void CustomizeCandyController::setCandyBoostPanel() {
    // The part is an index into boostParts, which names the element whose number and sign are
    // filled in.
    const auto showPart = [this](int part, double amount, const std::string& icon) {
        const Object& element = *child("QuickInformationPanel")->child(CandyMenu::boostParts[part]);
        element.child<Label>("NumberText")->setText(CandyMenu::boostText(amount));
        element.child<Image>("ElementIcon")->setSprite(icon);
    };
    // The flavours of a slush take over the first three parts, so its base layer gets no figure of
    // its own.
    if (isSlush()) {
        showPart(0, getFirstFlavorBoostAmount(toppings), CandyMenu::boostIconOf(toppings[0]));
        showPart(1, getSecondFlavorBoostAmount(toppings), CandyMenu::boostIconOf(toppings[1]));
        showPart(2, getThirdFlavorBoostAmount(toppings), CandyMenu::boostIconOf(toppings[2]));
        return;
    }
    showPart(0, getBaseLayerBoostAmount(sceneId, baseLayer), CandyMenu::boostIconOf(baseLayer));
    // Without a glaze the base layer's part is the only one to fill, as there are no topping slots
    // to show.
    if (!CandyMenu::hasGlaze(sceneId)) return;
    const double amounts[] = {getGlazeBoostAmount(toppings), getFirstToppingBoostAmount(toppings),
                              getSecondToppingBoostAmount(toppings)};
    for (int slot = 0; slot < CandyVariation::slotCount; ++slot) {
        // A topping that earns nothing in its slot loses its sign, while an empty slot keeps the
        // sign for NothingSelected. Part 0 is the base layer, so slot 1 fills part 2, "Topping01".
        const bool isMisplaced = toppings[slot] != Topping::NothingSelected && amounts[slot] == 0;
        showPart(slot + 1, amounts[slot], isMisplaced ? "" : CandyMenu::boostIconOf(toppings[slot]));
    }
}

} // namespace quorrin
