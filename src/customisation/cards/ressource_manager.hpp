#pragma once

#include "customisation/cards/ressource.hpp"
#include "customisation/forge/forge_state.hpp"

#include <map>
#include <vector>

namespace quorrin {

/// The player's material cards, and the keeper of the file that they share with the outfits and the forge.
/// There is one for the whole run; it reads the file when it is first asked for.
class RessourceManager {
public:
    using Material = Ressource::Material;
    using MaterialType = Ressource::MaterialType;
    using RarityType = Ressource::RarityType;
    using Cards = std::vector<Ressource>;

    struct Stack {
        Ressource card;
        int amount = 0;
    };
    /// Always all 20 kinds, in catalogue order.
    using Inventory = std::vector<Stack>;

    RessourceManager();
    static RessourceManager& getInstance();

    const Inventory& getRessourceList() const { return ressourceList; }
    int getNumberOfSameCards(const Ressource& card) const { return amountOf(card.material); }
    int amountOf(Material material) const;
    bool hasEnough(const std::vector<Material>& materials, int amountOfEach) const;
    /// Takes so many cards of each material, or none at all if one is short. It does not save.
    bool spend(const std::vector<Material>& materials, int amountOfEach);

    static Cards getBasicCardList();
    static Cards getRessourceList4MaterialType(MaterialType type);
    static std::map<MaterialType, RarityType> getRarityOfRessource(const std::vector<Material>& materials);
    /// An unknown id gives Cashmere.
    static Material getRessourceMaterial(int cardId);

    /// Draws the cards of one chest, adds them and saves.
    Cards buyChest(RarityType chestRarityType);
    /// Draws one card of a rarity from Common to Legendary and adds it. It does not save.
    Ressource BuyChestCard(RarityType cardRarityType);
    /// What `BuyChestCard` drew last.
    const Ressource& forgedCard() const { return lastDrawn; }

    ForgeState& forge() { return forgeState; }

    void SaveRessourceAndOutfitList();
    /// After a restore from the server: takes cards, forge and outfits afresh from the file.
    void Reload();

private:
    /// False if there is no file.
    bool LoadRessources();
    int& amountIn(Material material);

    Inventory ressourceList;
    Ressource lastDrawn;
    ForgeState forgeState;
};

} // namespace quorrin
