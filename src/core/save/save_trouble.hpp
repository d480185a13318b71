#pragma once

#include "platform/storage/files.hpp"

#include <string>

namespace quorrin {

/// The notice shown as soon as a save fails, in the player's language: what went wrong and what to do about it.
std::string saveTroubleNotice(Files::Trouble trouble);

/// What the quit dialog says while the game is not saved; `triedAgain` after a second try that failed as well.
std::string unsavedQuitText(Files::Trouble trouble, bool triedAgain);

} // namespace quorrin
