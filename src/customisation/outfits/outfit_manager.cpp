/*
 * Keeps the player's outfits, remembers which one each kind of worker wears, and turns the colours
 * of the worn ones into production and machine boosts. At the start the saved list is completed
 * from the catalogue, the worn outfits are put in their places, and the boosts are computed from
 * those places. Primary colours fill one map of stat factors per kind; secondary colours fill one
 * map of machine factors per kind, and these are multiplied into a combined map. Putting on an
 * outfit stores and saves it but leaves the boosts alone, so setColorBoostsAfterOutfitChange() has
 * to be called as well. Lookups of unknown names or levels fall back to a default value, in
 * several cases with a logged error.
 */
#include "customisation/outfits/outfit_manager.hpp"

#include "core/logging/orvel_logger.hpp"
#include "core/scripts.hpp"
#include "core/texts/script_texts.hpp"
#include "customisation/cards/outfit_and_ressource_save_data.hpp"
#include "customisation/cards/ressource_manager.hpp"
#include "customisation/outfits/outfit_catalogue.hpp"
#include "customisation/outfits/outfit_tutorial_state.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <array>

namespace quorrin {
namespace {

using Material = Ressource::Material;

// The position here is the index into the places of the worn outfits. Floor must stay first,
// because an unknown kind is given place 0.
constexpr IdleType kinds[] = {IdleType::Floor, IdleType::Car, IdleType::Base};

bool isKind(IdleType idleType) {
    return std::ranges::count(kinds, idleType) > 0;
}

/// Anything unknown shares the floors' place.
std::size_t placeOf(IdleType idleType) {
    return isKind(idleType) ? std::ranges::find(kinds, idleType) - kinds : 0;
}

// Shares ownership with the manager's list; null means that the kind wears nothing. It belongs to
// the run state and not to a manager, so reloadFromFile() has to empty it separately.
struct EquippedOutfits {
    std::array<std::shared_ptr<Outfit>, std::size(kinds)> byKind;
};

std::shared_ptr<Outfit>& equipped(IdleType idleType) {
    return runState<EquippedOutfits>().byKind[placeOf(idleType)];
}

/// A file that has two outfits of one kind worn keeps the later one. The earlier loses its flag, or it would come back
/// at the next start once the player had chosen a third.
void setActiveOutfits(const Outfits& outfits) {
    // Tracks what this pass has met, since equipped() may still hold an outfit from before. Kinds
    // without a worn outfit in the list keep their place as it was.
    std::map<IdleType, std::shared_ptr<Outfit>> worn;
    for (const auto& outfit : outfits) {
        if (!outfit->isActive) continue;
        auto& earlier = worn[outfit->oufitForType];
        if (earlier) earlier->isActive = false;
        equipped(outfit->oufitForType) = earlier = outfit;
    }
}

/// Whoever has dressed the floor workers has nothing left to learn.
void loadingTutorialStage(int savedStage) {
    OutfitTutorialState::setOutfitTutorialStage(equipped(IdleType::Floor) ? OutfitTutorialState::done : savedStage);
}

/// Names count only within their kind, and an unknown kind counts as the harbour.
const OutfitCatalogue::Entry* entryOf(std::string_view outfitName, IdleType idleType) {
    // A name of another kind counts as not found: "Miner" asked for with Car gives null, as it
    // belongs to the floors.
    const OutfitCatalogue::Entry* entry = OutfitCatalogue::find(outfitName);
    return entry && entry->kind == (isKind(idleType) ? idleType : IdleType::Base) ? entry : nullptr;
}

const OutfitCatalogue::Entry* firstOf(IdleType idleType) {
    // front() needs a list that is not empty, so each of the three kinds must keep at least one
    // outfit in the catalogue.
    return OutfitCatalogue::ofKind(isKind(idleType) ? idleType : IdleType::Base).front();
}

bool isKnown(Material material) {
    // A material is known if the record that comes back for it carries the same material.
    return Ressource::of(material).material == material;
}

void reportUnhandledLevel(std::string_view operation, RarityType rarityType, int level) {
    OrvelLogger::Error(fmt::format("{}({}, {} not handled", operation, nameOf(rarityType), level));
}

} // namespace

void OutfitManager::startCatalogue() {
    const auto saved = OutfitAndRessourceSaveData::load();
    allOutfits = OutfitCatalogue::completed(saved ? saved->savedOutfitData : Outfits{});
    if (saved) {
        // Has to precede the tutorial stage, which depends on whether the floor workers already
        // wear something.
        setActiveOutfits(allOutfits);
        loadingTutorialStage(saved->outfitTutorialCounter);
    }
    // Runs without a save too, since it also clears the boosts of an earlier start.
    activateColorBoostsAtGameStart();
}

void OutfitManager::reloadFromFile() {
    // Both resets come before the restart, because startCatalogue() touches neither the worn
    // outfits nor the stage when there is no save.
    runState<EquippedOutfits>() = {};
    OutfitTutorialState::setOutfitTutorialStage(OutfitTutorialState::explainTailoring);
    if (const auto manager = scripts<OutfitManager>()) manager->startCatalogue();
}

std::shared_ptr<Outfit> OutfitManager::getActiveOutfitForIdleType(IdleType idleType) {
    return equipped(idleType);
}

// Leaves the isActive flags alone, yet these decide at the next start what is worn, so the caller
// has to keep them in step. A null outfit empties the place.
void OutfitManager::setActiveOutfitForIdleType(IdleType idleType, std::shared_ptr<Outfit> outfit) {
    if (!isKind(idleType)) OrvelLogger::Error("Wrong idleType in setActiveOutfitForIdleType()!");
    equipped(idleType) = std::move(outfit);
    RessourceManager::getInstance().SaveRessourceAndOutfitList();
}

std::vector<Material> OutfitManager::getRessourcesNeededForOutfitName(std::string_view outfitName, IdleType idleType) {
    const OutfitCatalogue::Entry* entry = entryOf(outfitName, idleType);
    if (!entry) {
        // Without a match, the harbour and unknown kinds get a fixed set of materials, while
        // floors and train get those of their first outfit.
        if (idleType != IdleType::Floor && idleType != IdleType::Car)
            return {Material::BeetrootPowder, Material::SpinachLeaves, Material::Hemp, Material::BronzeButton};
        if (idleType == IdleType::Car) OrvelLogger::Error("Outfit wasn't found in List!!!");
        entry = firstOf(idleType);
    }
    return {entry->materials.begin(), entry->materials.end()};
}

std::string OutfitManager::getSpriteForOutfitByNameAndIdletype(std::string_view outfitName, IdleType idleType) {
    const OutfitCatalogue::Entry* entry = entryOf(outfitName, idleType);
    // The fallback keeps the picture within the kind: "Miner" asked for with Car shows the
    // StationWorker.
    return fmt::format("figures/outfits/{}", (entry ? entry : firstOf(idleType))->name);
}

std::string OutfitManager::getRessourceSpriteByMaterial(Material material) {
    if (!isKnown(material)) OrvelLogger::Error("No Image found for Ressource!");
    return "collectibles/materials/" + nameOf(isKnown(material) ? material : Material::Cashmere);
}

std::string OutfitManager::getContentSpriteByRarityType(Ressource::RarityType rarity) {
    // The comparison relies on the enum listing the rarities from Rare to Legendary without a gap.
    // Anything outside that range gets the Common frame.
    const bool hasOwnFrame = rarity >= Ressource::RarityType::Rare && rarity <= Ressource::RarityType::Legendary;
    return "collectibles/cards/" + nameOf(hasOwnFrame ? rarity : Ressource::RarityType::Common);
}

std::string OutfitManager::getMaterialNameByRessource(Material material) {
    return isKnown(material) ? ScriptTexts::Localize(nameOf(material)) : "";
}

float OutfitManager::getFactor4RarityAndLevel(RarityType rarityType, int level) {
    const auto factors = OutfitCatalogue::levelFactors(rarityType);
    // Levels count from 1 and entries from 0, so Rare at level 3 reads entry 2 and gives 2.6.
    // Level 0, an outfit not yet crafted, is an error here but valid for the costs.
    if (level >= 1 && level <= std::ssize(factors)) return factors[level - 1];
    reportUnhandledLevel("getFactor4RarityAndLevel", rarityType, level);
    return 0;
}

int OutfitManager::getNeededRessources4RarityAndLevel(RarityType rarityType, int level) {
    const auto costs = OutfitCatalogue::cardCosts(rarityType);
    // The level is the one already reached: for Common, 0 gives 1 card for crafting and 4 gives 18
    // cards for the step to level 5. The bound is the table's own, not the top level.
    if (level >= 0 && level < std::ssize(costs)) return costs[level];
    reportUnhandledLevel("getNeededCards4RarityAndLevel", rarityType, level);
    return 0;
}

int OutfitManager::topLevel(RarityType rarityType) {
    return OutfitCatalogue::topLevel(rarityType);
}

bool OutfitManager::canAffordNextStep(const Outfit& outfit) {
    // Has to come before the price. A Common outfit at 15 would otherwise find a price of 2500 for
    // a level that does not exist, and an Epic one at 16 would run off its table and get a price
    // of 0.
    if (isAtTopLevel(outfit)) return false;
    return RessourceManager::getInstance().hasEnough(
        getRessourcesNeededForOutfitName(outfit.outfitName, outfit.oufitForType),
        getNeededRessources4RarityAndLevel(outfit.rarityType, outfit.isUnlocked ? outfit.level : 0));
}

double OutfitManager::getColorFactor4RarityAndLevel(RarityType rarityType, std::string_view color) {
    const double* factor =
        AllOutfitColors::valueOf(AllOutfitColors::getFactorsForPrimaryColorsByRarity(rarityType), color);
    // A missing name and a factor of 0 are treated alike: the error is logged and 1 is returned,
    // which changes nothing when multiplied.
    if (factor && *factor != 0) return *factor;
    OrvelLogger::Error("getColorFactor4Rarity(" + nameOf(rarityType) + " not handled");
    return 1;
}

// An empty result means that no stat is boosted, either because no colour is chosen or because the
// rarity does not have it.
std::vector<IdleTypeIds> OutfitManager::getIdleTypeForSelectedColor(const Outfit& outfit, IdleType idleType) {
    const std::string& color = outfit.primaryActiveColorPaletteName;
    if (color == Outfit::noColor) return {};
    return setIdleTypeIdsForOutfitColor(AllOutfitColors::getIdleTypeForColorsByRarity(outfit.rarityType), color,
                                        idleType);
}

std::vector<IdleTypeIds> OutfitManager::setIdleTypeIdsForOutfitColor(
    AllOutfitColors::OrderedMap<std::string_view, IdleTypeIds> idleTypeIdsForOutfitColor, std::string_view colorName,
    IdleType idleType) {
    using enum IdleTypeIds;
    const IdleTypeIds* statOfColor = AllOutfitColors::valueOf(idleTypeIdsForOutfitColor, colorName);
    if (!statOfColor) return {};
    // The speed stat depends on the kind: a LOAD_SPEED colour on a floor outfit boosts EARN_TIME
    // instead, and a CAPACITY colour there boosts EARN_TIME and CAPACITY.
    const IdleTypeIds workSpeed = idleType == IdleType::Floor ? EARN_TIME : LOAD_SPEED;
    switch (*statOfColor) {
    case LOAD_SPEED: return {workSpeed};
    case CAPACITY: return {workSpeed, CAPACITY};
    // Stands for a group of four stats and is not itself among them.
    case AMOUNT_MONEY_MOVERS: return {workSpeed, LEVEL_UP_COST, CAPACITY, MOVE_TIME};
    default: return {*statOfColor};
    }
}

void OutfitManager::setIdleTypeIdFactorsForIdleType(IdleType idleType, const Outfit& outfitSelected) {
    // Filled afresh and then moved over the old map, so stats of the previous colour do not
    // linger. With no colour chosen the kind ends up with an empty map. All stats of a colour
    // share its one factor.
    StatFactors factors;
    for (IdleTypeIds stat : getIdleTypeForSelectedColor(outfitSelected, idleType))
        factors[stat] =
            getColorFactor4RarityAndLevel(outfitSelected.rarityType, outfitSelected.primaryActiveColorPaletteName);
    switch (idleType) {
    case IdleType::Base: idleTypeFactorsForShip = std::move(factors); return;
    case IdleType::Car: idleTypeFactorsForTrain = std::move(factors); return;
    case IdleType::Floor: idleTypeFactorsForProduction = std::move(factors); return;
    }
}

// More than a lookup: the map is emptied before it is returned, so calling this merely to read
// would lose the kind's boosts.
OutfitManager::MachineFactors& OutfitManager::getCorrectDictionaryForIdleType(IdleType idleType) {
    MachineFactors& factors = [&]() -> MachineFactors& {
        switch (idleType) {
        case IdleType::Base: return boostedSCMElementsByShipOutfit;
        case IdleType::Car: return boostedSCMElementsByTrainOutfit;
        case IdleType::Floor: return boostedSCMElementsByProductionOutfit;
        }
        OrvelLogger::Error("Didnt find correct dictionary for idle type = " + std::string(toString(idleType)));
        return boostedSCMElementsByProductionOutfit;
    }();
    factors.clear();
    return factors;
}

void OutfitManager::setBoostedSCMElements(IdleType idleType, const Outfit& outfit) {
    // Must stay ahead of the return below, as fetching the map is what removes the old boost when
    // the outfit goes back to its default colour.
    MachineFactors& factors = getCorrectDictionaryForIdleType(idleType);
    if (outfit.secondaryDefaultColorActive) return;
    const double* factor =
        AllOutfitColors::valueOf(AllOutfitColors::getFactorsForSecondaryColorsByRarity(outfit.rarityType),
                                 outfit.secondaryActiveColorPaletteName);
    // The element is looked up once the name has been found among the factors, because that lookup
    // requires a name from the rarity's palette.
    if (factor) factors[AllOutfitColors::getSCMElementForSecondaryOutfitColor(outfit)] = *factor;
}

void OutfitManager::addBoostedElementsOfIdleType(const MachineFactors& dicToAdd) {
    // An element not yet present starts at 1 and is then multiplied, so two outfits that boost it
    // by 1.5 and 2 give 3 together.
    for (const auto& [element, factor] : dicToAdd)
        allBoostedSCMELements.try_emplace(element, 1).first->second *= factor;
}

void OutfitManager::addAllBoostedElementsToAccessableDic() {
    // Without this the factors would be multiplied onto the last result, and a boost of 2 would
    // become 4 at the next change.
    allBoostedSCMELements.clear();
    for (const MachineFactors* factors :
         {&boostedSCMElementsByProductionOutfit, &boostedSCMElementsByTrainOutfit, &boostedSCMElementsByShipOutfit})
        addBoostedElementsOfIdleType(*factors);
}

void OutfitManager::activateColorBoostsAtGameStart() {
    for (StatFactors* factors : {&idleTypeFactorsForProduction, &idleTypeFactorsForTrain, &idleTypeFactorsForShip})
        factors->clear();
    // Called for its side effect of emptying the map, so that kinds wearing nothing keep no boost
    // either.
    for (IdleType kind : kinds)
        getCorrectDictionaryForIdleType(kind);
    for (IdleType kind : kinds)
        if (const auto outfit = equipped(kind)) {
            setIdleTypeIdFactorsForIdleType(kind, *outfit);
            setBoostedSCMElements(kind, *outfit);
        }
    // Comes last, since it combines the three maps filled above.
    addAllBoostedElementsToAccessableDic();
}

// Recomputes the maps of this kind from the outfit passed in, not from the one stored as worn, so
// the two should be the same. The other kinds keep their factors and enter the combined map
// unchanged.
void OutfitManager::setColorBoostsAfterOutfitChange(IdleType currentlyChosenIdleType, const Outfit& chosenOutfit) {
    setIdleTypeIdFactorsForIdleType(currentlyChosenIdleType, chosenOutfit);
    setBoostedSCMElements(currentlyChosenIdleType, chosenOutfit);
    addAllBoostedElementsToAccessableDic();
}

// The reference is to the live map, whose contents are replaced at the next outfit change; copy it
// to keep the values.
const OutfitManager::StatFactors& OutfitManager::getBoostedIdleTypeIdsForIdleType(IdleType idleType) const {
    switch (idleType) {
    case IdleType::Base: return idleTypeFactorsForShip;
    case IdleType::Car: return idleTypeFactorsForTrain;
    case IdleType::Floor: return idleTypeFactorsForProduction;
    }
    OrvelLogger::Error("Didnt found idleType " + std::string(toString(idleType)) +
                       " in getBoostedIdleTypeIdsForIdleType");
    return idleTypeFactorsForProduction;
}

} // namespace quorrin
