/*
 * Carries out crafting, upgrading and equipping for one outfit and keeps the labels, pictures and
 * buttons in step with it. startDialog stores the shared record and looks up the panels, after
 * which the display methods fill the layout from that record. A craft tap pays, changes the
 * record, equips it and then redraws; the two other buttons meet in equip, which confirms the
 * colours first. These paths join in activateOutfit, which updates flags, save, worker clothes and
 * boosts in that order. The button handlers use chosenOutfit without a null check, so startDialog
 * has to come first.
 */
#include "customisation/tailoring/changing_room_controller.hpp"

#include "core/dialogs/message_scene_controller.hpp"
#include "core/scripts.hpp"
#include "core/state/cash_icon.hpp"
#include "core/state/game_manager.hpp"
#include "core/texts/script_texts.hpp"
#include "core/timing/double_click_suppressor.hpp"
#include "customisation/cards/ressource_manager.hpp"
#include "customisation/figures/worker_sprite_resolvers.hpp"
#include "customisation/outfits/changing_room_state.hpp"
#include "customisation/outfits/outfit_manager.hpp"
#include "customisation/tailoring/coloring_panel.hpp"
#include "customisation/tailoring/outfit_card.hpp"
#include "customisation/tailoring/outfit_tutorial.hpp"
#include "customisation/tailoring/tailoring_panel_controller.hpp"
#include "platform/animation/animator.hpp"
#include "platform/text/numbers.hpp"
#include "production/floors/door_spawn.hpp"
#include "production/floors/vovuv_controller.hpp"
#include "production/harbour/transport_worker.hpp"
#include "production/hub/idle_manager.hpp"
#include "production/train/conductor_controller.hpp"
#include "production_management/machine/scm_element_manager.hpp"
#include "ui/kit.hpp"

#include <fmt/core.h>

