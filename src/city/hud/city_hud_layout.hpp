#pragma once

#include "core/state/location.hpp"
#include "core/switching/panel_opener.hpp"
#include "platform/scene/layout.hpp"

namespace quorrin {

inline constexpr float cityBottomBarHeight = 330;

/// "BottomNavBar": the workers and their needs, the happiness, and the city's buttons, on the continent's colour.
Layout cityBottomBar(Location location);

/// "LowProductionWarning", hidden at first: the machine makes too little to keep everyone supplied.
Layout lowProductionWarning();

/// A face, a bar and two labels. The face follows the float "Blend" of its animator, from 0 (sad) to 1 (happy).
Layout happinessMeter(std::string name);

} // namespace quorrin
