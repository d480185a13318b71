/*
 * Gives the layouts of Zezo's two offer dialogs, production and city.
 */
#pragma once

#include "platform/scene/layout.hpp"

namespace quorrin {

Layout zezoBonusScene();
Layout zezoBonusCityScene();

} // namespace quorrin
