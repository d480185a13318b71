/*
 * Composes frames in a memory surface through an SdlPainter and can write the result as a PNG.
 */
#include "platform/desktop/offscreen.hpp"

#include "platform/desktop/bitmap.hpp"
#include "platform/desktop/sdl_painter.hpp"
#include "platform/scene/display_list.hpp"

#include <SDL.h>

namespace quorrin {

// The compositor draws into the surface's pixels, so the surface is declared first in the class
// and thus destroyed last.
Offscreen::Offscreen(int width, int height)
    : surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888), SDL_FreeSurface),
      painter(std::make_unique<SdlPainter>(makeSoftwareCompositor(surface.get()))) {}

Offscreen::~Offscreen() = default;

void Offscreen::draw(Engine&) {
    draw(DisplayList());
}

void Offscreen::draw(const DisplayList& screen) {
    painter->drawFrame(screen);
    painter->present();
}

bool Offscreen::isSettled() const {
    return painter->isSettled();
}

bool Offscreen::saveScreenshot(Engine& engine, const std::string& pngPath) {
    // Without cached rasters the painter has none to stretch, so each is made at this frame's
    // scale.
    painter->dropTextures();
    draw(engine);
    // Cairo borrows the pixels without copying them; both formats hold 32 bits a pixel with the
    // top byte unused.
    const Owned<cairo_surface_t, cairo_surface_destroy> picture(cairo_image_surface_create_for_data(
        static_cast<unsigned char*>(surface->pixels), CAIRO_FORMAT_RGB24, surface->w, surface->h, surface->pitch));
    return cairo_surface_write_to_png(picture.get(), pngPath.c_str()) == CAIRO_STATUS_SUCCESS;
}

} // namespace quorrin
