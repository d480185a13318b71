#include "platform/desktop/compositor.hpp"
#include "platform/desktop/owned.hpp"

#include <SDL.h>
#include <pixman.h>
#include <utility>

namespace quorrin {
namespace {

using Pixmap = Owned<pixman_image_t, pixman_image_unref>;

Pixmap solid(Color color) {
    const auto word = [](float part) { return static_cast<std::uint16_t>(std::clamp(part, 0.0f, 1.0f) * 65535); };
    const pixman_color_t premultiplied{word(color.r * color.a), word(color.g * color.a), word(color.b * color.a),
                                       word(color.a)};
    return Pixmap(pixman_image_create_solid_fill(&premultiplied));
}

Pixmap tinted(pixman_image_t* source, Color tint) {
    const int width = pixman_image_get_width(source), height = pixman_image_get_height(source);
    Pixmap result(pixman_image_create_bits_no_clear(PIXMAN_a8r8g8b8, width, height, nullptr, 0));
    const Pixmap factors = solid(tint.withAlpha(1));
    pixman_image_set_component_alpha(factors.get(), true);
    pixman_image_set_transform(source, nullptr);
    pixman_image_composite32(PIXMAN_OP_SRC, source, factors.get(), result.get(), 0, 0, 0, 0, 0, 0, width, height);
    return result;
}

class SoftwareCompositor : public Compositor {
public:
    explicit SoftwareCompositor(SDL_Renderer* renderer) : renderer(renderer) {}

    Texture upload(const PixelBlock& pixels) override {
        // Without an alpha channel a raster is copied instead of blended.
        const auto format = pixels.isOpaque ? PIXMAN_x8r8g8b8 : PIXMAN_a8r8g8b8;
        pixman_image_t* image = pixman_image_create_bits_no_clear(format, pixels.width, pixels.height, nullptr, 0);
        if (!image) return {};
        for (int y = 0; y < pixels.height; ++y)
            std::copy_n(pixels.first + y * pixels.stride, pixels.width,
                        pixman_image_get_data(image) + y * pixels.width);
        return std::shared_ptr<pixman_image_t>(image, pixman_image_unref);
    }

    void begin(int width, int height) override {
        if (std::exchange(size, {width, height}) != Vec2{width, height} || !screen)
            screen.reset(
                SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, width, height));
        void* pixels = nullptr;
        int pitch = 0;
        SDL_LockTexture(screen.get(), nullptr, &pixels, &pitch); // If this fails, pixman draws into memory of its own.
        frame.reset(
            pixman_image_create_bits(PIXMAN_x8r8g8b8, width, height, static_cast<std::uint32_t*>(pixels), pitch));
    }

    void setClip(const PixelRect& newClip) override { clip = newClip; }

    void fill(const PixelRect& rect, Color color) override { blend(solid(color).get(), nullptr, rect); }

    void copy(const Texture& texture, const Rect& target, float degrees, Color tint) override {
        auto* source = static_cast<pixman_image_t*>(texture.get());
        const Pixmap recoloured = tint.withAlpha(1) == Color{} ? nullptr : tinted(source, tint);
        if (recoloured) source = recoloured.get();
        const Pixmap fade = tint.a < 1 ? solid(Color{}.withAlpha(tint.a)) : nullptr;
        const Vec2 natural{pixman_image_get_width(source), pixman_image_get_height(source)};

        if (degrees == 0 && target.size == natural) {
            pixman_image_set_transform(source, nullptr);
            pixman_image_set_filter(source, PIXMAN_FILTER_NEAREST, nullptr, 0);
            return blend(source, fade.get(), PixelRect::nearestTo(target));
        }
        const Vec2 stretch{target.size.x / natural.x, target.size.y / natural.y};
        const Transform placed = Transform::place(target.centre(), natural / 2, stretch, degrees);
        const PixelRect covered = PixelRect::nearestTo(placed.bounds({{}, natural}).grown(1));
        const Transform back = placed.inverse() * Transform{.origin = {covered.x, covered.y}};
        const auto fixed = [](float value) { return pixman_double_to_fixed(std::clamp(value, -3e4f, 3e4f)); };
        const pixman_transform_t matrix{{{fixed(back.xAxis.x), fixed(back.yAxis.x), fixed(back.origin.x)},
                                         {fixed(back.xAxis.y), fixed(back.yAxis.y), fixed(back.origin.y)},
                                         {0, 0, pixman_fixed_1}}};
        pixman_image_set_transform(source, &matrix);
        pixman_image_set_filter(source, PIXMAN_FILTER_BILINEAR, nullptr, 0);
        blend(source, fade.get(), covered);
    }

    void end() override {
        frame.reset();
        SDL_UnlockTexture(screen.get());
        SDL_RenderCopy(renderer, screen.get(), nullptr, nullptr);
        SDL_RenderFlush(renderer);
    }

private:
    /// Lays the source, from its top left corner on, over as much of `area` as the clip allows.
    void blend(pixman_image_t* source, pixman_image_t* mask, const PixelRect& area) {
        const int left = std::max(area.x, clip.x), right = std::min(area.x + area.width, clip.x + clip.width);
        const int top = std::max(area.y, clip.y), bottom = std::min(area.y + area.height, clip.y + clip.height);
        if (left >= right || top >= bottom) return;
        pixman_image_composite32(PIXMAN_OP_OVER, source, mask, frame.get(), left - area.x, top - area.y, 0, 0, left,
                                 top, right - left, bottom - top);
    }

    SDL_Renderer* renderer;
    Owned<SDL_Texture, SDL_DestroyTexture> screen;
    Vec2 size;
    Pixmap frame;
    PixelRect clip{};
};

} // namespace

std::unique_ptr<Compositor> makeSoftwareCompositor(SDL_Renderer* renderer) {
    return std::make_unique<SoftwareCompositor>(renderer);
}

} // namespace quorrin
