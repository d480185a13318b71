/*
 * Draws frames through SDL's renderer, with each uploaded pixel block held as a texture. A frame
 * goes from begin through clips, fills and copies to end and present. Textures are blended as
 * premultiplied color and fills as plain color with alpha, so the two prepare their colors
 * differently. The renderer is borrowed, and the textures must be released before it is destroyed.
 */
#include "platform/desktop/compositor.hpp"

#include <SDL.h>

namespace quorrin {
namespace {

// Clamping comes first, since a part outside 0 to 1 would not fit into a byte. A part of .5 gives
// 128.
Uint8 byte(float part) {
    return static_cast<Uint8>(std::lround(std::clamp(part, 0.0f, 1.0f) * 255));
}

class TextureCompositor : public Compositor {
public:
    explicit TextureCompositor(SDL_Renderer* renderer) : renderer(renderer) {}

    Texture upload(const PixelBlock& pixels) override {
        SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                                 pixels.width, pixels.height);
        if (!texture) return {};
        // The stride counts pixels and SDL wants bytes, so a stride of 100 becomes 400.
        SDL_UpdateTexture(texture, nullptr, pixels.first, pixels.stride * 4);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
        SDL_SetTextureBlendMode(texture, premultiplied);
        return std::shared_ptr<SDL_Texture>(texture, SDL_DestroyTexture);
    }

    Vec2 outputSize() override {
        int width = 0, height = 0;
        SDL_GetRendererOutputSize(renderer, &width, &height);
        return {width, height};
    }

    /// A graphics card's back buffer holds nothing worth keeping.
    bool begin(int, int) override {
        // This mode serves fill(); textures carry their own.
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        return false;
    }

    void setClip(const PixelRect& clip) override {
        const SDL_Rect rect{clip.x, clip.y, clip.width, clip.height};
        SDL_RenderSetClipRect(renderer, &rect);
    }

    void fill(const PixelRect& area, Color color) override {
        const SDL_Rect rect{area.x, area.y, area.width, area.height};
        SDL_SetRenderDrawColor(renderer, byte(color.r), byte(color.g), byte(color.b), byte(color.a));
        SDL_RenderFillRect(renderer, &rect);
    }

    void copy(const Texture& shared, const Rect& target, float degrees, Color tint, bool) override {
        auto* texture = static_cast<SDL_Texture*>(shared.get());
        // The tint's alpha has to scale the color too, because the texture is premultiplied. White
        // at alpha .5 gives 128 for all four factors; with 255 for the color a faded picture would
        // come out too bright.
        SDL_SetTextureColorMod(texture, byte(tint.r * tint.a), byte(tint.g * tint.a), byte(tint.b * tint.a));
        SDL_SetTextureAlphaMod(texture, byte(tint.a));
        const SDL_FRect rect{target.origin.x, target.origin.y, target.size.x, target.size.y};
        // Without a given centre, SDL turns the picture about the middle of the target.
        SDL_RenderCopyExF(renderer, texture, nullptr, &rect, degrees, nullptr, SDL_FLIP_NONE);
    }

    void end() override { SDL_RenderSetClipRect(renderer, nullptr); }

    void present(const std::vector<PixelRect>&) override { SDL_RenderPresent(renderer); }

private:
    SDL_Renderer* renderer;
    // Source plus target times (1 - source alpha). The source is not multiplied by its alpha,
    // which its colors already contain.
    const SDL_BlendMode premultiplied =
        SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                   SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
};

} // namespace

std::unique_ptr<Compositor> makeTextureCompositor(SDL_Renderer* renderer) {
    return std::make_unique<TextureCompositor>(renderer);
}

} // namespace quorrin
