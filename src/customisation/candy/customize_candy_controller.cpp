/*
 * Runs the candy panel on a working copy of the scene's variation. A click changes the base layer
 * or the toppings and ends in applyChange, which hands the toppings to GameSceneManager, sets the
 * boost and refreshes display and locks. Saving writes the base layer too and reloads the scene,
 * while discarding writes back the copies taken at the start. onStart has to fill the scene id and
 * the toppings before a click handler runs, because the handlers index the slots directly.
 */
#include "customisation/candy/customize_candy_controller.hpp"

#include "core/save/save_load_manager.hpp"
#include "core/scripts.hpp"
#include "core/state/game_manager.hpp"
#include "core/state/game_scene_manager.hpp"
#include "core/switching/scene_change_manager.hpp"
#include "core/texts/script_texts.hpp"
#include "customisation/candy/candy_sprite_resolver.hpp"
#include "platform/animation/animator.hpp"
#include "platform/scene/scenes.hpp"
#include "platform/services/random.hpp"
#include "platform/storage/preferences.hpp"
#include "ui/confetti_burst.hpp"
#include "ui/kit.hpp"

namespace quorrin {
namespace {

constexpr double introSeconds = 4.5, remarkSeconds = 1.5, celebrationSeconds = 2.5;
constexpr int remarkCount = 6;

} // namespace

Handle<Button> CustomizeCandyController::getExitButton() {
    return child<Button>("ExitButton");
}

void CustomizeCandyController::onStart() {
    greet();
    Preferences::setInt("CustomizingCandy", 1);
    Preferences::setInt("StageFinished", 1);

    gameSceneManager = scripts<GameSceneManager>();
    sceneId = GameManager::getActiveSceneId();
    // The clones are taken before anything is written back and stay unchanged, so resetMaterial
    // can restore them after many clicks.
    baseLayer = cloneBaseLayer = gameSceneManager->getBaseLayer();
    toppings = cloneToppings = gameSceneManager->getToppings();
    applyChange();
    setTextForLockedItem();
    setUnlockTextForToppings();
    setUnlockButtonsAndTextsForVariations();
}

void CustomizeCandyController::onFrame() {
    // The hand at "i" waits while a notice or a shortage lies over the panel, as it does behind a flavour's panel.
    const bool isCovered = Scenes::topmost().get() != &object().scene();
    const Handle<Object> slush = object().tryChild("SlushPanel");
    child("InfoTutArrow")
        ->setActive(!isCovered && !(slush && slush->isActive()) && !Preferences::hasKey("CustomizeCandyInfoPanel"));
}

// While the panel is open, the boost follows a base layer that may never be saved. Closing sets it
// again from what the scene holds.
void CustomizeCandyController::onDestroy() {
    rebuildStoredBoost();
}

void CustomizeCandyController::greet() {
    child("InfoTutArrow")->setActive(!Preferences::hasKey("CustomizeCandyInfoPanel"));
    // The key is written when the greeting closes, so the greeting comes up until it has been
    // closed once.
    if (Preferences::hasKey("FirstCustomizingCandy")) return;
    child<Label>("ZezoText")->setText(ScriptTexts::Localize("ZezoIntroText"));
    child("InfoPanel")->show();
    after(introSeconds, [this] { closeInfoPanel(); });
}

void CustomizeCandyController::closeInfoPanel() {
    child("InfoPanel")->hide();
    Preferences::setInt("FirstCustomizingCandy", 1);
}

void CustomizeCandyController::setZezoAndBubbleText() {
    child<Animator>("Zezo")->setInteger("Emotion", 1);
    child<Label>("ZezoText")
        ->setText(ScriptTexts::Localize("ZezoText" + std::to_string(Random::range(1, remarkCount + 1))));
    child("InfoPanel")->show();
    // Without this, the timer of an earlier remark would cut a new one short: a click one second
    // after the last would show its remark for only half a second.
    remark.stop();
    remark = after(remarkSeconds, [this] {
        child("InfoPanel")->hide();
        child<Animator>("Zezo")->setInteger("Emotion", 0);
    });
}

/// A slush has as many flavours as its cup has layers.
int CustomizeCandyController::offeredSlots() const {
    // baseLayer2 gives 1 + 1 = 2 slots, and the cap keeps later base layers at three.
    return isSlush() ? std::min(static_cast<int>(baseLayer) + 1, CandyVariation::slotCount) : CandyVariation::slotCount;
}

void CustomizeCandyController::onBaseLayerButtonClicked(BaseLayer chosen) {
    // Must come before the clearing, because offeredSlots reads it. Going from baseLayer3 to
    // baseLayer1 in a slush empties slots 1 and 2; in other scenes all three slots are offered and
    // nothing is cleared.
    baseLayer = chosen;
    // Flavours that no longer fit into the cup would go on boosting unseen.
    std::fill(toppings.begin() + offeredSlots(), toppings.end(), Topping::NothingSelected);
    applyChange();
}

void CustomizeCandyController::onToppingButtonClicked(Topping thisTopping, int toppingNr) {
    // For the glaze the topping passed in is ignored; what slot 0 holds decides whether it is put
    // on or taken off.
    if (toppingNr == 0) {
        const bool glazed = toppings[0] == Topping::NothingSelected;
        thisTopping = glazed ? Topping::Glaze : Topping::NothingSelected;
        Preferences::setInt("Glaze" + sceneId, glazed ? 1 : 0);
    }
    toppings[toppingNr] = thisTopping;
    applyChange();
}

void CustomizeCandyController::onSlushButtonClicked(Topping thisTopping) {
    // A view into toppings, so writing through the slot changes the list itself. A cup with one
    // layer swaps its flavour, while a larger one fills its first empty slot.
    const std::span offered(toppings.data(), offeredSlots());
    const auto slot = offered.size() == 1 ? offered.begin() : std::ranges::find(offered, Topping::NothingSelected);
    // A full cup or a flavour already in it leaves the list as it is. In a cup of two holding
    // Woodruff, BerryBurst goes into slot 1, but a second Woodruff is ignored.
    if (slot != offered.end() && std::ranges::count(offered, thisTopping) == 0) *slot = thisTopping;
    applyChange();
}

void CustomizeCandyController::removeTopping(int position) {
    toppings[position] = Topping::NothingSelected;
    applyChange();
}

void CustomizeCandyController::applyChange() {
    // Passes the scene its own base layer back, so that only the toppings change there. The chosen
    // base layer goes to the boost and the display alone until it is saved.
    gameSceneManager->saveCandyVariation(toppings, gameSceneManager->getBaseLayer());
    setCandyBoost(sceneId, baseLayer, toppings);
    showPreview();
    showSummaryLine();
    setActivatedBaseLayer();
    setActivatedToppingImage();
    // The size of the cup may enable the lower row again, so the stage locks must follow and have
    // the last word. The other way round, a large cup would open flavours whose stage is not
    // reached.
    if (isSlush()) deactivateSlushFlavours();
    deactivateButtonsAndImages();
    setCandyBoostPanel();
}

void CustomizeCandyController::saveCandyVariation() {
    // The scene must hold the new variation first, since applyStoredVariation takes both boost and
    // look from there.
    gameSceneManager->saveCandyVariation(toppings, baseLayer);
    scripts<CandySpriteResolver>()->applyStoredVariation();
    scripts<SaveLoadManager>()->Save(false, false);
    Preferences::deleteKey("CustomizingCandy");
    // Neither button can be used in the 2.5 seconds before the reload, so no second save or
    // discard starts from them meanwhile.
    child<Button>("SaveButton")->setInteractable(false);
    child<Button>("DiscardButton")->setInteractable(false);

    const Vec2 candy = child("CandyImage")->worldPosition();
    object().instantiate(confettiBurst("Burst", 520).at(candy.x, candy.y));
    after(celebrationSeconds, [this] { reloadScene(); });
}

/// Floors, train and harbour work out their figures when the scene starts, so the new boost needs a fresh one.
void CustomizeCandyController::reloadScene() {
    const std::string owedCandyKey = "UpdateQuestIn" + sceneId;
    // Only a key that already exists is set to "false"; a missing one stays missing.
    if (Preferences::hasKey(owedCandyKey)) Preferences::setString(owedCandyKey, "false");
    sceneChangeManager->UnloadAllAdditiveScenesBeforeLoadingScene("Scene_" + sceneId);
}

void CustomizeCandyController::resetMaterial() {
    gameSceneManager->saveCandyVariation(cloneToppings, cloneBaseLayer);
    // Reads the variation from the scene, so it has to come after the clones are written back.
    rebuildStoredBoost();
}

void CustomizeCandyController::discardAndClose() {
    resetMaterial();
    sceneChangeManager->UnloadSceneWithName(object().scene().name());
}

void CustomizeCandyController::rebuildStoredBoost() const {
    // The handle is empty until onStart has run, and onDestroy calls this too.
    if (gameSceneManager) setCandyBoost(sceneId, gameSceneManager->getBaseLayer(), gameSceneManager->getToppings());
}

void CustomizeCandyController::openInformationPanel() {
    child("MainPanel")->hide();
    child("InformationPanel")->show();
    child("InfoTutArrow")->hide();
    // From now on onFrame keeps the hand hidden, because it looks for this key.
    Preferences::setInt("CustomizeCandyInfoPanel", 1);
}

void CustomizeCandyController::closeInformationPanel() {
    child("MainPanel")->show();
    child("InformationPanel")->hide();
}

void CustomizeCandyController::openSlushPanel(int nr) {
    // Goes through both rows and shows the flavours at one column, hiding the rest: nr 1 shows the
    // second item of each row.
    for (const CandyMenu::Row& row : CandyMenu::rowsOf(sceneId))
        for (int column = 0; column < std::ssize(row.items); ++column)
            child("SlushPanel")->child(CandyVariation::nameOf(row.items[column].topping))->setActive(column == nr);
    child("SlushPanel")->show();
    // The hand at "i" would stand dimmed behind the flavour's panel; it is back when that closes.
    child("InfoTutArrow")->hide();
}

void CustomizeCandyController::closeSlushPanel() {
    child("SlushPanel")->hide();
    child("InfoTutArrow")->setActive(!Preferences::hasKey("CustomizeCandyInfoPanel"));
}

} // namespace quorrin
