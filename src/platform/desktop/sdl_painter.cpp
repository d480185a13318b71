#include "platform/desktop/sdl_painter.hpp"

#include "platform/desktop/rasteriser.hpp"
#include "platform/desktop/typesetter.hpp"
#include "platform/engine.hpp"

#include <SDL.h>
#include <numbers>

namespace quorrin {
namespace {

constexpr float largestTextureSide = 4096;
/// While a zoom or a resize goes on, the raster at hand is stretched; a sharp one is made once it has settled.
constexpr std::uint64_t framesToSettle = 8;
/// Textures that are not in use are kept up to this many screenfuls.
constexpr float cachedScreens = 14;
constexpr std::size_t bytesPerEntry = 4096;

std::size_t mixed(std::size_t key, long value) {
    return key ^ (static_cast<std::size_t>(value) + 0x9e3779b97f4a7c15 + (key << 6) + (key >> 2));
}

int nearest(float value) {
    return static_cast<int>(std::floor(value + .5f));
}

Uint8 byte(float part) {
    return static_cast<Uint8>(nearest(std::clamp(part, 0.0f, 1.0f) * 255));
}

SDL_Rect pixelRect(const Rect& rect) {
    const int left = nearest(rect.origin.x), top = nearest(rect.origin.y);
    return {left, top, nearest(rect.end().x) - left, nearest(rect.end().y) - top};
}

SDL_Rect inkedPart(const Bitmap& bitmap) {
    const int width = bitmap.width(), height = bitmap.height();
    const std::uint32_t* pixels = bitmap.pixels();
    int left = width, right = 0, top = height, bottom = 0;
    for (int y = 0; y < height; ++y) {
        const std::uint32_t* row = pixels + y * width;
        int first = 0, end = width;
        while (first < end && row[first] == 0)
            ++first;
        while (end > first && row[end - 1] == 0)
            --end;
        if (first == end) continue;
        left = std::min(left, first);
        right = std::max(right, end);
        top = std::min(top, y);
        bottom = y + 1;
    }
    return {left, top, right - left, bottom - top};
}

/// Done on the pixels, because librsvg loses translucent shapes, and all that follows them, under a mirroring pen.
void mirror(const Bitmap& bitmap) {
    std::uint32_t* row = bitmap.pixels();
    for (int y = 0; y < bitmap.height(); ++y, row += bitmap.width())
        std::reverse(row, row + bitmap.width());
}

/// Cairo multiplies colours by their alpha; SDL's software renderer can only blend colours that are not.
std::uint32_t straightened(std::uint32_t pixel, bool grey) {
    const std::uint32_t alpha = pixel >> 24;
    if (alpha == 0 || (alpha == 255 && !grey)) return pixel;
    const auto channel = [&](int shift) { return std::min(255u, (pixel >> shift & 255) * 255 / alpha); };
    std::uint32_t r = channel(16), g = channel(8), b = channel(0);
    if (grey) {
        b = 26 + (r * 77 + g * 150 + b * 29) * 220 / 65280;
        g = b + 4;
        r = b + 9;
    }
    return alpha << 24 | r << 16 | g << 8 | b;
}

} // namespace

Transform letterbox(Vec2 size) {
    const float scale = std::min(size.x / canvasSize.x, size.y / canvasSize.y);
    const Vec2 margin = (size - canvasSize * scale) / 2;
    return Transform::place({nearest(margin.x), nearest(margin.y)}, {}, {scale, scale}, 0);
}

void SdlPainter::drawFrame(Engine& engine) {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    toDevice = letterbox({width, height});
    ++frame;
    currentClip = {};
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, 0x2a, 0x12, 0x08, 255);
    SDL_RenderClear(renderer);
    engine.draw(*this);
    SDL_RenderFlush(renderer);
    evict();
}

void SdlPainter::draw(const Picture& picture, std::size_t key, const Stamp& stamp) {
    drawCached(key, stamp, 0, [&](Bitmap& bitmap) { rasterise(picture, stamp.rect.size, bitmap); });
}

void SdlPainter::draw(const TextBlock& text, std::size_t key, const Stamp& stamp) {
    const float overhang = text.style.outlineWidth / 2 + text.style.size / 4;
    drawCached(key, stamp, overhang, [&](Bitmap& bitmap) { rasterise(text, stamp.rect.size, bitmap); });
}

void SdlPainter::draw(const BoxStyle& box, std::size_t key, const Stamp& stamp) {
    const bool isPlain = box.radius == 0 && box.top == box.bottom && box.outlineWidth == 0 && box.lipHeight == 0;
    if (!isPlain || stamp.grey || stamp.transform.xAxis.y != 0)
        return drawCached(key, stamp, 0, [&](Bitmap& bitmap) { rasterise(box, stamp.rect.size, bitmap); });

    const Color color = box.top * stamp.tint;
    const Rect seen = stamp.transform.bounds(stamp.rect).intersection(stamp.clip);
    if (seen.empty()) return;
    const SDL_Rect target = pixelRect(toDevice.bounds(seen));
    clipTo(stamp.clip);
    SDL_SetRenderDrawBlendMode(renderer, color.a < 1 ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, byte(color.r), byte(color.g), byte(color.b), byte(color.a));
    SDL_RenderFillRect(renderer, &target);
}

