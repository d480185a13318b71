#pragma once

#include "platform/graphics/painter.hpp"

namespace quorrin {

class Bitmap;

/// Measures text with Pango.
class Typesetter : public TextMetrics {
public:
    Vec2 measure(const TextBlock& text, float maxWidth) override;
    int pageCount(const TextBlock& text, Vec2 size) override;
    float fittedSize(const TextBlock& text, Vec2 size) override;
    TextSetting setting(const TextBlock& text, Vec2 size) override;
};

/// Sets the text in the rectangle from the origin to `size`.
void rasterise(const TextBlock& text, Vec2 size, Bitmap& bitmap);

} // namespace quorrin
