/*
 * Keeps how many of each material card the player owns, together with the forge state, and saves
 * both along with the outfits. ressourceList has one stack for each catalogue card, in catalogue
 * order, and LoadRessources builds it, first from the constructor. Chests and spending change the
 * stacks in memory; saving gathers stacks, outfits and forge into one OutfitAndRessourceSaveData,
 * because they share a file.
 */
#include "customisation/cards/ressource_manager.hpp"

#include "core/logging/orvel_logger.hpp"
#include "core/scripts.hpp"
#include "customisation/cards/outfit_and_ressource_save_data.hpp"
#include "customisation/chests/chest_draws.hpp"
#include "customisation/outfits/outfit_catalogue.hpp"
#include "customisation/outfits/outfit_manager.hpp"
#include "customisation/outfits/outfit_tutorial_state.hpp"

#include <fmt/core.h>

namespace quorrin {
namespace {

/// A scene with no catalogue of its own must not wipe the outfits from the file.
void fillInOutfits(OutfitAndRessourceSaveData& data) {
    // A manager that exists but holds no outfits counts as none.
    if (const auto outfitManager = scripts<OutfitManager>(); outfitManager && !outfitManager->getAllOutfits().empty()) {
        data.savedOutfitData = outfitManager->getAllOutfits();
        data.outfitTutorialCounter = OutfitTutorialState::getOutfitTutStage();
    } else {
        // Read before the caller writes the file anew, so the stored outfits and tutorial step
        // carry over; if nothing can be loaded, defaults take their place.
        const auto stored = OutfitAndRessourceSaveData::load().value_or(OutfitAndRessourceSaveData{});
        data.savedOutfitData = OutfitCatalogue::completed(stored.savedOutfitData);
        data.outfitTutorialCounter = stored.outfitTutorialCounter;
    }
}

} // namespace

RessourceManager::RessourceManager() {
    if (!LoadRessources()) OrvelLogger::Info("Creating ressource list .... done");
}

RessourceManager& RessourceManager::getInstance() {
    return runState<RessourceManager>();
}

int RessourceManager::amountOf(Material material) const {
    for (const Stack& stack : ressourceList)
        if (stack.card.material == material) return stack.amount;
    return 0;
}

int& RessourceManager::amountIn(Material material) {
    // Ressource::of returns a reference into the catalogue, so the pointer difference is the
    // card's index there, and the stacks share that order: CarrotPowder gives 2.
    return ressourceList[&Ressource::of(material) - Ressource::catalogue().data()].amount;
}

bool RessourceManager::hasEnough(const std::vector<Material>& materials, int amountOfEach) const {
    return std::ranges::all_of(materials, [&](Material material) { return amountOf(material) >= amountOfEach; });
}

bool RessourceManager::spend(const std::vector<Material>& materials, int amountOfEach) {
    // The whole list is checked before the first card is taken, so a refused spend changes
    // nothing. A successful one is not saved here.
    if (!hasEnough(materials, amountOfEach)) return false;
    for (Material material : materials)
        amountIn(material) -= amountOfEach;
    return true;
}

RessourceManager::Cards RessourceManager::getBasicCardList() {
    return {Ressource::catalogue().begin(), Ressource::catalogue().end()};
}

RessourceManager::Cards RessourceManager::getRessourceList4MaterialType(MaterialType type) {
    Cards cards = getBasicCardList();
    std::erase_if(cards, [type](const Ressource& card) { return card.materialType != type; });
    return cards;
}

auto RessourceManager::getRarityOfRessource(const std::vector<Material>& materials)
    -> std::map<MaterialType, RarityType> {
    std::map<MaterialType, RarityType> rarities;
    for (Material material : materials) {
        const Ressource& card = Ressource::of(material);
        // emplace keeps the first entry for a type: Linen followed by Silk leaves RawMaterial at
        // Rare.
        rarities.emplace(card.materialType, card.rarity);
    }
    return rarities;
}

Ressource::Material RessourceManager::getRessourceMaterial(int cardId) {
    for (const Ressource& card : Ressource::catalogue())
        if (card.ressourceId == cardId) return card.material;
    // An id that is not in the catalogue yields Cashmere.
    return Material::Cashmere;
}

RessourceManager::Cards RessourceManager::buyChest(RarityType chestRarityType) {
    const Cards cards = ChestDraws::drawChest(chestRarityType);
    for (const Ressource& card : cards)
        ++amountIn(card.material);
    SaveRessourceAndOutfitList();
    return cards;
}

// Unlike buyChest, this does not save, so the card is only in memory until
// SaveRessourceAndOutfitList runs. The card also stays in lastDrawn.
Ressource RessourceManager::BuyChestCard(RarityType cardRarityType) {
    lastDrawn = ChestDraws::drawCard(cardRarityType);
    ++amountIn(lastDrawn.material);
    return lastDrawn;
}

void RessourceManager::SaveRessourceAndOutfitList() {
    OrvelLogger::Fine("Saving Ressource list");
    OutfitAndRessourceSaveData data;
    for (const Stack& stack : ressourceList)
        data.savedAmountOfRessources.push_back(stack.amount);
    fillInOutfits(data);
    data.forge = forgeState;
    data.save();
}

bool RessourceManager::LoadRessources() {
    ressourceList.clear();
    for (const Ressource& card : Ressource::catalogue())
        ressourceList.push_back({card, 0});
    forgeState = {};

    const auto data = OutfitAndRessourceSaveData::load();
    // With nothing loaded, the zero stacks and empty forge set above stand.
    if (!data) return false;
    OrvelLogger::Info("Loading ressource list .... ");
    // Relies on describe having resized the amounts to kindCount on reading, and on both lists
    // being in catalogue order.
    for (std::size_t i = 0; i < ressourceList.size(); ++i)
        ressourceList[i].amount = data->savedAmountOfRessources[i];
    // Read now, so that no save can overwrite a forge that an earlier run left working.
    forgeState = data->forge;
    OrvelLogger::Info("Loading ressource list .... done. Found ");
    return true;
}

void RessourceManager::Reload() {
    LoadRessources();
    OutfitManager::reloadFromFile();
    OrvelLogger::Error(
        fmt::format("Loading Ressources from server. RessourceList has now {} entries!", ressourceList.size()));
}

} // namespace quorrin
