#pragma once

#include "platform/desktop/bitmap.hpp"
#include "platform/graphics/painter.hpp"

namespace quorrin {

// Each fills the rectangle from the origin to `size`.
void rasterise(const Picture& picture, Vec2 size, Bitmap& bitmap);
void rasterise(const BoxStyle& box, Vec2 size, Bitmap& bitmap);

/// The picture drawn from its sprite's document (SpriteSheets::documentOf), made beforehand where the art may be read.
/// It touches nothing shared, so pictures may be drawn so on several threads at once. Returns what went wrong, if
/// anything.
std::string rasterise(const Picture& picture, const std::string& document, Vec2 size, Bitmap& bitmap);

} // namespace quorrin
