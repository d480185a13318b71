/*
 * Keeps a list of worker rigs for each idle type and finds the sprites for an outfit's name. A
 * look is chosen by its position in the catalogue's list for a type, so a name of one type can
 * dress workers of another.
 */
#include "customisation/figures/worker_sprite_manager.hpp"

#include "core/logging/orvel_logger.hpp"
#include "customisation/outfits/outfit_catalogue.hpp"

namespace quorrin {
namespace {

constexpr std::string_view outfitsWithAccessoire[] = {"CaveExplorer", "TrainDriver", "CaptainGlassEye", "Reindeer"};

} // namespace

void WorkerSpriteManager::enrol(IdleType idleType, const Rig& rig) {
    // Handles whose rig is gone are dropped here, on the next enrolment for the type; until then
    // readers of the list must check them.
    std::erase_if(rigs[idleType], [](const auto& enrolled) { return !enrolled; });
    rigs[idleType].push_back(rig);
}

VovuvOutfit WorkerSpriteManager::GetVovuvOutfitForIdleTypeAndName(IdleType idleType, std::string_view outfitName) {
    auto looks = OutfitCatalogue::ofKind(idleType);
    if (looks.empty()) {
        OrvelLogger::Error(std::string("Didnt found list for idleType = ") + toString(idleType));
        looks = OutfitCatalogue::ofKind(IdleType::Floor);
    }
    // A name at index 2 among its own kind gives the look at index 2 of the list for `idleType`.
    return VovuvOutfit(looks[getIndexForOutfitName(outfitName)]->name);
}

int WorkerSpriteManager::getIndexForOutfitName(std::string_view outfitName) {
    const OutfitCatalogue::Entry* entry = OutfitCatalogue::find(outfitName);
    if (!entry) {
        OrvelLogger::Error("No outfit for name = " + std::string(outfitName));
        return 0;
    }
    const auto looks = OutfitCatalogue::ofKind(entry->kind);
    return static_cast<int>(std::ranges::find(looks, entry) - looks.begin());
}

bool WorkerSpriteManager::hasAccessoire(std::string_view outfitName) {
    return std::ranges::count(outfitsWithAccessoire, outfitName) > 0;
}

VovuvAccessoire WorkerSpriteManager::getAccessoireForOutfitByName(std::string_view outfitName) {
    // An outfit without an extra gets the sprites of the first one listed, so ask hasAccessoire
    // first.
    return VovuvAccessoire(hasAccessoire(outfitName) ? outfitName : outfitsWithAccessoire[0]);
}

} // namespace quorrin
