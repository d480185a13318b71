// What the candy panel keeps locked: by quest stage, by marks of production, and by price.

#include "core/scripts.hpp"
#include "core/state/game_manager.hpp"
#include "core/state/game_scene_manager.hpp"
#include "core/switching/scene_change_manager.hpp"
#include "core/texts/script_texts.hpp"
#include "customisation/candy/customize_candy_controller.hpp"
#include "production/hub/idle_manager.hpp"
#include "quests/story/quest_manager.hpp"
#include "ui/kit.hpp"

namespace quorrin {
namespace {

using CandyUnlocks::Choice;
using CandyUnlocks::ProductionMarks;
using Topping = CandyVariation::Topping;

/// A tile that opens at a quest stage of its own.
struct StagedTile {
    // The tile's object name in the panel; "/SelectButton" and "/Locked" are added to it to reach
    // its button and overlay.
    std::string name;
    Choice opensWith;
};

std::vector<StagedTile> stagedTilesOf(const std::string& sceneId) {
    // Choice mixes base layers with toppings, so its values can't be counted through and this list
    // picks out the base layers. The first has no lock, hence index - 1: three base layers yield
    // BaseLayer2 and BaseLayer3.
    constexpr Choice laterBaseLayers[] = {Choice::BaseLayer2, Choice::BaseLayer3, Choice::BaseLayer4,
                                          Choice::BaseLayer5, Choice::BaseLayer6};
    std::vector<StagedTile> tiles;
    for (int index = 1; index < CandyMenu::baseLayerCount(sceneId); ++index)
        tiles.push_back({CandyMenu::baseLayerName(index), laterBaseLayers[index - 1]});
    if (CandyMenu::hasGlaze(sceneId)) tiles.push_back({"Topping1", Choice::Glaze});
    return tiles;
}

bool isOpen(const std::string& sceneId, Choice choice) {
    // The two locations have quest lines of their own, so the scene decides which current stage
    // counts.
    const bool isIce = locationOf(sceneId) == Location::Location2;
    return CandyUnlocks::isOpenAtStage(sceneId, choice,
                                       isIce ? QuestManager::currentStageIce() : QuestManager::currentStageChocolate());
}

// A topping other than flakes or nuts is measured by the floor mark, so only toppings that have a
// mark should be asked about.
bool hasReachedMark(const ProductionMarks& marks, Topping topping) {
    const IdleManager& production = *scripts<IdleManager>();
    if (topping == Topping::ChocolateFlakes) return production.harbourIdleProps.idleLevel >= marks.harbourLevel;
    if (topping == Topping::Nuts) return production.carIdleProps.idleLevel >= marks.trainLevel;
    // Must precede the lookup: floor 18 is entry 17, and with only 17 floors in the list the read
    // would run past its end.
    if (marks.floor > std::ssize(production.productionIdlesProps)) return false;
    const FloorIdleProps& floor = production.productionIdlesProps[marks.floor - 1];
    // Scenes of letter A ask only that floor 18 be unlocked, while those of letter E ask for level
    // 150 on floor 30.
    return marks.floorLevel == 0 ? floor.unlocked : floor.idleLevel >= marks.floorLevel;
}

// Chooses by topping and floor level just as hasReachedMark does; the two must change together, or
// a lock would name a goal that doesn't open it.
std::string markText(const ProductionMarks& marks, Topping topping) {
    const auto count = [](int number) { return Figure{std::to_string(number), static_cast<double>(number)}; };
    if (topping == Topping::ChocolateFlakes) return ScriptTexts::Sentence("LevelShip", {count(marks.harbourLevel)});
    if (topping == Topping::Nuts) return ScriptTexts::Sentence("LevelTrain", {count(marks.trainLevel)});
    // The goals' own sentences, so that a lock reads as the goal that opens it.
    if (marks.floorLevel == 0) return ScriptTexts::Sentence("UnlockProduction", {count(marks.floor)});
    // The level goes first and the floor second, so letter E passes 150 and then 30.
    return ScriptTexts::Sentence("LevelProduction", {count(marks.floorLevel), count(marks.floor)});
}

/// One of the three second toppings that cost cash.
struct Offer {
    IdleNumber price;
    // Refers to the flag in GameSceneManager, so setting it records the purchase there, even
    // through a const Offer.
    bool& isBought;
};

// Any topping but the first two is treated as fruits, so pass only one of the three that have a
// price.
Offer offerOf(const std::string& sceneId, Topping topping) {
    GameSceneManager& scene = *scripts<GameSceneManager>();
    if (topping == Topping::Cornflakes)
        return {CandyUnlocks::getUnlockCostFor2ndVariation(sceneId), scene.secondCandyVariationUnlocked};
    if (topping == Topping::ChocolateDrops)
        return {CandyUnlocks::getUnlockCostForThirdVariation(sceneId), scene.thirdCandyVariationUnlocked};
    return {CandyUnlocks::getUnlockCostFor4thVariation(sceneId), scene.fourthCandyVariationUnlocked};
}

std::string buyButtonOf(const CandyMenu::Item& item) {
    // The item must have a lock, since a std::string can't be made from a null pointer.
    return std::string(item.lock) + "Button";
}

} // namespace

/// The lower row fits only the largest cup.
void CustomizeCandyController::deactivateSlushFlavours() {
    // back() needs at least one row, which the slush scene has; applyChange calls this for no
    // other.
    const CandyMenu::Row& lowerRow = CandyMenu::rowsOf(sceneId).back();
    for (const CandyMenu::Item& item : lowerRow.items)
        selectButton(lowerRow, item).get<Button>()->setInteractable(offeredSlots() == CandyVariation::slotCount);
}

void CustomizeCandyController::deactivateButtonsAndImages() {
    for (const StagedTile& tile : stagedTilesOf(sceneId)) {
        // Open tiles are passed over rather than enabled, so this relies on the layout having them
        // open.
        if (isOpen(sceneId, tile.opensWith)) continue;
        child<Button>(tile.name + "/SelectButton")->setInteractable(false);
        child(tile.name + "/Locked")->show();
    }
    for (const CandyMenu::Row& row : CandyMenu::rowsOf(sceneId)) {
        const bool rowIsOpen = isOpen(sceneId, row.opensWith);
        child(row.lock)->setActive(!rowIsOpen);
        // Price locks are renewed only when the row's stage is reached; before that, every button
        // in the row is simply off. Items of the first row that have a lock go by production marks
        // instead, which setUnlockTextForToppings applies when the panel opens.
        for (const CandyMenu::Item& item : row.items) {
            if (!rowIsOpen)
                selectButton(row, item).get<Button>()->setInteractable(false);
            else if (item.lock && row.opensWith == Choice::SecondTopping)
                setItemLocked(row, item, !offerOf(sceneId, item.topping).isBought);
        }
    }
}

// Switches button and overlay together so that they can't disagree. The item must have a lock, and
// its overlay is looked up from the panel, not from the row.
void CustomizeCandyController::setItemLocked(const CandyMenu::Row& row, const CandyMenu::Item& item, bool isLocked) {
    selectButton(row, item).get<Button>()->setInteractable(!isLocked);
    child(item.lock)->setActive(isLocked);
}

// Fills in the text of every stage overlay, even one that is hidden. The stages come from a fixed
// table, so once per opening is enough.
void CustomizeCandyController::setTextForLockedItem() {
    const auto nameStage = [this](const std::string& overlay, Choice choice) {
        const int stage = CandyUnlocks::unlockStage(sceneId, choice);
        child<Label>(overlay + "/LockedText")
            ->setText(ScriptTexts::Sentence("Unlocked at quest stage ",
                                            {{std::to_string(stage), static_cast<double>(stage)}}));
    };
    for (const StagedTile& tile : stagedTilesOf(sceneId))
        nameStage(tile.name + "/Locked", tile.opensWith);
    for (const CandyMenu::Row& row : CandyMenu::rowsOf(sceneId))
        nameStage(row.lock, row.opensWith);
}

void CustomizeCandyController::setUnlockTextForToppings() {
    // Also guards front() below, because the bare fruits have no rows.
    if (!CandyMenu::hasGlaze(sceneId)) return;
    const ProductionMarks marks = CandyUnlocks::productionMarks(sceneId);
    const CandyMenu::Row& row = CandyMenu::rowsOf(sceneId).front();
    for (const CandyMenu::Item& item : row.items) {
        // Items without a lock need no mark. One that has reached its mark is skipped rather than
        // opened, because enabling its button could undo the stage lock that applyChange has just
        // set. For letter B, nuts are locked at train level 599 and left alone at 600.
        if (!item.lock || hasReachedMark(marks, item.topping)) continue;
        setItemLocked(row, item, true);
        child(item.lock)->child<Label>("LockedText")->setText(markText(marks, item.topping));
    }
}

void CustomizeCandyController::setUnlockButtonsAndTextsForVariations() {
    if (!CandyMenu::hasGlaze(sceneId)) return;
    // The last row holds the second toppings, the ones with a price. Their overlays are shown or
    // hidden by deactivateButtonsAndImages, so only texts and buy buttons are handled here.
    for (const CandyMenu::Item& item : CandyMenu::rowsOf(sceneId).back().items) {
        if (!item.lock) continue;
        const Offer offer = offerOf(sceneId, item.topping);
        child(item.lock)->child<Label>("CostText")->setText(offer.price.ToString());
        Object& buy = *child(buyButtonOf(item));
        buy.child<Label>("PriceText")->setText(offer.price.ToString());
        // The buy button appears only for a topping that is still unbought and affordable at this
        // moment.
        buy.setActive(!offer.isBought && gameManager->hasEnoughCashMoneyToRemove(offer.price));
        // It shows or hides only as the panel opens; cash spent meanwhile greys it.
        greyUnless(buy, [this, price = offer.price] { return gameManager->hasEnoughCashMoneyToRemove(price); });
    }
}

void CustomizeCandyController::unlockVariation(Topping topping) {
    const Offer offer = offerOf(sceneId, topping);
    // Keeps a repeated call from taking the price twice.
    if (offer.isBought) return;
    // Tested before anything changes, so a shortage opens the notice and leaves cash and flag
    // untouched.
    if (!gameManager->hasEnoughCashMoneyToRemove(offer.price))
        return sceneChangeManager->LoadSceneAdditive("NotEnoughCash");
    gameManager->removeCashMoney(offer.price);
    // Later calls of deactivateButtonsAndImages read this flag, so the item stays open after the
    // next click as well.
    offer.isBought = true;

    const CandyMenu::Row& row = CandyMenu::rowsOf(sceneId).back();
    // The topping has to be in the last row's list, since the result of the search is used
    // directly.
    const CandyMenu::Item& item = *std::ranges::find(row.items, topping, &CandyMenu::Item::topping);
    child(buyButtonOf(item))->hide();
    // Opens just this item at once, without a pass through applyChange, as neither the candy nor
    // its boost has changed.
    setItemLocked(row, item, false);
}

} // namespace quorrin
