/*
 * Groups the drawn cards into one stack per kind and reveals the stacks one by one, with
 * `revealed` as the index of the current one. startDialog must come first, since it fills the
 * stacks that the other steps read. showCards4Type shows the current stack large;
 * DeactivateCardAndAddToGrid turns over its card in the tray, moves the index on and calls
 * showCards4Type again. Once the index equals the number of stacks, endReveal clears the stage and
 * shows the exit.
 */
#include "customisation/chests/chest_panel_controller.hpp"

#include "core/scripts.hpp"
#include "core/switching/scene_change_manager.hpp"
#include "core/texts/script_texts.hpp"
#include "customisation/cards/material_card.hpp"
#include "customisation/chests/card_scene.hpp"
#include "customisation/outfits/outfit_manager.hpp"
#include "platform/animation/animator.hpp"
#include "platform/storage/preferences.hpp"
#include "ui/kit.hpp"

namespace quorrin {
namespace {

using enum Ressource::Material;

// startDialog counts only the kinds listed here, so a kind left out would never be shown, and one
// listed twice would be shown twice with its full amount.
constexpr Ressource::Material revealOrder[Ressource::kindCount] = {
    Silk,          GoldButton,      SilverButton, Cashmere,       Saffron,       IndigoPlant,  BronzeButton,
    Cotton,        Linen,           Coal,         StingingNettle, CoffeeBeans,   CarrotPowder, BeetrootPowder,
    SpinachLeaves, ElderberryJuice, Hemp,         Wool,           LeatherButton, WoodenButton};

/// By Ressource::MaterialType.
constexpr const char* typeKeys[] = {"FirstColor", "SecondColor", "Material", "ButtonType"};
// Cards 0 to 7 need no scrolling; FillCards4Type scrolls from index 8 on.
constexpr int gridCardsInView = 8;
constexpr auto chestFigure = "ChestPanel/chest_rig_raster";

void showStack(Object& card, const RessourceManager::Stack& stack) {
    showMaterialCard(card, stack.card);
    card.child<Label>("Anzahl")->setText(std::to_string(stack.amount) + "x");
    card.child<Label>("Typ")->setText(ScriptTexts::Localize(typeKeys[static_cast<int>(stack.card.materialType)]));
}

Object& addCard(Object& parent, const Layout& blank, const RessourceManager::Stack& stack) {
    Object& card = *parent.instantiate(blank.named("Ressource " + std::to_string(parent.childCount())));
    showStack(card, stack);
    return card;
}

/// A card of the tray that is still face down, or turned over.
void turn(Object& card, bool faceUp) {
    // Turning a card up only shows its parts again; their content comes from the showStack call
    // that follows in FillCards4Type.
    if (!faceUp) card.get<Image>()->setSprite("collectibles/cards/back");
    for (int part = 0; part < card.childCount(); ++part)
        card.childAt(part)->setActive(faceUp);
}

} // namespace

Handle<Button> ChestPanelController::getExitButton() {
    return child<Button>("ExitButton");
}

void ChestPanelController::startDialog(std::vector<Ressource> cards) {
    // Silk, Coal, Silk becomes {Silk, 2}, {Coal, 1}: the order comes from revealOrder, not from
    // the draw, and a kind with a count of 0 gets no stack.
    for (Ressource::Material material : revealOrder)
        if (const int amount = static_cast<int>(std::ranges::count(cards, material, &Ressource::material)))
            stacks.push_back({Ressource::of(material), amount});
    child<Animator>(chestFigure)->setInteger("level", getChestTypeByRarity());
    child(chestFigure)->show();
    child("OpenChestButton")->show();
}

// Reading uses the entry up, so call this once per chest. Any text but the three compared here
// counts as Common, 0.
int ChestPanelController::getChestTypeByRarity() {
    const std::string rarity = Preferences::getString("ChestRarity");
    Preferences::deleteKey("ChestRarity");
    return rarity == "Rare" ? 1 : rarity == "Epic" ? 2 : rarity == "Legendary" ? 3 : 0;
}

void ChestPanelController::openChest() {
    child<Animator>(chestFigure)->setBool("open_chest", true);
    child("OpenChestButton")->hide();
    child("Button")->show();
}

void ChestPanelController::skipAnimation() {
    // The exchange returns the old flag, so only the first call plays the clip and later ones do
    // nothing.
    if (!std::exchange(skipped, true)) child<Animator>(chestFigure)->play("chest_corner");
}

void ChestPanelController::showCards4Type() {
    child("SkipButton")->show();
    child("Button")->hide();
    // An inactive tray marks the first call, so the card backs are laid once.
    if (!child("CardTray")->isActive()) {
        child("CardTray")->show();
        layCardBacks();
    }
    // Comes after the tray is laid, so a chest without cards ends here on the first call, with an
    // empty tray.
    if (revealed == std::ssize(stacks)) return endReveal();

    Object& largeCards = *child("StartCards");
    // Earlier large cards are hidden, not removed, so that stack i stays child i. With `revealed`
    // at 2, child 1 is hidden and child 2 is added.
    if (revealed > 0) largeCards.childAt(revealed - 1)->hide();
    addCard(largeCards, largeRevealedCard(), stacks[revealed]);
    child<Image>("CardRays")->setSprite("collectibles/ceremony/rays@" + nameOf(stacks[revealed].card.rarity));
    child("CardRays")->show();
}

void ChestPanelController::DeactivateCardAndAddToGrid() {
    // With three stacks, the third call raises `revealed` to 3 and ends the reveal; a fourth would
    // read past the last stack without this check.
    if (revealed == std::ssize(stacks)) return;
    // Must run before the index moves on, because it turns over the card at `revealed`.
    FillCards4Type();
    ++revealed;
    showCards4Type();
}

/// The tray holds a card face down for each kind in the chest, and is as tall as their rows, two at the most.
void ChestPanelController::layCardBacks() {
    Object& grid = *child("CardScrollView/Viewport/CardInventoryGrid");
    // Card i of the grid belongs to stack i; FillCards4Type relies on that to find the card to
    // turn.
    while (grid.childCount() < std::ssize(stacks)) {
        Object& card = *grid.instantiate(gridRevealedCard().named("Ressource " + std::to_string(grid.childCount())));
        turn(card, false);
    }
    constexpr float viewMargins = 12;
    Object& tray = *child("CardTray");
    // Measured after the cards are in: a grid 300 tall gives a tray of 312, and one of 900 is held
    // at 812.
    tray.setSize({tray.size().x, std::min(trayHeight, grid.size().y + viewMargins)});
}

void ChestPanelController::FillCards4Type() {
    Object& grid = *child("CardScrollView/Viewport/CardInventoryGrid");
    Object& card = *grid.childAt(revealed);
    turn(card, true);
    showStack(card, stacks[revealed]);
    card.play(motion::popIn());
    if (revealed >= gridCardsInView) child<ScrollView>("CardScrollView")->scrollTo(card);
}

void ChestPanelController::onFrame() {
    // The three handles are looked up on the first frame and kept, which spares a search by name
    // on each later one.
    if (!cardView) {
        cardView = child<ScrollView>("CardScrollView");
        moreCardsAbove = child("MoreCardsAbove");
        moreCardsBelow = child("MoreCardsBelow");
    }
    if (!cardView->object().isActiveInHierarchy()) return;
    // A little slack, so that a view at rest on its last row shows no arrow.
    constexpr float slack = 4;
    // With a greatest offset of 100, the upper arrow shows above 4 and the lower one below 96.
    const float offset = cardView->offset().y;
    moreCardsAbove->setActive(offset > slack);
    moreCardsBelow->setActive(offset < cardView->maxOffset().y - slack);
}

void ChestPanelController::endReveal() {
    for (const char* name : {"StartCards", "CardRays", "SkipButton"})
        child(name)->hide();
    child<Animator>(chestFigure)->setBool("emptied", true);
    const Outfits& outfits = scripts<OutfitManager>()->getAllOutfits();
    // One outfit whose next step can be paid for is enough to show the hint.
    child("NewOutfitCraftable")->setActive(std::ranges::any_of(outfits, [](const auto& outfit) {
        return OutfitManager::canAffordNextStep(*outfit);
    }));
    exitButton->object().show();
}

void ChestPanelController::openTailoringScene() {
    sceneChangeManager->LoadSceneAdditive("TailoringScene");
    sceneChangeManager->UnloadSceneWithName("CardScene");
}

void ChestPanelController::OnCollectButtonClicked() {
    sceneChangeManager->ReplaceAdditiveScene("TailoringScene");
}

} // namespace quorrin
