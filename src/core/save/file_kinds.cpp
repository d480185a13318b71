/*
 * Ties each file type that the server keeps to the record type it is read as, so that code holding
 * only a FileType can use the typed functions of Files. Both public readers first check that the
 * server keeps the type, then let withRecordOf choose the record.
 */
#include "core/save/file_kinds.hpp"

#include "city/state/city_data.hpp"
#include "core/save/game_save_data.hpp"
#include "core/save/save_data.hpp"
#include "core/save/save_upload.hpp"
#include "customisation/cards/outfit_and_ressource_save_data.hpp"
#include "platform/storage/files.hpp"
#include "production_management/ledger/production_continent_data.hpp"
#include "production_management/machine/scm_element_manager.hpp"
#include "progression/skills/skilltree_save_data.hpp"
#include "quests/save/quest_counters_save.hpp"

#include <algorithm>
#include <type_traits>

namespace quorrin {
namespace {

/// Calls `use` with the record that the game reads from a file of this type, one that the server keeps.
template <class Use>
auto withRecordOf(FileType type, Use use) {
    // The record is passed as a type_identity, so none is constructed just to choose a type. All
    // branches must return the same type, because the return type is deduced.
    switch (type) {
    case FileType::Game: return use(std::type_identity<GameSaveData>());
    case FileType::OutfitsAndRessources: return use(std::type_identity<OutfitAndRessourceSaveData>());
    case FileType::City: return use(std::type_identity<CityData>());
    case FileType::SuperCandyMachine: return use(std::type_identity<SCMElementManager::SCMData>());
    case FileType::ChocContinent:
    case FileType::IcecreamContinent: return use(std::type_identity<ProductionContinentData>());
    case FileType::Skilltree: return use(std::type_identity<SkilltreeSaveData>());
    case FileType::QuestCounter: return use(std::type_identity<QuestCountersSave>());
    // Any type without a case lands here, so callers rule out those that the server does not keep.
    // A new server-kept type with a record of its own needs a case above.
    default: return use(std::type_identity<SaveData>()); // A production scene's.
    }
}

} // namespace

bool isKeptInTheCloud(FileType type) {
    return std::ranges::find(filesTypesToSaveToServer, type) != std::end(filesTypesToSaveToServer);
}

bool readsAsSound(FileType type, const Json& content) {
    return isKeptInTheCloud(type) &&
           withRecordOf(type, [&]<class T>(std::type_identity<T>) { return Files::holdsSound<T>(content); });
}

std::optional<std::string> textAsTaken(FileType type) {
    // An empty result can thus mean that the type is not one for the server, and no file is read
    // for it.
    if (!isKeptInTheCloud(type)) return std::nullopt;
    return withRecordOf(
        type, [&]<class T>(std::type_identity<T>) { return service<Files>().readAsTaken<T>(fileNameOf(type)); });
}

} // namespace quorrin