namespace quorrin {
namespace {

constexpr double celebrationSeconds = 2;

// Asked again at each use instead of being stored, so a call follows whichever kind the tailoring
// panel has chosen at that moment.
IdleType wearers() {
    return TailoringPanelController::currentlyChosenIdleType();
}

std::vector<Ressource::Material> recipeOf(const Outfit& outfit) {
    return OutfitManager::getRessourcesNeededForOutfitName(outfit.outfitName, wearers());
}

/// Of each of the four materials; 0 where there is no next step.
int cardsForNextStep(const Outfit& outfit) {
    if (OutfitManager::isAtTopLevel(outfit)) return 0;
    // The price listed at a level pays for leaving it: a crafted outfit at level 3 looks up level
    // 3, while a locked one looks up level 0 whatever its level field holds.
    return OutfitManager::getNeededRessources4RarityAndLevel(outfit.rarityType, outfit.isUnlocked ? outfit.level : 0);
}

// A factor of 1.25 becomes 25. Rounding also drops the residue of the float, since 1.1 would
// otherwise come out slightly above 10; a half goes to the even neighbour, so 1.125 gives 12.
double getBoostFactorInPercent(RarityType rarity, int level) {
    const double factor = OutfitManager::getFactor4RarityAndLevel(rarity, level);
    return roundHalfToEven(factor * 100 - 100);
}

std::string bonusText(const Outfit& outfit, int level) {
    const char* key = outfit.oufitForType == IdleType::Base  ? "HarborFactorText"
                      : outfit.oufitForType == IdleType::Car ? "TrainFactorText"
                                                             : "FloorFactorText";
    return fmt::format("+{}% {}", getBoostFactorInPercent(outfit.rarityType, level), ScriptTexts::Localize(key));
}

/// False, with nothing taken, if the outfit has no next step or the cards fall short.
bool removeNeededRessourcesFromInventory(const Outfit& outfit) {
    // The price follows from the level as it stands, so the caller must unlock the outfit or raise
    // its level after this, not before.
    return OutfitManager::canAffordNextStep(outfit) &&
           RessourceManager::getInstance().spend(recipeOf(outfit), cardsForNextStep(outfit));
}

// Takes the rarity of a card, which is a different enum from the outfit's own; a value other than
// the three tested falls to green.
BoxStyle ringOf(Ressource::RarityType rarity) {
    using enum Ressource::RarityType;
    const BoxStyle& tone = rarity == Legendary ? theme::gold
                           : rarity == Epic    ? theme::purple
                           : rarity == Rare    ? theme::blue
                                               : theme::green;
    return {tone.top, tone.bottom, 100, 5, theme::ink};
}

// Empty entries are skipped, so a container may hold null handles; the single conductor is wrapped
// in an array to pass through here too.
template <class Workers>
void dressAll(const Workers& workers) {
    for (const auto& worker : workers)
        if (worker) worker->dressVovuvWithOutfit();
}

// The workers are not handed an outfit here, so activateOutfit registers the new one before
// calling this. Where the scene has no IdleManager there is nobody to dress.
void dressWorkers(IdleType idleType) {
    const auto production = scripts<IdleManager>();
    if (!production) return;
    switch (idleType) {
    case IdleType::Base: return dressAll(production->getAllTransportWorkers());
    case IdleType::Car: return dressAll(std::array{production->getConductor()});
    case IdleType::Floor: dressAll(production->getAllDoorRodive()); return dressAll(production->getAllWorkingRodive());
    }
}

} // namespace

std::string ChangingRoomController::getFactorStringByOutfit(const Outfit& outfit) {
    return bonusText(outfit, outfit.level);
}

// Meant for outfits below the top level: past the table the factor is 0, which would read as -100
// percent.
std::string ChangingRoomController::getNextFactorStringByOutfit(const Outfit& outfit) {
    return bonusText(outfit, outfit.level + 1);
}

Handle<Button> ChangingRoomController::getExitButton() {
    return child<Button>("TitlePanel/ExitButton");
}

void ChangingRoomController::initChangingRoomPanel(std::shared_ptr<Outfit> thisOutfit) {
    chosenOutfit = std::move(thisOutfit);
    tailoring = find<TailoringPanelController>("TailoringPanel");
    coloring = child<ColoringPanel>("ColorContent");
    // Grey buttons still take their taps, so that they can say why they cannot be pressed.
    greyUnless(*child("CraftButton"),
               [this] { return chosenOutfit && OutfitManager::canAffordNextStep(*chosenOutfit); });
    // Mirrors the guards in OnActivateButtonClicked, so a change to one belongs in the other as
    // well. The lambda reads chosenOutfit when it is called and therefore sees later changes to
    // the flags.
    greyUnless(*child("SelectButton"),
               [this] { return chosenOutfit && chosenOutfit->isUnlocked && !chosenOutfit->isActive; });
    // Sets model, which the colouring panel is handed on the next line, so these two calls cannot
    // trade places.
    initOutfitPanel();
    coloring->initColoringPanel(chosenOutfit, model);
}

void ChangingRoomController::initOutfitPanel() {
    model = child<WorkerSpriteResolvers>("FloorWorker/Rori");
    model->getAllSpriteResolversForVovuv(wearers(), true);
    child<Image>("CashImage01")->setSprite(cashIconOf(GameManager::getCurrentLocation()));
    displayOutfitInOutfitPanel();
}

void ChangingRoomController::displayOutfitInOutfitPanel() {
    const Outfit& outfit = *chosenOutfit;
    const bool isAtTop = OutfitManager::isAtTopLevel(outfit);
    model->dressVovuvWithOutfit(wearers(), outfit);
    showOutfitCard(*child("OutfitShadow"), outfit);
    child<Label>("OutfitName")->setKey(outfit.outfitName);
    child<Label>("LevelText")->setText(outfit.isUnlocked ? outfitLevelText(outfit) : ScriptTexts::Localize("Locked"));
    child<Label>("FactorText")->setText(getFactorStringByOutfit(outfit));
    child("NextFactorGO")->setActive(outfit.isUnlocked && !isAtTop);
    // At the top the following level may have no factor, so the text is not asked for; the row
    // that holds it is hidden then anyway.
    if (!isAtTop) child<Label>("NextFactorText")->setText(getNextFactorStringByOutfit(outfit));
    child<Label>("CraftButton/Text")->setKey(isAtTop ? "Max" : outfit.isUnlocked ? "Upgrade" : "Craft");
    showEquipped();
    setRessourceImagesAndAmountsNeeded();
    setTransparencyForNeededRessourceImage();
}

void ChangingRoomController::showEquipped() {
    const bool isWorn = chosenOutfit->isUnlocked && chosenOutfit->isActive;
    child<Label>("SelectButton/Text")->setKey(isWorn ? "Equipped" : "Select");
    child("OutfitActive")->setActive(isWorn);
}

void ChangingRoomController::setRessourceImagesAndAmountsNeeded() {
    const int needed = cardsForNextStep(*chosenOutfit);
    const auto recipe = recipeOf(*chosenOutfit);
    // The index runs through the recipe and materialSlots together, so both need the same order
    // and a recipe may not be longer than the four slots.
    for (std::size_t i = 0; i < recipe.size(); ++i) {
        const Object& slot = *child(materialSlots[i].name);
        slot.child<Image>(materialSlots[i].picture)->setSprite(OutfitManager::getRessourceSpriteByMaterial(recipe[i]));
        slot.child<Image>("MaterialCircle")->setBox(ringOf(Ressource::of(recipe[i]).rarity));
        slot.child<Label>("AmountNeededText")->setText(needed == 0 ? "-" : fmt::format("{}x", needed));
    }
}

void ChangingRoomController::setTransparencyForNeededRessourceImage() {
    const auto recipe = recipeOf(*chosenOutfit);
    for (std::size_t i = 0; i < recipe.size(); ++i) {
        const Object& slot = *child(materialSlots[i].name);
        // Owning exactly the needed number is enough: with 5 needed, 4 cards count as short and 5
        // do not. At the top level 0 are needed, so no slot is dimmed.
        const bool isShort = RessourceManager::getInstance().amountOf(recipe[i]) < cardsForNextStep(*chosenOutfit);
        slot.child<Image>(materialSlots[i].picture)->setColor(theme::white.withAlpha(isShort ? .5f : 1));
        slot.child<Label>("AmountNeededText")->setColor(isShort ? theme::loss : theme::ink);
    }
}

void ChangingRoomController::OnCraftButtonClicked() {
    // Leaves before anything is paid, since a second tap that got through would buy a further
    // level.
    if (DoubleClickSuppressor::suppress()) return;
    Outfit& outfit = *chosenOutfit;
    // Tested ahead of the payment, which also fails at the top level and would then blame missing
    // cards.
    if (OutfitManager::isAtTopLevel(outfit)) return explain("OutfitAtTopLevel");
    if (!removeNeededRessourcesFromInventory(outfit)) return explain("OutfitTooFewCards");
    finishTutorial();
    if (outfit.isUnlocked) {
        ++outfit.level;
    } else {
        outfit.isUnlocked = true;
        coloring->offerFirstColours();
    }
    // Comes after the change of level or lock, so that the save and the boosts take in the new
    // state. Crafting or upgrading thus equips the outfit too, but without confirming the colours
    // being tried on.
    activateOutfit();

    // Hiding it first lets the confetti fly again for an upgrade in quick succession.
    child("CraftAnimation")->hide();
    child("CraftAnimation")->show();
    after(celebrationSeconds, [this] { child("CraftAnimation")->hide(); });
    startAnimation("ActivateJump");
    displayOutfitInOutfitPanel();
    tailoring->displayRessourcesAfterCrafting();
    coloring->initBothPalettePanels();
    ++ChangingRoomState::get().outfitsUpgraded;
}

void ChangingRoomController::finishTutorial() {
    // At another stage the tutorial is left as it is, so later crafting cannot set it back.
    if (OutfitTutorial::getOutfitTutStage() != OutfitTutorial::pointAtCraftButton) return;
    OutfitTutorial::setOutfitTutorialStage(OutfitTutorial::done);
    find<ChangingRoomTutorial>("TutorialGameObjects")->setChangingRoomTutorialObjects();
    find<TailoringTutorial>("TutorialGameObjectsTailoring")->setTailoringTutorialObjects();
}

void ChangingRoomController::OnActivateButtonClicked() {
    if (!chosenOutfit->isUnlocked) return explain("OutfitCraftFirst");
    // "Equipped" says it already.
    if (chosenOutfit->isActive) return;
    equip();
}

void ChangingRoomController::OnSelectColorButtonClicked() {
    if (!chosenOutfit->isUnlocked) return explain("OutfitCraftFirst");
    // There is no test for isActive here, because an outfit that is already worn may still be
    // recoloured.
    if (!coloring->hasColoursToKeep()) return explain("OutfitPickColourFirst");
    equip();
}

// While a message is open, further taps are dropped instead of stacking a second one on it.
void ChangingRoomController::explain(const char* textKey) {
    if (!MessageSceneController::isPanelOpen())
        MessageSceneController::startMessageScene(*this, ScriptTexts::Localize(textKey));
}

void ChangingRoomController::equip() {
    startAnimation("NewColorSelected");
    // Confirmed before the workers are redressed and activateOutfit saves, so that both work with
    // the colours just kept.
    coloring->confirm();
    WorkerSpriteResolvers::redressAllRodive(wearers(), *chosenOutfit);
    activateOutfit();
    tailoring->onSelectButtonClicked();
    ++ChangingRoomState::get().outfitsColorized;
}

void ChangingRoomController::activateOutfit() {
    // Nothing may be equipped yet, hence the null test. On upgrading a worn outfit, previous is
    // the same record as chosenOutfit, so clearing has to come before setting or the flag would
    // end up false.
    if (const auto previous = OutfitManager::getActiveOutfitForIdleType(wearers())) previous->isActive = false;
    chosenOutfit->isActive = true;
    // This call saves, so both flags must already be right.
    OutfitManager::setActiveOutfitForIdleType(wearers(), chosenOutfit);
    dressWorkers(wearers());
    scripts<OutfitManager>()->setColorBoostsAfterOutfitChange(wearers(), *chosenOutfit);
    // Follows the boosts, so that the machine is recalculated with the new factors and not those
    // of the previous outfit.
    scripts<SCMElementManager>()->calcAndSetSCMProduction();
    showEquipped();
}

void ChangingRoomController::startAnimation(const std::string& parameterName) {
    model->get<Animator>()->setBool(parameterName, true);
    child("Glow")->show();
    // The name is captured by value because the timer fires after the caller's string is gone.
    // Setting the flag back to false is what lets the animator return to Idle.
    after(celebrationSeconds, [this, parameterName] {
        model->get<Animator>()->setBool(parameterName, false);
        child("Glow")->hide();
    });
}

} // namespace quorrin
