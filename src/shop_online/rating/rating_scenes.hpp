#pragma once

#include "platform/scene/layout.hpp"

namespace quorrin {

/// Asks the player to rate the game.
Layout rateGameScene();
/// The trees that the player's deeds have planted.
Layout forestScene();
/// Invites the player to the survey.
Layout feedbackScene();

} // namespace quorrin
