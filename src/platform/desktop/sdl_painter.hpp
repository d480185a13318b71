#pragma once

#include "platform/desktop/compositor.hpp"
#include "platform/graphics/painter.hpp"

#include <functional>
#include <unordered_map>

namespace quorrin {

class Bitmap;
class DisplayList;

/// Draws the canvas with an SDL renderer. Everything is rasterised once, at the size at which it rests on screen,
/// so that most drawing is plain copying, which is quick even without a graphics card.
class SdlPainter : public Painter {
public:
    explicit SdlPainter(SDL_Renderer* renderer);

    /// Draws what is on screen letterboxed in the renderer's output. Presenting is up to the caller.
    void drawFrame(const DisplayList& screen);
    /// False while a zoom or a resize settles: the frame stretched rasters whose sharp ones come in a later frame.
    bool isSettled() const { return !stretched; }
    /// Forgets every texture, as is needed when the graphics device was reset.
    void dropTextures();

    void draw(const Picture& picture, std::size_t key, const Stamp& stamp) override;
    void draw(const BoxStyle& box, std::size_t key, const Stamp& stamp) override;
    void draw(const TextBlock& text, std::size_t key, const Stamp& stamp) override;

private:
    struct Raster {
        /// Empty if nothing shows.
        Compositor::Texture texture;
        /// The part of the thing's rectangle that the texture covers; transparent borders are cut off.
        Rect area;
        int width = 0, height = 0;
        float scale = 0;
        std::uint64_t lastUsed = 0;
    };
    struct Entry {
        std::vector<Raster> rasters;
        float wantedScale = 0;
        std::uint64_t wantedSince = 0;
    };
    using Rasteriser = std::function<void(Bitmap&)>;

    void drawCached(std::size_t key, Stamp stamp, float overhang, const Rasteriser& rasterise);
    Raster& rasterFor(Entry& entry, float scale, const std::function<Raster()>& make);
    Raster upload(const Bitmap& bitmap, bool grey);
    void copy(const Raster& raster, const Stamp& stamp);
    void clipTo(const Rect& canvasRect);
    void evict();

    SDL_Renderer* renderer;
    std::unique_ptr<Compositor> compositor;
    Transform toDevice;
    PixelRect currentClip{};
    std::unordered_map<std::size_t, Entry> cache;
    std::size_t cachedBytes = 0;
    std::uint64_t frame = 0;
    bool stretched = false;
};

/// From the canvas to an area of this size, letterboxed.
Transform letterbox(Vec2 size);

} // namespace quorrin
