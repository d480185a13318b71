/*
 * Shows how many chests of each kind are left and opens them. One index, from 0 to 3, ties
 * together the table of kinds, the shelves on the panel and the counters of ChestManager. A tap
 * ends in open, which draws the cards chest by chest, counts and saves each, and then hands all
 * cards to "CardScene" to be revealed together. The rewards are thus already settled before the
 * reveal begins.
 */
#include "customisation/chests/chest_inventory_controller.hpp"

#include "core/dialogs/message_scene_controller.hpp"
#include "core/save/save_load_manager.hpp"
#include "core/scripts.hpp"
#include "core/state/balance_figure.hpp"
#include "core/switching/scene_change_manager.hpp"
#include "core/texts/script_texts.hpp"
#include "core/timing/double_click_suppressor.hpp"
#include "customisation/cards/ressource_manager.hpp"
#include "customisation/chests/chest_manager.hpp"
#include "platform/storage/preferences.hpp"
#include "platform/widgets/button.hpp"
#include "platform/widgets/label.hpp"
#include "ui/availability.hpp"

namespace quorrin {

using Rarity = Ressource::RarityType;

// The position is the index that the Open methods pass and that addOpenedChestAtIndex expects, so
// rows cannot be reordered alone.
const std::array<ChestInventoryController::Kind, 4> ChestInventoryController::kinds{{
    {Rarity::Common, &ChestManager::commonchests, &ChestInventoryController::OpenCommonChest,
     &ChestInventoryController::openMultipleCommonChests},
    {Rarity::Rare, &ChestManager::rarechests, &ChestInventoryController::OpenRareChest,
     &ChestInventoryController::openMultipleRareChests},
    {Rarity::Epic, &ChestManager::epicchests, &ChestInventoryController::OpenEpicChest,
     &ChestInventoryController::openMultipleEpicChests},
    {Rarity::Legendary, &ChestManager::legendarychests, &ChestInventoryController::OpenLegendaryChest,
     &ChestInventoryController::openMultipleLegendaryChests},
}};

Handle<Button> ChestInventoryController::getExitButton() {
    return child<Button>("Panel/ExitButton");
}

void ChestInventoryController::onStart() {
    for (const Kind& kind : kinds) {
        const std::string name = nameOf(kind.rarity);
        shelves.push_back(
            {child<Button>(name + "Button"), child<Button>("Multiple" + name + "Button"), child<Label>(name + "Text")});
        // The callbacks below keep the index, not a reference to the shelf, because shelves may
        // move its elements as it grows.
        const int index = static_cast<int>(shelves.size()) - 1;
        // Grey with none left, and a tap says so.
        for (const Handle<Button>& button : {shelves.back().openOne, shelves.back().openAll})
            greyUnless(button->object(), [this, index] { return countOf(index) > 0; });
        showBalance(
            shelves.back().left->object(), [this, index] { return IdleNumber(countOf(index)); },
            [](const IdleNumber& count) { return ScriptTexts::Captioned("Left", BalanceFigure::whole(count)); });
    }
}

// Refers to the manager's own counter through the member pointer, so decrementing the result
// changes the real count.
int& ChestInventoryController::countOf(int kindIndex) const {
    return *scripts<ChestManager>().*kinds[kindIndex].count;
}

void ChestInventoryController::openChest(int kindIndex) {
    // Stored before any check, so it names the kind last tapped even if no chest is opened.
    Preferences::setString("ChestRarity", nameOf(kinds[kindIndex].rarity));
    if (!DoubleClickSuppressor::suppress()) open(kindIndex, 1);
}

void ChestInventoryController::openMultipleChests(int kindIndex) {
    Preferences::setString("ChestRarity", nameOf(kinds[kindIndex].rarity));
    open(kindIndex, countOf(kindIndex));
}

void ChestInventoryController::open(int kindIndex, int wanted) {
    // Taps that arrive while the cards' scene is loading must not use up further chests.
    const bool alreadyOpeningChest = Scenes::isLoading("CardScene");
    if (alreadyOpeningChest) return;
    if (countOf(kindIndex) <= 0) {
        if (!MessageSceneController::isPanelOpen())
            MessageSceneController::startMessageScene(*this, ScriptTexts::Localize("ChestsNoneLeft"));
        return;
    }

    // The first Common chest is always the wooden one, opened by itself: it holds the cards of the first outfit.
    const bool isWooden = kinds[kindIndex].rarity == Rarity::Common && Preferences::getInt("FirstChest") == 0;
    std::vector<Ressource> cards;
    const Files::Together together; // The card file once, not once for every chest.
    // With five Common chests and the wooden one still waiting, "open all" opens one and leaves
    // four for the next tap.
    for (int left = isWooden ? 1 : wanted; left > 0; --left) {
        const auto drawn =
            RessourceManager::getInstance().buyChest(isWooden ? Rarity::Wooden : kinds[kindIndex].rarity);
        cards.insert(cards.end(), drawn.begin(), drawn.end());
        // The wooden chest also runs under the Common index, so it counts for quests as a Common
        // chest and lowers that count.
        scripts<ChestManager>()->addOpenedChestAtIndex(kindIndex);
        --countOf(kindIndex);
        // After each chest, so that a kill can never give back a chest whose cards were kept.
        scripts<SaveLoadManager>()->Save(false, false);
    }
    // Set only after the chest has been opened, since this value decides whether the next Common
    // chest is wooden.
    if (isWooden) Preferences::setInt("FirstChest", 1);
    sceneChangeManager->startRoutine(
        SceneChangeManager::LoadSceneAndStartDialog<std::vector<Ressource>>("CardScene", cards));
}

} // namespace quorrin
