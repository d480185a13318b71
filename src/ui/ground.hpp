#pragma once

#include "platform/graphics/painter.hpp"

/// What things stand on in a panel's illustration. The corners match those of theme::skyWell.
namespace quorrin::ground {

inline constexpr BoxStyle meadow{rgb(0xa8e070), rgb(0x7cc850), 40};
inline constexpr BoxStyle snow{rgb(0xffffff), rgb(0xb9d8ee), 40};
inline constexpr BoxStyle sea{rgb(0x7fd4f5), rgb(0x3fa8e0), 40};

} // namespace quorrin::ground
