/*
 * Converts file types to names and back through one table indexed by the enumerator's value, and
 * derives the save file names from it.
 */
#include "core/save/file_type.hpp"

#include "core/logging/orvel_logger.hpp"

#include <algorithm>

namespace quorrin {
namespace {

// In the order of the enumeration.
// clang-format off
constexpr std::string_view names[] = {
    "Undefined", "Game", "OutfitsAndRessources", "TutorialSettings", "EventData", "City", "SuperCandyMachine",
    "ChocContinent", "IcecreamContinent", "ShopItems", "PlayerSession", "Skilltree", "QuestCounter",
    "A1", "A2", "B1", "B2", "C1", "C2", "D1", "D2", "E1", "E2", "F1", "F2"};
// clang-format on
static_assert(std::size(names) == static_cast<std::size_t>(FileType::F2) + 1);

} // namespace

std::string nameOf(FileType type) {
    const auto index = static_cast<std::size_t>(type);
    // A value outside the table gives its number as text; a negative one becomes a huge index and
    // is caught too.
    return index < std::size(names) ? std::string(names[index]) : std::to_string(static_cast<int>(type));
}

FileType fileTypeNamed(std::string_view name) {
    const auto found = std::ranges::find(names, name);
    return found == std::end(names) ? FileType::Undefined : static_cast<FileType>(found - names);
}

std::string fileNameOf(FileType type) {
    if (type == FileType::Undefined) {
        OrvelLogger::Error("Cannot retrieve path from FileType.Undefined");
        return {};
    }
    // The one type whose file is not called after its enumerator.
    const std::string base = type == FileType::ChocContinent ? "Continents" : nameOf(type);
    // Goes by the order of the enumeration: a type added after A1 gets the prefix of a production
    // scene.
    return (type >= FileType::A1 ? "Scene_" : "") + base + "_save.json";
}

} // namespace quorrin