void SdlPainter::drawCached(std::size_t key, Stamp stamp, float overhang, const Rasteriser& rasterise) {
    const Vec2 size = stamp.rect.size;
    if (stamp.rect.empty() || stamp.clip.empty() || stamp.tint.a <= 0) return;
    stamp.transform.origin = stamp.transform(stamp.rect.origin);

    // Mirroring goes into the raster, since the software renderer would do it anew in every frame.
    Transform& placed = stamp.transform;
    const bool mirrored = placed.xAxis.x * placed.yAxis.y < placed.xAxis.y * placed.yAxis.x;
    if (mirrored) placed = placed * Transform{{-1, 0}, {0, 1}, {size.x, 0}};

    key = mixed(mixed(mixed(key, nearest(size.x)), nearest(size.y)), stamp.grey + 2 * mirrored);
    const Rect area = Rect{{}, size}.grown(overhang);
    const float scale =
        std::min(stamp.restingScale * toDevice.xAxis.x, largestTextureSide / std::max(area.size.x, area.size.y));
    if (!(scale > 0)) return;

    const auto make = [&] {
        const auto pixels = [scale](float length) {
            return std::max(1, static_cast<int>(std::ceil(length * scale - .01f)));
        };
        Bitmap bitmap(area, pixels(area.size.x), pixels(area.size.y));
        rasterise(bitmap);
        if (mirrored) mirror(bitmap);
        Raster raster = upload(bitmap, stamp.grey);
        raster.area = {area.origin + raster.area.origin / scale, raster.area.size / scale};
        raster.scale = scale;
        return raster;
    };
    const Raster& raster = rasterFor(cache[key], scale, make);
    if (raster.texture) copy(raster, stamp);
}

SdlPainter::Raster& SdlPainter::rasterFor(Entry& entry, float scale, const std::function<Raster()>& make) {
    const auto mismatch = [scale](const Raster& raster) { return std::abs(std::log(raster.scale / scale)); };
    auto best = std::ranges::find(entry.rasters, scale, &Raster::scale);
    if (best == entry.rasters.end()) {
        best = std::ranges::min_element(entry.rasters, {}, mismatch);
        // A raster that has served in this frame belongs to another thing with the same picture, not to a zoom.
        const bool isZooming = best != entry.rasters.end() && best->lastUsed + 1 == frame && mismatch(*best) < .7f;
        if (std::exchange(entry.wantedScale, scale) != scale) entry.wantedSince = frame;
        if (!isZooming || frame >= entry.wantedSince + framesToSettle) {
            best = entry.rasters.insert(entry.rasters.end(), make());
            cachedBytes += bytesPerEntry + 4ul * best->width * best->height;
        }
    }
    best->lastUsed = frame;
    return *best;
}

SdlPainter::Raster SdlPainter::upload(const Bitmap& bitmap, bool grey) {
    const SDL_Rect part = inkedPart(bitmap);
    if (part.w <= 0) return {};
    std::uint32_t* first = bitmap.pixels() + part.y * bitmap.width() + part.x;
    std::uint32_t leastAlpha = 255;
    for (int y = 0, stride = bitmap.width(); y < part.h; ++y) {
        for (std::uint32_t *pixel = first + y * stride, *end = pixel + part.w; pixel != end; ++pixel) {
            leastAlpha = std::min(leastAlpha, *pixel >> 24);
            *pixel = straightened(*pixel, grey);
        }
    }
    // Without an alpha channel a texture is copied instead of blended.
    const auto format = leastAlpha == 255 ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888;
    SDL_Texture* texture = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_STREAMING, part.w, part.h);
    if (!texture) return {};
    SDL_UpdateTexture(texture, nullptr, first, bitmap.width() * 4);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return {{texture, SDL_DestroyTexture}, {{part.x, part.y}, {part.w, part.h}}, part.w, part.h};
}

void SdlPainter::copy(const Raster& raster, const Stamp& stamp) {
    const Transform placed = toDevice * stamp.transform;
    const Vec2 size{raster.area.size.x * placed.xAxis.length(), raster.area.size.y * placed.yAxis.length()};
    const Vec2 corner = placed(raster.area.centre()) - size / 2;
    const double degrees = std::atan2(placed.xAxis.y, placed.xAxis.x) * 180 / std::numbers::pi;
    if (size.x < 1 || size.y < 1) return;

    SDL_Texture* texture = raster.texture.get();
    SDL_SetTextureColorMod(texture, byte(stamp.tint.r), byte(stamp.tint.g), byte(stamp.tint.b));
    SDL_SetTextureAlphaMod(texture, byte(stamp.tint.a));
    clipTo(stamp.clip);
    // The bias keeps a corner that lies on a half pixel from jittering between its neighbours.
    const SDL_Rect target{nearest(corner.x + .01f), nearest(corner.y + .01f), nearest(size.x), nearest(size.y)};
    if (std::abs(degrees) < .3)
        SDL_RenderCopy(renderer, texture, nullptr, &target);
    else
        SDL_RenderCopyEx(renderer, texture, nullptr, &target, degrees, nullptr, SDL_FLIP_NONE);
}

void SdlPainter::clipTo(const Rect& canvasRect) {
    if (std::exchange(currentClip, canvasRect) == canvasRect) return;
    const SDL_Rect clip = pixelRect(toDevice.bounds(canvasRect));
    SDL_RenderSetClipRect(renderer, &clip);
}

void SdlPainter::evict() {
    const Vec2 screen = canvasSize * toDevice.xAxis.x;
    const auto budget = static_cast<std::size_t>(4 * screen.x * screen.y * cachedScreens);
    for (std::uint64_t age = 4096; cachedBytes > budget && age >= 4; age /= 4) {
        for (auto& [key, entry] : cache) {
            std::erase_if(entry.rasters, [&](const Raster& raster) {
                const bool isOld = raster.lastUsed + age < frame;
                if (isOld) cachedBytes -= bytesPerEntry + 4ul * raster.width * raster.height;
                return isOld;
            });
        }
        std::erase_if(cache, [](const auto& entry) { return entry.second.rasters.empty(); });
    }
}

void SdlPainter::dropTextures() {
    cache.clear();
    cachedBytes = 0;
}

} // namespace quorrin
