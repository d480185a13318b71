/*
 * Fills the wardrobe's two grids from the player's cards and outfits, and turns taps on them into
 * a filled forge or the changing room. onStart wires the tabs and opens the first of each row; a
 * tab's handler stores the choice and then redraws, because the redraw filters by that stored
 * choice. Cells are reused: each refill replaces their content and their click listener. The
 * forge's onCardsChanged leads back into both redraws.
 */
#include "customisation/tailoring/tailoring_panel_controller.hpp"

#include "core/scripts.hpp"
#include "core/switching/scene_change_manager.hpp"
#include "customisation/cards/ressource_manager.hpp"
#include "customisation/forge/forge_panel_controller.hpp"
#include "customisation/outfits/outfit_manager.hpp"
#include "customisation/outfits/outfit_tutorial_state.hpp"
#include "customisation/tailoring/outfit_card.hpp"
#include "customisation/tailoring/outfit_tutorial.hpp"
#include "platform/storage/preferences.hpp"
#include "ui/kit.hpp"

#include <algorithm>

namespace quorrin {
namespace {

using MaterialType = Ressource::MaterialType;

constexpr std::pair<const char*, MaterialType> materialTabs[] = {{"Card01", MaterialType::RawMaterial},
                                                                 {"Card02", MaterialType::ButtonType},
                                                                 {"Card03", MaterialType::PrimaryColor},
                                                                 {"Card04", MaterialType::SecondaryColor}};
constexpr std::pair<const char*, IdleType> outfitTabs[] = {
    {"Card05", IdleType::Floor}, {"Card06", IdleType::Car}, {"Card07", IdleType::Base}};

/// With so many cards of one kind the forge is worth pointing out.
constexpr int cardsWorthForging = 10;
constexpr auto openForgeKey = "OpenForgeContent";

// Holds while no "ForgeTutorial" key is stored and one single stack has ten cards or more: a stack
// of 10 counts, two stacks of 9 and 8 do not.
bool shouldPointAtForge() {
    return !Preferences::hasKey("ForgeTutorial") &&
           std::ranges::any_of(RessourceManager::getInstance().getRessourceList(),
                               [](const auto& stack) { return stack.amount >= cardsWorthForging; });
}

} // namespace

IdleType& TailoringPanelController::currentlyChosenIdleType() {
    struct Choice {
        IdleType idleType = IdleType::Floor;
    };
    return runState<Choice>().idleType;
}

Handle<Button> TailoringPanelController::getExitButton() {
    return child<Button>("TitlePanel/ExitButton");
}

void TailoringPanelController::onStart() {
    forge = child<ForgePanelController>("ForgeContent");
    forge->onCardsChanged.add(this, &TailoringPanelController::displayRessourcesAfterCrafting);
    child("ForgeTutArrow")->setActive(shouldPointAtForge());

    for (const auto& tab : materialTabs)
        child<Button>(tab.first)->onClick.add(this, [this, tab] { OnRessourceCardButtonClicked(tab.second); });
    for (const auto& tab : outfitTabs)
        child<Button>(tab.first)->onClick.add(this, [this, tab] { OnOutfitCardButtonClicked(tab.second); });
    // Calling the handlers directly highlights the first tabs and fills both grids. It also puts
    // the shared idle type back to Floor, whatever was chosen on an earlier visit.
    OnRessourceCardButtonClicked(MaterialType::RawMaterial);
    OnOutfitCardButtonClicked(IdleType::Floor);

    // Works once per request, as the stored 1 goes back to 0. It has to follow the arrow's setup
    // above, since openForgePanel hides that arrow.
    if (Preferences::getInt(openForgeKey) == 1) {
        Preferences::setInt(openForgeKey, 0);
        openForgePanel();
    }
}

void TailoringPanelController::OnRessourceCardButtonClicked(MaterialType materialType) {
    for (const auto& [tab, type] : materialTabs)
        if (type == materialType) showChosenTab(*child(tab));
    currentlyChosenMaterialType = materialType;
    child("MaterialPanel/PanelGrid")->setPosition({});
    activateAllNeededRessourcePanels();
}

void TailoringPanelController::OnOutfitCardButtonClicked(IdleType idleType) {
    for (const auto& [tab, type] : outfitTabs)
        if (type == idleType) showChosenTab(*child(tab));
    currentlyChosenIdleType() = idleType;
    displayThisOutfitList();
}

void TailoringPanelController::displayRessourcesAfterCrafting() {
    activateAllNeededRessourcePanels();
    displayThisOutfitList();
}

// Matching stacks are packed from the first cell on: with raw materials chosen, stacks of 3 raw, 0
// raw and 5 buttons fill one cell. Hiding all cells first removes the leftovers of a longer list.
// One material type must not have more stacks than cardCells.
void TailoringPanelController::activateAllNeededRessourcePanels() {
    const Object& cells = *child("MaterialPanel/PanelGrid");
    for (Object* cell : cells.children())
        cell->hide();
    int shown = 0;
    for (const RessourceManager::Stack& stack : RessourceManager::getInstance().getRessourceList()) {
        if (stack.card.materialType != currentlyChosenMaterialType || stack.amount <= 0) continue;
        Object& cell = *cells.childAt(shown++);
        cell.child<Image>("ContentBox")->setSprite(OutfitManager::getContentSpriteByRarityType(stack.card.rarity));
        cell.child<Image>("ContentImage")->setSprite(OutfitManager::getRessourceSpriteByMaterial(stack.card.material));
        cell.child<Label>("ContentTitle")->setText(OutfitManager::getMaterialNameByRessource(stack.card.material));
        cell.child<Label>("TotalAmount")->setText(std::to_string(stack.amount) + "x");
        Signal<>& onClick = cell.get<Button>()->onClick;
        // A reused cell would otherwise keep the listener of its earlier card, and one tap would
        // report both. The new listener copies the stack, so it reports the amount as of this
        // fill.
        onClick.remove(this);
        onClick.add(this,
                    [this, stack] { onMaterialCardClicked(stack.card.material, stack.amount, stack.card.rarity); });
        cell.show();
    }
    child("NoCardsHint")->setActive(shown == 0);
}

// Unlike the card cells, none is hidden here: each kind has to fill all outfitCells cells, or
// outfits of the previous kind would stay in the rest.
void TailoringPanelController::displayThisOutfitList() {
    const Object& cells = *child("OutfitPanelGrid");
    int shown = 0;
    for (const auto& outfit : scripts<OutfitManager>()->getAllOutfits())
        if (outfit->oufitForType == currentlyChosenIdleType()) showOutfit(*cells.childAt(shown++), outfit);
}

void TailoringPanelController::showOutfit(Object& cell, const std::shared_ptr<Outfit>& outfit) {
    showOutfitCard(*cell.child("ContentBox"), *outfit);
    cell.child<Label>("ContentTitle")->setKey(outfit->outfitName);
    cell.child<Label>("Level")->setText(outfitLevelText(*outfit));
    cell.child("activeImage")->setActive(outfit->isActive);
    cell.child("Glow")->setActive(OutfitManager::canAffordNextStep(*outfit));
    Signal<>& onClick = cell.get<Button>()->onClick;
    onClick.remove(this);
    onClick.add(this, [this, outfit] { OnOutfitButtonClicked(outfit); });
}

// The tutorial moves on only when the lesson's own outfit is tapped at the pointing stage, and the
// new stage is stored before the routine that loads the changing room starts. While that scene is
// loading, a second tap does nothing.
void TailoringPanelController::OnOutfitButtonClicked(const std::shared_ptr<Outfit>& outfit) {
    using Tutorial = OutfitTutorialState;
    if (Scenes::isLoading("ChangingRoomScene")) return;
    if (Tutorial::getOutfitTutStage() == Tutorial::pointAtOutfit && outfit == TailoringTutorial::lessonOutfit())
        Tutorial::setOutfitTutorialStage(Tutorial::explainChangingRoom);
    startRoutine(SceneChangeManager::LoadSceneAndStartDialog<std::shared_ptr<Outfit>>("ChangingRoomScene", outfit));
}

void TailoringPanelController::onMaterialCardClicked(Ressource::Material material, int amount,
                                                     Ressource::RarityType rarityType) {
    forge->fillItemNeededPanel(material, amount, rarityType);
}

// The forge takes the place of the outfits while the card shelf stays, because its cards are what
// onMaterialCardClicked hands to the forge.
void TailoringPanelController::openForgePanel() {
    forge->object().show();
    child("ForgeTutArrow")->hide();
    child("OutfitContent")->hide();
}

void TailoringPanelController::closeScene() {
    sceneChangeManager->UnloadScene();
}

void TailoringPanelController::unloadSceneAndOpenCongratsPanel() {
    sceneChangeManager->UnloadSceneAndReplaceAdditive("TailoringScene", "Congratulations");
}

} // namespace quorrin
