// How the candy panel shows its working state: preview, summary, locks and boosts.

#include "core/state/game_manager.hpp"
#include "core/texts/script_texts.hpp"
#include "customisation/candy/candy_boosts.hpp"
#include "customisation/candy/candy_picture.hpp"
#include "customisation/candy/customize_candy_controller.hpp"
#include "ui/kit.hpp"

#include <fmt/core.h>

namespace quorrin {
namespace {

using CandyUnlocks::Choice;
using Topping = CandyVariation::Topping;

/// From the second base layer on; the first is always open.
constexpr Choice baseLayerChoices[] = {Choice::BaseLayer2, Choice::BaseLayer3, Choice::BaseLayer4, Choice::BaseLayer5,
                                       Choice::BaseLayer6};

std::string baseLayerName(int index) {
    return "BaseLayer" + std::to_string(index + 1);
}

/// Shows the overlay while the story has not reached the choice. True if the choice is open.
bool showStageLock(Object& overlay, const std::string& sceneId, Choice choice) {
    const bool open = CandyUnlocks::isOpen(sceneId, choice);
    overlay.setActive(!open);
    overlay.child<Label>("LockedText")
        ->setText(fmt::format("{} {}", ScriptTexts::Localize("Unlocked at quest stage "),
                              CandyUnlocks::unlockStage(sceneId, choice)));
    return open;
}

std::string markText(const std::string& sceneId, Topping topping) {
    const auto text = ScriptTexts::Localize;
    const CandyUnlocks::ProductionMarks marks = CandyUnlocks::productionMarks(sceneId);
    if (topping == Topping::ChocolateFlakes) return fmt::format("{} {}", text("LevelShip"), marks.harbourLevel);
    if (topping == Topping::Nuts) return fmt::format("{} {}", text("LevelTrain"), marks.trainLevel);
    if (marks.floorLevel == 0) return fmt::format("{} {} {}", text("Buy"), marks.floor, text("Facilities"));
    return fmt::format("{} {} {}{}", text("Facility"), marks.floor, text("Level"), marks.floorLevel);
}

} // namespace

Object& CustomizeCandyController::selectButton(const CandyMenu::Row& row, const CandyMenu::Item& item) const {
    Object& element = *child(row.panel)->child(item.name);
    return isSlush() ? *element.child("SelectButton") : element;
}

void CustomizeCandyController::showCandy() {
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
        picture->setSprite(CandyMenu::iconOf(offered ? toppings[slot] : Topping::NothingSelected));
        picture->object().parent()->alpha = offered ? 1 : .35f;
        line.child(CandyMenu::removeButtons[slot])->setActive(toppings[slot] != Topping::NothingSelected);
    }
    if (isSlush()) return;
    const Color glaze = CandyMaterial::glazed(sceneId, baseLayer, toppings).glazeColor;
    line.child<Image>("Glaze")->setClassColor("Glaze", glaze);
    child<Image>("Topping1/ContentSprite")->setClassColor("Glaze", glaze);
}

void CustomizeCandyController::showChoices() {
    const auto isChosen = [this](Topping topping) { return std::ranges::count(toppings, topping) > 0; };
    for (int index = 0; index < CandyMenu::baseLayerCount(sceneId); ++index)
        child(baseLayerName(index) + "/Selected")->setActive(index == static_cast<int>(baseLayer));
    if (CandyMenu::hasGlaze(sceneId)) child("Topping1/Selected")->setActive(isChosen(Topping::Glaze));
    for (const CandyMenu::Row& row : CandyMenu::rowsOf(sceneId))
        for (const CandyMenu::Item& item : row.items)
            selectButton(row, item).child("Selected")->setActive(isChosen(item.topping));
}

void CustomizeCandyController::showLocks() {
    const auto lockByStage = [this](const Object& element, Choice choice) {
        element.child<Button>("SelectButton")
            ->setInteractable(showStageLock(*element.child("Locked"), sceneId, choice));
    };
    for (int index = 1; index < CandyMenu::baseLayerCount(sceneId); ++index)
        lockByStage(*child(baseLayerName(index)), baseLayerChoices[index - 1]);
    if (CandyMenu::hasGlaze(sceneId)) lockByStage(*child("Topping1"), Choice::Glaze);
    for (const CandyMenu::Row& row : CandyMenu::rowsOf(sceneId))
        showRowLocks(row);
}

void CustomizeCandyController::showRowLocks(const CandyMenu::Row& row) {
    const bool rowIsOpen = showStageLock(*child(row.lock), sceneId, row.opensWith);
    const bool isLastRow = row.opensWith == Choice::SecondTopping;
    const bool needsLargerCup = isLastRow && offeredSlots() < CandyVariation::slotCount;
    for (const CandyMenu::Item& item : row.items) {
        const bool earned = CandyUnlocks::hasReachedMarkOf(item.topping) && CandyUnlocks::isBought(item.topping);
        selectButton(row, item).get<Button>()->setInteractable(rowIsOpen && earned && !needsLargerCup);
        if (!item.lock) continue;
        Object& overlay = *child(item.lock);
        overlay.setActive(!earned && (rowIsOpen || !isLastRow));
        if (!isLastRow) overlay.child<Label>("LockedText")->setText(markText(sceneId, item.topping));
    }
}

void CustomizeCandyController::showBuyButtons() {
    if (!CandyMenu::hasGlaze(sceneId)) return;
    for (const CandyMenu::Item& item : CandyMenu::rowsOf(sceneId).back().items) {
        if (!item.lock) continue;
        const IdleNumber price = CandyUnlocks::getUnlockCost(sceneId, item.topping);
        child(item.lock)->child<Label>("CostText")->setText(price.ToString());
        Object& buy = *child(std::string(item.lock) + "Button");
        buy.child<Label>("PriceText")->setText(price.ToString());
        buy.setActive(!CandyUnlocks::isBought(item.topping) && gameManager->hasEnoughCashMoneyToRemove(price));
    }
}

void CustomizeCandyController::setCandyBoostPanel() {
    const auto showPart = [this](int part, double amount, const std::string& icon) {
        const Object& element = *child("QuickInformationPanel")->child(CandyMenu::boostParts[part]);
        element.child<Label>("NumberText")->setText(CandyMenu::boostText(amount));
        element.child<Image>("ElementIcon")->setSprite(icon);
    };
    if (isSlush()) {
        showPart(0, CandyBoosts::getFirstFlavorBoostAmount(toppings), CandyMenu::boostIconOf(toppings[0]));
        showPart(1, CandyBoosts::getSecondFlavorBoostAmount(toppings), CandyMenu::boostIconOf(toppings[1]));
        showPart(2, CandyBoosts::getThirdFlavorBoostAmount(toppings), CandyMenu::boostIconOf(toppings[2]));
        return;
    }
    showPart(0, CandyBoosts::getBaseLayerBoostAmount(sceneId, baseLayer), CandyMenu::boostIconOf(baseLayer));
    if (!CandyMenu::hasGlaze(sceneId)) return;
    const double amounts[] = {CandyBoosts::getGlazeBoostAmount(toppings),
                              CandyBoosts::getFirstToppingBoostAmount(toppings),
                              CandyBoosts::getSecondToppingBoostAmount(toppings)};
    for (int slot = 0; slot < CandyVariation::slotCount; ++slot) {
        const bool isMisplaced = toppings[slot] != Topping::NothingSelected && amounts[slot] == 0;
        showPart(slot + 1, amounts[slot], isMisplaced ? "" : CandyMenu::boostIconOf(toppings[slot]));
    }
}

} // namespace quorrin
