#include "platform/desktop/bitmap.hpp"

namespace quorrin {

Bitmap::Bitmap(Rect area, int width, int height)
    : area_(area), surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      pen_(cairo_create(surface_.get())) {
    cairo_scale(pen(), width / area.size.x, height / area.size.y);
    cairo_translate(pen(), -area.origin.x, -area.origin.y);
}

std::uint32_t* Bitmap::pixels() const {
    cairo_surface_flush(surface());
    return reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface()));
}

} // namespace quorrin
