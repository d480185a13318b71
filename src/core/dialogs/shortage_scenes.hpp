/*
 * Declares the layouts of the dialogs that say what the player is short of.
 */
#pragma once

#include "platform/scene/layout.hpp"

namespace quorrin {

Layout notEnoughCashScene();
Layout notEnoughDiamondsScene();
Layout notEnoughRodiveScene();
Layout notEnoughSuperCandiesScene();
Layout notEnoughInhabitantSpacesScene();
Layout missingRequirementScene();

} // namespace quorrin
