/*
 * Declares the functions that build the layouts of the two map scenes.
 */
#pragma once

#include "platform/scene/layout.hpp"

namespace quorrin {

Layout mapScene();
Layout worldMapScene();

} // namespace quorrin
