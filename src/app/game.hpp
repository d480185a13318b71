#pragma once

#include <cstdint>
#include <string>

namespace quorrin {

/// The picture of the window's icon, and of the desktop's.
inline constexpr const char* gameIconSprite = "start/title/icon";

struct GameOptions {
    std::string dataFolder;
    std::string settingsFile;
    std::uint64_t seed = 0;
    /// A settings file that the player named must be there; the usual one may be missing.
    bool isSettingsFileNamed = false;
};

/// Gives a new Engine the desktop's services and the game's scenes; the caller adds a Device and an Audio.
/// Throws with a message for the player if the assets, the settings or the data folder are not usable.
void setUpGame(const GameOptions& options);

/// Loads the first scene.
void startGame();

} // namespace quorrin
