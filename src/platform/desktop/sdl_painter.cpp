#include "platform/desktop/sdl_painter.hpp"

#include "platform/desktop/rasteriser.hpp"
#include "platform/desktop/typesetter.hpp"
#include "platform/scene/display_list.hpp"

#include <SDL.h>
#include <numbers>
#include <span>

namespace quorrin {
namespace {

constexpr Color letterboxColor = rgb(0x2a1208);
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

PixelRect inkedPart(const Bitmap& bitmap) {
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

/// A warm, slightly lifted grey, so that dark outlines do not turn black.
std::uint32_t greyed(std::uint32_t pixel) {
    const std::uint32_t alpha = pixel >> 24;
    const std::uint32_t light =
        ((pixel >> 16 & 255) * 77 + (pixel >> 8 & 255) * 150 + (pixel & 255) * 29) * 220 / 65280;
    const auto lifted = [&](std::uint32_t by) { return light + by * alpha / 255; };
    return alpha << 24 | lifted(35) << 16 | lifted(30) << 8 | lifted(26);
}

} // namespace

Transform letterbox(Vec2 size) {
    const float scale = std::min(size.x / canvasSize.x, size.y / canvasSize.y);
    const Vec2 margin = (size - canvasSize * scale) / 2;
    return Transform::place({nearest(margin.x), nearest(margin.y)}, {}, {scale, scale}, 0);
}

SdlPainter::SdlPainter(SDL_Renderer* renderer) : renderer(renderer) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    compositor =
        info.flags & SDL_RENDERER_SOFTWARE ? makeSoftwareCompositor(renderer) : makeTextureCompositor(renderer);
}

void SdlPainter::drawFrame(const DisplayList& screen) {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    if (width <= 0 || height <= 0) return;
    toDevice = letterbox({width, height});
    ++frame;
    stretched = false;
    compositor->begin(width, height);
    compositor->setClip(currentClip = {0, 0, width, height});
    compositor->fill(currentClip, letterboxColor);
    screen.paint(*this);
    compositor->end();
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

    const Rect seen = stamp.transform.bounds(stamp.rect).intersection(stamp.clip);
    if (seen.empty()) return;
    clipTo(stamp.clip);
    compositor->fill(PixelRect::nearestTo(toDevice.bounds(seen)), box.top * stamp.tint);
}

void SdlPainter::drawCached(std::size_t key, Stamp stamp, float overhang, const Rasteriser& rasterise) {
    const Vec2 size = stamp.rect.size;
    if (stamp.rect.empty() || stamp.clip.empty() || stamp.tint.a <= 0) return;
    stamp.transform.origin = stamp.transform(stamp.rect.origin);

    // Mirroring goes into the raster, so that a figure walking left is copied as quickly as one walking right.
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
        } else {
            stretched = true;
        }
    }
    best->lastUsed = frame;
    return *best;
}

SdlPainter::Raster SdlPainter::upload(const Bitmap& bitmap, bool grey) {
    const PixelRect part = inkedPart(bitmap);
    if (part.width <= 0) return {};
    const int stride = bitmap.width();
    std::uint32_t* first = bitmap.pixels() + part.y * stride + part.x;
    bool isOpaque = true;
    for (int y = 0; y < part.height; ++y) {
        const std::span row(first + y * stride, part.width);
        isOpaque = isOpaque && std::ranges::min(row) >> 24 == 255;
        if (grey) std::ranges::transform(row, row.begin(), greyed);
    }
    return {compositor->upload({first, part.width, part.height, stride, isOpaque}),
            {{part.x, part.y}, {part.width, part.height}},
            part.width,
            part.height};
}

void SdlPainter::copy(const Raster& raster, const Stamp& stamp) {
    const Transform placed = toDevice * stamp.transform;
    const Vec2 size{raster.area.size.x * placed.xAxis.length(), raster.area.size.y * placed.yAxis.length()};
    if (!(size.x >= .5f && size.y >= .5f)) return;
    Rect target{placed(raster.area.centre()) - size / 2, size};
    float degrees = std::atan2(placed.xAxis.y, placed.xAxis.x) * 180 / std::numbers::pi_v<float>;

    // What is all but at rest lands on whole pixels, where it stays sharp.
    const Vec2 natural{raster.width, raster.height};
    if (std::abs(degrees) < .2f && distance(size, natural) < .3f) {
        const PixelRect snapped = PixelRect::nearestTo(target);
        target = {{snapped.x, snapped.y}, natural};
        degrees = 0;
    }
    clipTo(stamp.clip);
    compositor->copy(raster.texture, target, degrees, stamp.tint);
}

void SdlPainter::clipTo(const Rect& canvasRect) {
    const PixelRect clip = PixelRect::nearestTo(toDevice.bounds(canvasRect));
    if (std::exchange(currentClip, clip) != clip) compositor->setClip(clip);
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
