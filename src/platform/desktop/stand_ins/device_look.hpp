#pragma once

#include "platform/graphics/painter.hpp"

/// The night-blue look of what the device shows, so that nobody takes it for a part of the game.
namespace quorrin::deviceLook {

inline constexpr Color night = rgb(0x1d1740);
inline constexpr Color dusk = rgb(0x3d2f7d);
inline constexpr Color white = rgb(0xffffff);

inline constexpr TextStyle title{60, white};
inline constexpr TextStyle plain{42, white};
inline constexpr TextStyle hint{36, rgb(0xcfc5f7)};

inline constexpr BoxStyle chip{rgb(0xffffff, .14f), rgb(0xffffff, .14f), 50};

} // namespace quorrin::deviceLook
