/*
 * Offers the settings panel, with its language choice, as one layout.
 */
#pragma once

#include "platform/scene/layout.hpp"

namespace quorrin {

Layout settingsScene();

} // namespace quorrin
