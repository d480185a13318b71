/*
 * Declares two functions without parameters that each return a Layout by value.
 */
#pragma once

#include "platform/scene/layout.hpp"

namespace quorrin {

Layout foundOldUserScene();
Layout restoreScoreScene();

} // namespace quorrin
