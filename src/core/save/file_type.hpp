#pragma once

#include <string>
#include <string_view>

namespace quorrin {

/// The game's save files. Those from A1 on each belong to one production scene.
enum class FileType {
    Undefined,
    Game,
    OutfitsAndRessources,
    TutorialSettings,
    EventData,
    City,
    SuperCandyMachine,
    ChocContinent,
    IcecreamContinent,
    ShopItems,
    PlayerSession,
    Skilltree,
    QuestCounter,
    // clang-format off
    A1, A2, B1, B2, C1, C2, D1, D2, E1, E2, F1, F2
    // clang-format on
};

/// The enumerator's own name: "ChocContinent", "B2".
std::string nameOf(FileType type);
/// Undefined if no type has that name.
FileType fileTypeNamed(std::string_view name);
/// "Continents_save.json", "Scene_B2_save.json". Undefined logs an error and gives an empty name.
std::string fileNameOf(FileType type);

} // namespace quorrin
