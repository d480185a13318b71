#pragma once

#include "customisation/outfits/all_outfit_colors.hpp"
#include "customisation/outfits/outfit.hpp"
#include "platform/scene/component.hpp"
#include "production_management/machine/scm_elements_for_outfits.hpp"

#include <map>

namespace quorrin {

/// The scene's catalogue of outfits, read from the save file when the scene is created; the equipped outfit of each
/// kind of element; and the boosts that their colours give to production and to the super candy machine.
class OutfitManager : public Component {
public:
    using StatFactors = std::map<IdleTypeIds, double>;
    using MachineFactors = std::map<scmElementsForOutfits, double>;

    /// The very objects that are equipped and saved.
    const Outfits& getAllOutfits() const { return allOutfits; }
    /// Empty while nothing is equipped.
    static std::shared_ptr<Outfit> getActiveOutfitForIdleType(IdleType idleType);
    /// Equips the outfit and saves. The `isActive` flags are the caller's business.
    static void setActiveOutfitForIdleType(IdleType idleType, std::shared_ptr<Outfit> outfit);
    /// Forgets what was equipped and reads the outfits afresh, for when the file has been replaced.
    static void reloadFromFile();

    /// Fabric, button, primary dye and secondary dye.
    static std::vector<Ressource::Material> getRessourcesNeededForOutfitName(std::string_view outfitName,
                                                                             IdleType idleType);
    static std::string getSpriteForOutfitByNameAndIdletype(std::string_view outfitName, IdleType idleType);
    static std::string getRessourceSpriteByMaterial(Ressource::Material material);
    /// A card's frame.
    static std::string getContentSpriteByRarityType(Ressource::RarityType rarity);
    static std::string getMaterialNameByRessource(Ressource::Material material);

    /// The production factor at a level from 1; past the table it is 0, with an error in the log.
    static float getFactor4RarityAndLevel(RarityType rarityType, int level);
    /// The cards of each material that lead on from a level; level 0 is crafting.
    static int getNeededRessources4RarityAndLevel(RarityType rarityType, int level);
    /// The last level that has both a price and a factor.
    static int topLevel(RarityType rarityType);
    static bool isAtTopLevel(const Outfit& outfit) { return outfit.level >= topLevel(outfit.rarityType); }
    /// Whether the player's cards suffice to craft the outfit or, once it is crafted, to upgrade it.
    static bool canAffordNextStep(const Outfit& outfit);

    static double getColorFactor4RarityAndLevel(RarityType rarityType, std::string_view color);
    /// The stats that the outfit's primary colour boosts on this kind of element.
    static std::vector<IdleTypeIds> getIdleTypeForSelectedColor(const Outfit& outfit, IdleType idleType);
    static std::vector<IdleTypeIds>
    setIdleTypeIdsForOutfitColor(AllOutfitColors::OrderedMap<std::string_view, IdleTypeIds> idleTypeIdsForOutfitColor,
                                 std::string_view colorName, IdleType idleType);
    void setColorBoostsAfterOutfitChange(IdleType currentlyChosenIdleType, const Outfit& chosenOutfit);
    const StatFactors& getBoostedIdleTypeIdsForIdleType(IdleType idleType) const;
    const MachineFactors& getBoostedSCMElements() const { return allBoostedSCMELements; }

protected:
    void onCreate() override { startCatalogue(); }

private:
    void startCatalogue();
    void activateColorBoostsAtGameStart();
    void setIdleTypeIdFactorsForIdleType(IdleType idleType, const Outfit& outfitSelected);
    void setBoostedSCMElements(IdleType idleType, const Outfit& outfit);
    /// Emptied.
    MachineFactors& getCorrectDictionaryForIdleType(IdleType idleType);
    void addBoostedElementsOfIdleType(const MachineFactors& dicToAdd);
    void addAllBoostedElementsToAccessableDic();

    Outfits allOutfits;
    StatFactors idleTypeFactorsForProduction, idleTypeFactorsForTrain, idleTypeFactorsForShip;
    /// At most one part of the machine each.
    MachineFactors boostedSCMElementsByProductionOutfit, boostedSCMElementsByTrainOutfit,
        boostedSCMElementsByShipOutfit;
    /// The three above in one, with the factors of a part that two of them boost multiplied.
    MachineFactors allBoostedSCMELements;
};

} // namespace quorrin
