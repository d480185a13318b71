#pragma once

#include "platform/desktop/bitmap.hpp"
#include "platform/graphics/painter.hpp"

namespace quorrin {

// Each fills the rectangle from the origin to `size`.
void rasterise(const Picture& picture, Vec2 size, Bitmap& bitmap);
void rasterise(const BoxStyle& box, Vec2 size, Bitmap& bitmap);

} // namespace quorrin
