#pragma once

#include "platform/graphics/color.hpp"
#include "platform/graphics/geometry.hpp"

#include <memory>
#include <vector>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Window;

namespace quorrin {

/// A block of premultiplied ARGB pixels that someone else owns.
struct PixelBlock {
    const std::uint32_t* first;
    int width, height, stride;
    bool isOpaque;
    /// If given, the pixels are no longer drawn on, and may be kept where they are for as long as this lives instead
    /// of copied.
    std::shared_ptr<const void> owner{};
};

/// Whole device pixels.
struct PixelRect {
    int x, y, width, height;

    static PixelRect nearestTo(const Rect& rect);
    bool operator==(const PixelRect&) const = default;
};

/// Lays finished rasters over each other to make a frame for SDL to show.
class Compositor {
public:
    using Texture = std::shared_ptr<void>;

    virtual ~Compositor() = default;
    virtual Texture upload(const PixelBlock& pixels) = 0;
    /// In device pixels; empty while there is nothing to draw on.
    virtual Vec2 outputSize() = 0;
    /// Whether the last frame's pixels are still there to draw over.
    virtual bool begin(int width, int height) = 0;
    virtual void setClip(const PixelRect& clip) = 0;
    virtual void fill(const PixelRect& rect, Color color) = 0;
    /// Stretches the texture over `target`, then turns it clockwise about the middle. Nothing is kept of a passing
    /// copy: a raster stretched while a zoom goes on, or one drawn smaller than it is shown, as a large picture is.
    virtual void copy(const Texture& texture, const Rect& target, float degrees, Color tint, bool isPassing) = 0;
    void copy(const Texture& texture, const Rect& target, float degrees, Color tint) {
        copy(texture, target, degrees, tint, false);
    }
    virtual void end() = 0;
    /// Shows the finished frame, in which only these areas changed.
    virtual void present(const std::vector<PixelRect>& changed) = 0;
    /// What it keeps besides the uploaded rasters.
    virtual std::size_t keptBytes() const { return 0; }
    /// Lets it keep no more than so many bytes besides the uploaded rasters from now on, dropping what it must at once.
    /// It returns how many bytes it dropped.
    virtual std::size_t limitKept(std::size_t /*bytes*/) { return 0; }
};

inline constexpr std::size_t defaultPoseBytes = 24 << 20;

/// Leaves the work to the renderer: for a graphics card.
std::unique_ptr<Compositor> makeTextureCompositor(SDL_Renderer* renderer);
/// Composes with pixman straight into the window's own pixels. SDL's software renderer takes five times as long over a
/// crowd of workers, since it allocates new surfaces for every limb that it turns; here a limb is turned once for each
/// pose it passes through, and copied from then on. Poses are kept up to `poseBudget` bytes; with none, every part is
/// turned exactly as asked, every frame.
std::unique_ptr<Compositor> makeSoftwareCompositor(SDL_Window* window, std::size_t poseBudget = defaultPoseBytes);
/// The same, into a surface in memory.
std::unique_ptr<Compositor> makeSoftwareCompositor(SDL_Surface* surface, std::size_t poseBudget = defaultPoseBytes);

inline PixelRect PixelRect::nearestTo(const Rect& rect) {
    // The bias keeps an edge that lies on a half pixel from jittering between its neighbours.
    const auto nearest = [](float value) { return static_cast<int>(std::floor(value + .51f)); };
    const int left = nearest(rect.origin.x), top = nearest(rect.origin.y);
    return {left, top, nearest(rect.end().x) - left, nearest(rect.end().y) - top};
}

} // namespace quorrin
