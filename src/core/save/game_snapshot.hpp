#pragma once

#include "core/save/game_save_data.hpp"

namespace quorrin {

// Between the game file's record and the managers that own its values.

/// The version in a new game's file and in every scene file; a played game's file carries the app's.
inline constexpr auto currentSaveVersion = "1.0";

/// `diamonds` of 0 or less gives the usual first few.
GameSaveData newGameData(int diamonds);
GameSaveData captureGame();
/// What every scene needs, the start screen included: where the player is and has been, and the boosts.
void restoreOverview(const GameSaveData& game);
/// The rest: balances, tutorials, chests and so on.
void restoreProgress(const GameSaveData& game);

} // namespace quorrin
