/*
 * Sets up Cairo surfaces whose pens draw in canvas units, either on pixels of their own or on a
 * band of another bitmap's rows.
 */
#include "platform/desktop/bitmap.hpp"

namespace quorrin {

Bitmap::Bitmap(Rect area, int width, int height)
    : area_(area), surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      pen_(cairo_create(surface_.get())) {
    // Cairo applies the later call to a point first: the area's origin is taken off, then the rest
    // is scaled to pixels.
    cairo_scale(pen(), width / area.size.x, height / area.size.y);
    cairo_translate(pen(), -area.origin.x, -area.origin.y);
}

// The band borrows the pixels, so the whole must outlive it.
Bitmap::Bitmap(const Bitmap& whole, int firstRow, int rows)
    : area_(whole.area()),
      surface_(cairo_image_surface_create_for_data(
          reinterpret_cast<unsigned char*>(whole.pixels() + static_cast<std::ptrdiff_t>(firstRow) * whole.width()),
          CAIRO_FORMAT_ARGB32, whole.width(), rows, cairo_image_surface_get_stride(whole.surface()))),
      pen_(cairo_create(surface_.get())) {
    cairo_translate(pen(), 0, -firstRow);
    cairo_scale(pen(), whole.width() / area_.size.x, whole.height() / area_.size.y);
    cairo_translate(pen(), -area_.origin.x, -area_.origin.y);
}

std::uint32_t* Bitmap::pixels() const {
    // Cairo may hold drawing back; flushing completes it before the memory is used directly.
    cairo_surface_flush(surface());
    return reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface()));
}

} // namespace quorrin
