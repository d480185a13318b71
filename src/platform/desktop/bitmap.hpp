#pragma once

#include "platform/desktop/owned.hpp"
#include "platform/graphics/color.hpp"
#include "platform/graphics/geometry.hpp"

#include <cairo.h>

namespace quorrin {

/// Pixels to draw on with Cairo, in canvas units.
class Bitmap {
public:
    /// Covers `area` with so many pixels.
    Bitmap(Rect area, int width, int height);
    /// Rows of `whole`, from `firstRow` on, drawn on as the whole is. Bands of one bitmap may be drawn at once.
    Bitmap(const Bitmap& whole, int firstRow, int rows);

    cairo_t* pen() const { return pen_.get(); }
    cairo_surface_t* surface() const { return surface_.get(); }
    const Rect& area() const { return area_; }
    int width() const { return cairo_image_surface_get_width(surface()); }
    int height() const { return cairo_image_surface_get_height(surface()); }
    /// Premultiplied ARGB, row after row.
    std::uint32_t* pixels() const;
    void useColor(Color color) const { cairo_set_source_rgba(pen(), color.r, color.g, color.b, color.a); }

private:
    Rect area_;
    Owned<cairo_surface_t, cairo_surface_destroy> surface_;
    Owned<cairo_t, cairo_destroy> pen_;
};

} // namespace quorrin
