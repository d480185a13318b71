#include "platform/desktop/sdl_painter.hpp"

#include "platform/desktop/rasteriser.hpp"
#include "platform/desktop/typesetter.hpp"
#include "platform/graphics/sprite_sheets.hpp"
#include "platform/scene/display_list.hpp"
#include "platform/services/log.hpp"

#include <SDL.h>
#include <atomic>
#include <bit>
#include <malloc.h>
#include <numbers>
#include <optional>
#include <pixman.h>
#include <span>
#include <thread>

namespace quorrin {
namespace {

constexpr Color letterboxColor = rgb(0x2a1208);
constexpr float largestTextureSide = 4096;
/// A picture is drawn no larger than so many times the window's pixels, nor so many times as wide or as tall as the
/// window, and stretched beyond: zoomed in that far, a city's land and sky are mostly out of view, and would take 47 MB
/// at 1080 x 1920.
constexpr float largestRasterInWindows = 2, largestSideInWindows = 1.8f;
/// A picture of many shapes larger than so many times the window's pixels has its two halves drawn one after the
/// other, not at once: two layers of a land zoomed in at 1080 x 1920 would take 33 MB.
constexpr float largestCutInWindows = 1.25f;
/// While a zoom or a resize goes on, the raster at hand is stretched; a sharp one is made once it has settled.
constexpr std::uint64_t framesToSettle = 8;
constexpr std::size_t bytesPerEntry = 4096;
/// Some room is always left to the poses, or every swinging arm would be turned afresh in every frame.
constexpr std::size_t fewestPoseBytes = 6 << 20;
/// A frame is redrawn where it changed, in bands of so many rows.
constexpr int bandHeight = 32;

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

struct PixelRegion {
    pixman_region32_t region;

    PixelRegion() { pixman_region32_init(&region); }
    PixelRegion(const PixelRegion&) = delete;
    PixelRegion& operator=(const PixelRegion&) = delete;
    ~PixelRegion() { pixman_region32_fini(&region); }
};

struct BackgroundRegion : PixelRegion {
    bool isDue = false;
};

Transform letterbox(Vec2 size) {
    const float scale = std::min(size.x / canvasSize.x, size.y / canvasSize.y);
    const Vec2 margin = (size - canvasSize * scale) / 2;
    return Transform::place({nearest(margin.x), nearest(margin.y)}, {}, {scale, scale}, 0);
}

SdlPainter::SdlPainter(std::unique_ptr<Compositor> compositor, std::size_t cacheBytes)
    : compositor(std::move(compositor)), cacheBytes(cacheBytes), background(std::make_unique<BackgroundRegion>()),
      hidden(std::make_unique<PixelRegion>()) {
    // Rasters, and the layers that pictures are drawn through, are large and come and go with every scene. Blocks
    // this large are mapped on their own and handed back as soon as they are freed, on every thread. Left to itself
    // the heap raises the bound to the largest block freed, and the heaps of the threads that draw pictures side by
    // side would keep what they once held (30 MB more at 1080 x 1920 after 500 changes).
    constexpr int ownMappingFrom = 256 << 10;
    mallopt(M_MMAP_THRESHOLD, ownMappingFrom);
}

SdlPainter::~SdlPainter() = default;

void SdlPainter::drawFrame(const DisplayList& screen) {
    const Vec2 output = compositor->outputSize();
    const int width = static_cast<int>(output.x), height = static_cast<int>(output.y);
    if (width <= 0 || height <= 0) return;
    toDevice = letterbox(output);
    windowSize = {static_cast<float>(width), static_cast<float>(height)};
    windowPixels = windowSize.x * windowSize.y;
    ++frame;
    lastFramesPainting = paintings;
    // The first frame of a scene needs many pictures at once. The list is painted once to gather those that are not
    // at hand, which are then drawn side by side, and once more with all of them.
    isGathering = true;
    paint(screen);
    isGathering = false;
    if (!pending.empty()) {
        // The first painting found the put-off pictures' stand-in.
        ++rasterChanges;
        // What lies wholly under opaque things is not drawn at all: the first painting holds all that is seen.
        if (!findHiddenPending()) {
            operations.clear();
            makeRoomForPending();
            rasterisePending();
            paint(screen);
        }
        pending.clear();
        putOffDraws.clear();
    }
    dropHidden();
    compose(width, height);
    evict();
}

void SdlPainter::paint(const DisplayList& screen) {
    const Vec2 output = compositor->outputSize();
    const int width = static_cast<int>(output.x), height = static_cast<int>(output.y);
    cachedDraws = 0;
    ++paintings;
    stretched = false;
    currentClip = {0, 0, width, height};

    // The bars beside the canvas, then the canvas's own background where the first things drawn leave it bare.
    canvasArea = PixelRect::nearestTo(toDevice.bounds({{}, canvasSize}));
    const int right = canvasArea.x + canvasArea.width, bottom = canvasArea.y + canvasArea.height;
    for (const PixelRect bar : {PixelRect{0, 0, width, canvasArea.y}, PixelRect{0, bottom, width, height - bottom},
                                PixelRect{0, canvasArea.y, canvasArea.x, canvasArea.height},
                                PixelRect{right, canvasArea.y, width - right, canvasArea.height}})
        if (bar.width > 0 && bar.height > 0) fill(bar, letterboxColor);
    const pixman_box32_t whole{canvasArea.x, canvasArea.y, right, bottom};
    pixman_region32_reset(&background->region, &whole);
    background->isDue = true;
    screen.paint(*this);
    fillBackground();
}

bool SdlPainter::findHiddenPending() {
    // From the top down, as `dropHidden` goes: a put-off picture is hidden where all that it may touch is covered by
    // opaque things drawn after it, and if that holds wherever it is drawn.
    std::ranges::sort(putOffDraws, std::greater{}, &PutOffDraw::position);
    for (PendingPicture& job : pending)
        job.isHidden = true;
    pixman_region32_t& covered = hidden->region;
    pixman_region32_clear(&covered);
    auto next = putOffDraws.begin();
    for (std::size_t index = operations.size();; --index) {
        for (; next != putOffDraws.end() && next->position == index; ++next) {
            const PixelRect& reach = next->reach;
            const pixman_box32_t box{reach.x, reach.y, reach.x + reach.width, reach.y + reach.height};
            if (reach.width > 0 && pixman_region32_contains_rectangle(&covered, &box) != PIXMAN_REGION_IN)
                pending[next->job].isHidden = false;
        }
        if (index == 0) break;
        const PixelRect& area = operations[index - 1].covered;
        if (area.width > 0 && area.height > 0)
            pixman_region32_union_rect(&covered, &covered, area.x, area.y, static_cast<unsigned>(area.width),
                                       static_cast<unsigned>(area.height));
    }
    return std::ranges::all_of(pending, &PendingPicture::isHidden);
}

void SdlPainter::makeRoomForPending() {
    // The new rasters would otherwise come on top of all the old ones, which go only once the frame is shown: on a
    // change of scene at 1080 x 1920 the two together are tens of megabytes more than either. What this frame does not
    // draw gives way first, the longest unused first; so do the poses.
    std::size_t wanted = 0;
    for (const PendingPicture& job : pending)
        if (!job.isHidden) wanted += bytesPerEntry + 4ul * job.width * job.height;
    const std::size_t room = cacheBytes - std::min(cacheBytes, wanted);
    const std::size_t before = cachedBytes_;
    if (cachedBytes_ > room) {
        // Those that this frame does not draw, or that were hidden in the last one. When each was last seen, and its
        // bytes.
        const auto isSpare = [this](const Raster& raster) {
            return raster.lastUsed < frame || raster.lastSeen + 1 < frame;
        };
        std::vector<std::pair<std::uint64_t, std::size_t>> unused;
        for (const auto& [key, entry] : cache)
            for (const Raster& raster : entry.rasters)
                if (isSpare(raster)) unused.emplace_back(raster.lastSeen, bytesPerEntry + raster.pixelBytes);
        std::ranges::sort(unused);
        std::size_t freed = 0;
        std::uint64_t newestGoing = 0;
        for (const auto& [lastSeen, bytes] : unused) {
            if (cachedBytes_ - freed <= room) break;
            freed += bytes;
            newestGoing = lastSeen;
        }
        if (freed > 0) {
            for (auto& [key, entry] : cache)
                std::erase_if(entry.rasters, [&](const Raster& raster) {
                    const bool isGoing = isSpare(raster) && raster.lastSeen <= newestGoing;
                    if (isGoing) cachedBytes_ -= bytesPerEntry + raster.pixelBytes;
                    return isGoing;
                });
            std::erase_if(cache, [](const auto& entry) { return entry.second.rasters.empty(); });
            ++entryChanges;
            ++rasterChanges;
            // The last frame's copies hold on to what they laid until this frame is composed: they let go now, and
            // this frame is composed whole.
            lastOperations.clear();
            isLastFrameShown = false;
        }
    }
    // The poses may all go for this frame, which the new rasters may take past the budget while the last frame's
    // are still on screen: most are of what the new panel or scene hides, and the rest are quickly turned again. They
    // give way no further than the new rasters need, though: when what is on screen takes more than the budget, as a
    // city zoomed in does, a bird's next wingbeat would have every figure's limbs turned afresh.
    const std::size_t kept = compositor->keptBytes();
    const std::size_t droppedPoses = compositor->limitKept(
        std::max(cacheBytes - std::min(cacheBytes, cachedBytes_ + wanted), kept - std::min(kept, wanted)));
    if (before != cachedBytes_ || droppedPoses > 0) {
        malloc_trim(0);
        churnedBytes = 0;
    }
}

void SdlPainter::rasterisePending() {
    // The largest first, so that it does not hold up the end; the hidden ones, which stay put off, at the back.
    std::ranges::sort(pending, std::greater{}, [](const PendingPicture& job) {
        return job.isHidden ? -1l : static_cast<long>(job.width) * job.height;
    });
    const std::span shown(pending.begin(), std::ranges::find_if(pending, &PendingPicture::isHidden));
    // The pixels are taken here, so that the small rasters, which outlive the helpers, are not left in their heaps.
    for (PendingPicture& job : shown)
        job.bitmap = std::make_unique<Bitmap>(job.area, job.width, job.height);
    // Text in the art is set by Pango, which keeps to one thread: such pictures are left to this one, at the end.
    const auto hasText = [](const PendingPicture& job) { return job.document.find("<text") != std::string::npos; };
    const auto documentFor = [](PendingPicture& job) {
        job.document = SpriteSheets::documentOf(job.picture.sprite, job.picture.styleSheet);
    };

    // A picture is drawn whole, but for the largest when it is made of many shapes, as a city's land is: it would
    // hold up the end alone, so its two halves are drawn at once. Each half draws what the picture fades as one (the
    // city's streets) through a layer the size of the whole picture, so a very large one, as a land zoomed in, has its
    // halves drawn one after the other: the same pixels, with one such layer at a time.
    struct Task {
        PendingPicture* job;
        int firstRow, rows;
        std::string problem;
        bool isInTurn = false;
    };
    std::vector<Task> tasks;
    PendingPicture& largest = shown.front();
    constexpr std::size_t manyShapes = 16 << 10; // Bytes of the document.
    bool isCut = false;
    if (shown.size() > 1 && largest.height >= 2) {
        documentFor(largest);
        isCut = largest.document.size() >= manyShapes && !hasText(largest);
    }
    const bool isInTurn =
        static_cast<float>(largest.width) * static_cast<float>(largest.height) > largestCutInWindows * windowPixels;
    for (PendingPicture& job : shown) {
        if (&job == &largest && isCut && isInTurn) {
            tasks.push_back({&job, 0, job.height, {}, true});
        } else if (&job == &largest && isCut) {
            tasks.push_back({&job, 0, job.height / 2, {}});
            tasks.push_back({&job, job.height / 2, job.height - job.height / 2, {}});
        } else {
            tasks.push_back({&job, 0, job.height, {}});
        }
    }
    const auto draw = [](Task& task) {
        PendingPicture& job = *task.job;
        const auto drawRows = [&job](int firstRow, int rows) {
            const bool isWhole = rows == job.height;
            std::optional<Bitmap> band;
            if (!isWhole) band.emplace(*job.bitmap, firstRow, rows);
            Bitmap& drawn = isWhole ? *job.bitmap : *band;
            std::string problem = rasterise(job.picture, job.document, job.size, drawn);
            if (job.mirrored) mirror(drawn);
            return problem;
        };
        if (!task.isInTurn) {
            task.problem = drawRows(task.firstRow, task.rows);
            return;
        }
        const std::string first = drawRows(0, job.height / 2);
        const std::string second = drawRows(job.height / 2, job.height - job.height / 2);
        task.problem = first.empty() ? second : first;
    };
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t index; (index = next++) < tasks.size();) {
            Task& task = tasks[index];
            if (task.job->document.empty()) documentFor(*task.job); // Only the halves of one picture share it.
            if (!hasText(*task.job)) draw(task);
        }
    };
    constexpr unsigned mostHelpers = 3;
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    const auto helperCount = static_cast<unsigned>(std::min<std::size_t>({mostHelpers, cores - 1, tasks.size() - 1}));
    std::vector<std::jthread> helpers;
    for (unsigned helper = 0; helper < helperCount; ++helper)
        helpers.emplace_back(work);
    work();
    helpers.clear();
    if (isCut) cairo_surface_mark_dirty(largest.bitmap->surface());
    for (Task& task : tasks)
        if (hasText(*task.job)) draw(task);
    const Task* last = nullptr;
    for (const Task& task : tasks) {
        const bool isSaid = last && last->job == task.job && !last->problem.empty();
        if (!task.problem.empty() && !isSaid)
            Log::error("The sprite \"" + task.job->picture.sprite + "\" cannot be drawn: " + task.problem);
        last = &task;
    }
}

namespace {

/// Where a rectangle may leave its mark once turned about its middle; a pixel more all round, for the filtering.
Rect turnedBounds(const Rect& rect, float degrees) {
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    const float cosine = std::abs(std::cos(radians)), sine = std::abs(std::sin(radians));
    const Vec2 half{(cosine * rect.size.x + sine * rect.size.y) / 2 + 1,
                    (sine * rect.size.x + cosine * rect.size.y) / 2 + 1};
    return {rect.centre() - half, half * 2};
}

PixelRect meet(const PixelRect& a, const PixelRect& b) {
    const int left = std::max(a.x, b.x), right = std::min(a.x + a.width, b.x + b.width);
    const int top = std::max(a.y, b.y), bottom = std::min(a.y + a.height, b.y + b.height);
    return left < right && top < bottom ? PixelRect{left, top, right - left, bottom - top} : PixelRect{};
}

std::size_t hashOf(const void* texture, const Rect& target, float degrees, Color tint, const PixelRect& clip) {
    std::size_t hash = std::hash<const void*>()(texture);
    for (const float part :
         {target.origin.x, target.origin.y, target.size.x, target.size.y, degrees, tint.r, tint.g, tint.b, tint.a})
        hash = mixed(hash, static_cast<long>(std::bit_cast<std::uint32_t>(part)));
    for (const int part : {clip.x, clip.y, clip.width, clip.height})
        hash = mixed(hash, part);
    return hash;
}

} // namespace

bool SdlPainter::Operation::operator==(const Operation& o) const {
    return texture == o.texture && target.origin == o.target.origin && target.size == o.target.size &&
           degrees == o.degrees && tint == o.tint && clip == o.clip;
}

void SdlPainter::fill(const PixelRect& area, Color color) {
    const PixelRect seen = meet(area, currentClip);
    if (seen.width <= 0) return;
    const Rect target{{area.x, area.y}, {area.width, area.height}};
    operations.push_back({nullptr, target, 0, color, currentClip, seen, color.a >= 1 ? seen : PixelRect{},
                          hashOf(nullptr, target, 0, color, currentClip)});
}

void SdlPainter::copyRaster(const Compositor::Texture& texture, const Rect& target, float degrees, Color tint,
                            bool isOpaque, const Use& use, bool isPassing) {
    const PixelRect seen = meet(PixelRect::nearestTo(turnedBounds(target, degrees)), currentClip);
    if (seen.width <= 0) {
        // Its ink lies outside the view, but not all of the picture: it is asked for again in the next frame, and
        // would be made again in every frame if it were let go when room is short.
        if (use.entry && use.reach.width > 0 && use.reach.height > 0)
            use.entry->rasters[use.rasterIndex].lastSeen = frame;
        return;
    }
    const PixelRect covered = isOpaque ? meet(PixelRect::nearestTo(target), currentClip) : PixelRect{};
    operations.push_back({texture, target, degrees, tint, currentClip, seen, covered,
                          hashOf(texture.get(), target, degrees, tint, currentClip), use.entry, use.rasterIndex,
                          use.reach, isPassing});
}

void SdlPainter::dropHidden() {
    // From the top down, gathering what opaque things cover. A raster counts as seen unless all that it may touch,
    // judged as a put-off picture is judged, is covered: else one that is hidden here could be let go, and made again
    // in the next frame.
    pixman_region32_t& covered = hidden->region;
    pixman_region32_clear(&covered);
    std::vector<bool> isHidden(operations.size());
    bool isAnyHidden = false;
    const auto isCovered = [&](const PixelRect& area) {
        const pixman_box32_t box{area.x, area.y, area.x + area.width, area.y + area.height};
        return pixman_region32_contains_rectangle(&covered, &box) == PIXMAN_REGION_IN;
    };
    for (std::size_t index = operations.size(); index-- > 0;) {
        const Operation& operation = operations[index];
        if (isCovered(operation.seen)) {
            isHidden[index] = isAnyHidden = true;
            if (operation.entry && !isCovered(operation.reach))
                operation.entry->rasters[operation.rasterIndex].lastSeen = frame;
            continue;
        }
        if (operation.entry) operation.entry->rasters[operation.rasterIndex].lastSeen = frame;
        const PixelRect& area = operation.covered;
        if (area.width > 0 && area.height > 0)
            pixman_region32_union_rect(&covered, &covered, area.x, area.y, static_cast<unsigned>(area.width),
                                       static_cast<unsigned>(area.height));
    }
    if (!isAnyHidden) return;
    std::size_t index = 0;
    std::erase_if(operations, [&](const Operation&) { return isHidden[index++]; });
}

void SdlPainter::compose(int width, int height) {
    // The frame is redrawn in bands of rows, in runs of columns: where something was drawn in only one of the two
    // frames, or in another order. Everywhere else the last frame's pixels are still right.
    const int bandCount = (height + bandHeight - 1) / bandHeight;
    std::vector<std::vector<std::pair<int, int>>> runs(bandCount);
    const auto mark = [&](const PixelRect& area) {
        const int first = std::max(area.y, 0) / bandHeight;
        const int last = std::min((area.y + area.height - 1) / bandHeight, bandCount - 1);
        for (int band = first; band <= last; ++band)
            runs[band].emplace_back(area.x, area.x + area.width);
    };
    const PixelRect whole{0, 0, width, height};
    composedClip = {};
    if (!compositor->begin(width, height) || !isLastFrameShown) {
        for (const Operation& operation : operations)
            draw(operation, operation.clip);
        changedAreas = {whole};
    } else {
        std::vector<std::pair<std::size_t, std::size_t>> before; // Hash and index.
        before.reserve(lastOperations.size());
        for (std::size_t index = 0; index < lastOperations.size(); ++index)
            before.emplace_back(lastOperations[index].hash, index);
        std::ranges::sort(before);
        std::vector<bool> isMatched(lastOperations.size());
        std::size_t after = 0;
        for (const Operation& operation : operations) {
            auto candidate = std::ranges::lower_bound(before, std::pair{operation.hash, after});
            while (candidate != before.end() && candidate->first == operation.hash &&
                   !(lastOperations[candidate->second] == operation))
                ++candidate;
            if (candidate == before.end() || candidate->first != operation.hash) {
                mark(operation.seen);
                continue;
            }
            isMatched[candidate->second] = true;
            after = candidate->second + 1;
        }
        for (std::size_t index = 0; index < lastOperations.size(); ++index)
            if (!isMatched[index]) mark(lastOperations[index].seen);
        redraw(runs, width, height);
    }
    compositor->end();
    isLastFrameShown = false;
    lastOperations = std::exchange(operations, {});
}

void SdlPainter::redraw(std::vector<std::vector<std::pair<int, int>>>& runs, int width, int height) {
    const int bandCount = static_cast<int>(runs.size());
    // Runs this close together are drawn through as one.
    constexpr int closeEnough = 48;
    std::vector<std::vector<PixelRect>> areas(bandCount);
    changedAreas.clear();
    for (int band = 0; band < bandCount; ++band) {
        std::ranges::sort(runs[band]);
        const int top = band * bandHeight, rows = std::min(bandHeight, height - top);
        for (std::size_t next = 0; next < runs[band].size();) {
            auto [left, right] = runs[band][next++];
            for (; next < runs[band].size() && runs[band][next].first <= right + closeEnough; ++next)
                right = std::max(right, runs[band][next].second);
            left = std::max(left, 0);
            right = std::min(right, width);
            if (left >= right) continue;
            areas[band].push_back({left, top, right - left, rows});
            changedAreas.push_back(areas[band].back());
        }
    }
    for (const Operation& operation : operations) {
        const PixelRect& seen = operation.seen;
        const int first = std::max(seen.y, 0) / bandHeight;
        const int last = std::min((seen.y + seen.height - 1) / bandHeight, bandCount - 1);
        for (int band = first; band <= last; ++band) {
            for (const PixelRect& area : areas[band]) {
                if (area.x >= seen.x + seen.width || seen.x >= area.x + area.width) continue;
                const PixelRect clip = meet(operation.clip, area);
                if (clip.width > 0) draw(operation, clip);
            }
        }
    }
}

void SdlPainter::draw(const Operation& operation, const PixelRect& clip) {
    if (std::exchange(composedClip, clip) != clip) compositor->setClip(clip);
    if (operation.texture)
        compositor->copy(operation.texture, operation.target, operation.degrees, operation.tint, operation.isPassing);
    else
        compositor->fill(PixelRect::nearestTo(operation.target), operation.tint);
}

void SdlPainter::present() {
    compositor->present(changedAreas);
    isLastFrameShown = true;
}

void SdlPainter::coverBackground(const PixelRect& area, bool isOpaque) {
    if (!background->isDue) return;
    const PixelRect clip = currentClip;
    const int left = std::max(area.x, clip.x), right = std::min(area.x + area.width, clip.x + clip.width);
    const int top = std::max(area.y, clip.y), bottom = std::min(area.y + area.height, clip.y + clip.height);
    if (left >= right || top >= bottom) return;
    pixman_region32_t& bare = background->region;
    if (isOpaque) {
        pixman_region32_t covered;
        pixman_region32_init_rect(&covered, left, top, right - left, bottom - top);
        pixman_region32_subtract(&bare, &bare, &covered);
        pixman_region32_fini(&covered);
        background->isDue = pixman_region32_not_empty(&bare);
        return;
    }
    const pixman_box32_t box{left, top, right, bottom};
    if (pixman_region32_contains_rectangle(&bare, &box) != PIXMAN_REGION_OUT) fillBackground();
}

void SdlPainter::fillBackground() {
    if (!std::exchange(background->isDue, false)) return;
    const PixelRect clip = std::exchange(currentClip, canvasArea);
    int count = 0;
    const pixman_box32_t* boxes = pixman_region32_rectangles(&background->region, &count);
    for (const pixman_box32_t& box : std::span(boxes, count))
        fill({box.x1, box.y1, box.x2 - box.x1, box.y2 - box.y1}, letterboxColor);
    currentClip = clip;
}

void SdlPainter::draw(const Picture& picture, std::size_t key, const Stamp& stamp) {
    drawCached(
        key, stamp, 0, [&](Bitmap& bitmap) { rasterise(picture, stamp.rect.size, bitmap); }, &picture);
}

void SdlPainter::draw(const TextBlock& text, std::size_t key, const Stamp& stamp) {
    const float overhang = text.style.outlineWidth / 2 + text.style.size / 4;
    drawCached(key, stamp, overhang, [&](Bitmap& bitmap) { rasterise(text, stamp.rect.size, bitmap); });
}

void SdlPainter::draw(const BoxStyle& box, std::size_t key, const Stamp& stamp) {
    const bool isPlain = box.radius == 0 && box.top == box.bottom && box.outlineWidth == 0 && box.lipHeight == 0;
    if (!isPlain || stamp.grey || stamp.transform.xAxis.y != 0) {
        if (drawInPieces(box, key, stamp)) return;
        return drawCached(key, stamp, 0, [&](Bitmap& bitmap) { rasterise(box, stamp.rect.size, bitmap); });
    }

    const Rect seen = stamp.transform.bounds(stamp.rect).intersection(stamp.clip);
    if (seen.empty()) return;
    const Color color = box.top * stamp.tint;
    const PixelRect area = PixelRect::nearestTo(toDevice.bounds(seen));
    clipTo(stamp.clip);
    coverBackground(area, color.a >= 1);
    fill(area, color);
}

bool SdlPainter::drawInPieces(const BoxStyle& box, std::size_t key, const Stamp& stamp) {
    // Between its rounded ends a box is the same in every column: a wide one is drawn from a narrow one of the same
    // height, its middle laid again and again, so that a panel's face does not take a screenful of raster. Each
    // piece is the narrow raster moved by whole pixels and clipped to its columns, which makes the same pixels.
    const Transform& placed = stamp.transform;
    if (placed.xAxis.y != 0 || placed.yAxis.x != 0 || placed.xAxis.x <= 0 || placed.yAxis.y <= 0) return false;
    const Vec2 size = stamp.rect.size;
    const float scale = std::min(stamp.restingScale * toDevice.xAxis.x, largestTextureSide / std::max(size.x, size.y));
    if (!(scale > 0)) return false;
    // What the rounded corners, the outline and the highlight's ends take at each side, and a little more.
    constexpr float highlightEnd = 10, margin = 2;
    const int side = static_cast<int>(std::ceil((box.radius + highlightEnd + box.outlineWidth + margin) * scale));
    constexpr int middle = 128; // Pixels of the middle in the narrow raster.
    const int whole = static_cast<int>(std::ceil(size.x * scale - .01f)), narrow = 2 * side + middle;
    if (whole < narrow + 2 * middle) return false;

    // Drawn at the same pixels to the unit as the whole would be, so that its ends come out as the whole's do.
    Stamp piece = stamp;
    piece.rect.size.x = size.x * static_cast<float>(narrow) / static_cast<float>(whole);
    const Vec2 narrowSize = piece.rect.size;
    // The narrow raster laid `shift` pixels right of the box's left edge, showing the box's columns [from, to).
    const auto lay = [&](int shift, int from, int to) {
        piece.transform = placed * Transform{.origin = {static_cast<float>(shift) / scale, 0}};
        // Its rows all, with the last one that the box's height only partly covers.
        const float rows = static_cast<float>(side) / scale;
        const Rect columns{{stamp.rect.origin.x + static_cast<float>(from) / scale, stamp.rect.origin.y - rows},
                           {static_cast<float>(to - from) / scale, size.y + 2 * rows}};
        piece.clip = stamp.clip.intersection(placed.bounds(columns));
        drawCached(key, piece, 0, [&](Bitmap& bitmap) { rasterise(box, narrowSize, bitmap); });
    };
    const int rightEnd = whole - side;
    lay(0, -side, side + middle);
    for (int from = side + middle; from < rightEnd; from += middle)
        lay(from - side, from, std::min(from + middle, rightEnd));
    lay(whole - narrow, rightEnd, whole + side);
    return true;
}

template <class Rasterise>
void SdlPainter::drawCached(std::size_t key, Stamp stamp, float overhang, const Rasterise& rasterise,
                            const Picture* picture) {
    const Vec2 size = stamp.rect.size;
    if (stamp.rect.empty() || stamp.clip.empty() || stamp.tint.a <= 0) return;
    stamp.transform.origin = stamp.transform(stamp.rect.origin);

    // Mirroring goes into the raster, so that a figure walking left is copied as quickly as one walking right.
    Transform& placed = stamp.transform;
    const bool mirrored = placed.xAxis.x * placed.yAxis.y < placed.xAxis.y * placed.yAxis.x;
    if (mirrored) placed = placed * Transform{{-1, 0}, {0, 1}, {size.x, 0}};

    key = mixed(mixed(mixed(key, nearest(size.x)), nearest(size.y)), stamp.grey + 2 * mirrored);
    const Rect area = Rect{{}, size}.grown(overhang);
    const float wanted = stamp.restingScale * toDevice.xAxis.x;
    const Vec2 largestSides = windowSize * largestSideInWindows;
    const float scale = std::min({wanted, largestTextureSide / std::max(area.size.x, area.size.y),
                                  largestSides.x / area.size.x, largestSides.y / area.size.y,
                                  std::sqrt(largestRasterInWindows * windowPixels / (area.size.x * area.size.y))});
    if (!(scale > 0)) return;

    // Nothing if the raster is put off until the pictures that the frame lacks have been gathered.
    const auto make = [&](float at) -> std::optional<Raster> {
        const auto pixels = [at](float length) { return std::max(1, static_cast<int>(std::ceil(length * at - .01f))); };
        const auto drawn =
            std::ranges::find_if(pending, [&](const PendingPicture& job) { return job.key == key && job.scale == at; });
        if (isGathering && picture) {
            const auto job = static_cast<std::size_t>(drawn - pending.begin());
            if (drawn == pending.end())
                pending.push_back(
                    {key, at, *picture, {}, size, area, pixels(area.size.x), pixels(area.size.y), mirrored});
            // As for anything that may let the background show through, the background goes down first: else it
            // would be laid at the end, over the place of the picture, and seem to hide it.
            const PixelRect reach = reachOf(area, stamp);
            clipTo(stamp.clip);
            coverBackground(reach, false);
            putOffDraws.push_back({job, operations.size(), reach});
            return std::nullopt;
        }
        if (drawn != pending.end() && drawn->isHidden) return std::nullopt;
        std::unique_ptr<Bitmap> bitmap = drawn != pending.end() && drawn->bitmap ? std::move(drawn->bitmap) : nullptr;
        if (!bitmap) {
            bitmap = std::make_unique<Bitmap>(area, pixels(area.size.x), pixels(area.size.y));
            rasterise(*bitmap);
            if (mirrored) mirror(*bitmap);
        }
        Raster raster = upload(*bitmap, stamp.grey);
        raster.area = {area.origin + raster.area.origin / at, raster.area.size / at};
        raster.scale = at;
        return raster;
    };
    Raster& raster = rasterFor(key, scale, make);
    // Text and boxes are cheap to keep and quick to make: they count as seen wherever they are drawn.
    if (!picture) raster.lastSeen = frame;
    if (!raster.texture) return;
    // The entry's rasters may move as others come in this frame: the operation finds its own by its place.
    Entry& entry = *recentDraws[cachedDraws - 1].entry;
    copy(raster, stamp, {&entry, static_cast<std::uint32_t>(&raster - entry.rasters.data()), reachOf(area, stamp)},
         raster.scale != wanted);
}

PixelRect SdlPainter::reachOf(const Rect& area, const Stamp& stamp) const {
    constexpr float filtering = 2;
    const PixelRect reach = PixelRect::nearestTo((toDevice * stamp.transform).bounds(area).grown(filtering));
    return meet(reach, PixelRect::nearestTo(toDevice.bounds(stamp.clip)));
}

template <class Make>
SdlPainter::Raster& SdlPainter::rasterFor(std::size_t key, float scale, const Make& make) {
    // A frame mostly draws what the last one drew, in the same order: the same draw of the last frame found the raster.
    const std::size_t index = cachedDraws++;
    if (index >= recentDraws.size()) recentDraws.resize(index + 1);
    RecentDraw& recent = recentDraws[index];
    if (recent.key == key && recent.rasters == rasterChanges && recent.raster->scale == scale) {
        recent.raster->lastUsed = frame;
        recent.raster->lastPainted = paintings;
        return *recent.raster;
    }
    if (recent.key != key || recent.entries != entryChanges) recent = {key, &cache[key], nullptr, entryChanges, 0};
    Raster& raster = rasterIn(*recent.entry, scale, make);
    recent.raster = &raster;
    recent.rasters = rasterChanges;
    return raster;
}

template <class Make>
SdlPainter::Raster& SdlPainter::rasterIn(Entry& entry, float scale, const Make& make) {
    const auto mismatch = [scale](const Raster& raster) { return std::abs(std::log(raster.scale / scale)); };
    auto best = std::ranges::find(entry.rasters, scale, &Raster::scale);
    if (best == entry.rasters.end()) {
        best = std::ranges::min_element(entry.rasters, {}, mismatch);
        // A raster that has served in this painting belongs to another thing with the same picture, not to a zoom.
        // One that served in the last frame is zooming, and so is one that only this frame's first painting drew:
        // else a frame that is painted again, for the pictures it gathered, would make every zooming thing anew,
        // at each step of the zoom, as the skill tree's sky did.
        const bool isZooming = best != entry.rasters.end() && best->lastPainted >= lastFramesPainting &&
                               best->lastPainted < paintings && mismatch(*best) < .7f;
        if (std::exchange(entry.wantedScale, scale) != scale) entry.wantedSince = frame;
        if (!isZooming || frame >= entry.wantedSince + framesToSettle) {
            // What first shows while other things zoom (a name fading in as the sky zooms out) would leave a raster
            // at a passing scale, and a text a font of that size, which Cairo keeps with its letters: every zoom
            // would leave new ones. It is made at the nearest of a few steps of scale, stretched like the rest, and
            // drawn sharp once it rests.
            constexpr float stepsPerOctave = 8;
            const float at = !isZooming && stretched
                                 ? std::exp2(std::round(std::log2(scale) * stepsPerOctave) / stepsPerOctave)
                                 : scale;
            if (at != scale) stretched = true;
            std::optional<Raster> made = make(at);
            if (!made) return putOff;
            best = entry.rasters.insert(entry.rasters.end(), std::move(*made));
            ++rasterChanges;
            cachedBytes_ += bytesPerEntry + best->pixelBytes;
            churnedBytes += best->pixelBytes;
        } else {
            stretched = true;
        }
    }
    best->lastUsed = frame;
    best->lastPainted = paintings;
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
    // Where the ink fills most of the bitmap, its pixels become the raster's: a large picture is not held twice
    // while it is copied, as a city's land of 32 MB with a few clear rows at 1080 x 1920 would be.
    std::shared_ptr<const void> owner;
    const long inked = static_cast<long>(part.width) * part.height, whole = static_cast<long>(stride) * bitmap.height();
    if (8 * inked >= 7 * whole)
        owner = {cairo_surface_reference(bitmap.surface()), [](const void* surface) {
                     cairo_surface_destroy(static_cast<cairo_surface_t*>(const_cast<void*>(surface)));
                 }};
    return {.texture = compositor->upload({first, part.width, part.height, stride, isOpaque, owner}),
            .area = {{part.x, part.y}, {part.width, part.height}},
            .width = part.width,
            .height = part.height,
            .pixelBytes = 4ul * static_cast<std::size_t>(owner ? whole : inked),
            .isOpaque = isOpaque};
}

void SdlPainter::copy(const Raster& raster, const Stamp& stamp, const Use& use, bool isPassing) {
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
    const bool isStraight = degrees == 0 && target.size == natural;
    const bool isOpaque = isStraight && raster.isOpaque && stamp.tint.a >= 1;
    coverBackground(isStraight ? PixelRect::nearestTo(target) : PixelRect::nearestTo(turnedBounds(target, degrees)),
                    isOpaque);
    copyRaster(raster.texture, target, degrees, stamp.tint, isOpaque, use, isPassing);
}

void SdlPainter::clipTo(const Rect& canvasRect) {
    const PixelRect clip = PixelRect::nearestTo(toDevice.bounds(canvasRect));
    currentClip = clip;
}

void SdlPainter::evict() {
    const std::size_t before = cachedBytes_;
    // Once a zoom or a resize has passed, the rasters a thing had at other scales only take room, however much there
    // is: of those that have not served for a while, the one that served last is kept.
    constexpr std::uint64_t framesToForget = 120;
    if (frame % 64 == 0) {
        for (auto& [key, entry] : cache) {
            if (entry.rasters.size() < 2) continue;
            const std::uint64_t newest = std::ranges::max(entry.rasters, {}, &Raster::lastUsed).lastUsed;
            std::erase_if(entry.rasters, [&](const Raster& raster) {
                const bool isPassed = raster.lastUsed < newest && raster.lastUsed + framesToForget < frame;
                if (isPassed) cachedBytes_ -= bytesPerEntry + raster.pixelBytes;
                return isPassed;
            });
        }
    }
    for (std::uint64_t age = 4096; cachedBytes_ > cacheBytes && age >= 4; age /= 4) {
        for (auto& [key, entry] : cache) {
            std::erase_if(entry.rasters, [&](const Raster& raster) {
                const bool isOld = raster.lastSeen + age < frame;
                if (isOld) cachedBytes_ -= bytesPerEntry + raster.pixelBytes;
                return isOld;
            });
        }
        if (std::erase_if(cache, [](const auto& entry) { return entry.second.rasters.empty(); }) > 0) ++entryChanges;
    }
    if (cachedBytes_ != before) ++rasterChanges;
    // Rasters and the turned poses of their pictures share one budget. A pose is quicker to make again than a raster,
    // and those that lie under a panel are not asked for, so they give way first: when a panel's or a scene's rasters
    // are made, the poses of what the panel hides go.
    const std::size_t droppedPoses =
        compositor->limitKept(std::max(fewestPoseBytes, cacheBytes - std::min(cacheBytes, cachedBytes_)));
    // Rasters of all sizes, poses, and the pictures they are made from, come and go with every scene; the holes they
    // leave in the heap would stay resident.
    constexpr std::size_t worthReturning = 16 << 20;
    if ((churnedBytes += before - cachedBytes_ + droppedPoses) >= worthReturning) {
        malloc_trim(0);
        churnedBytes = 0;
    }
}

void SdlPainter::dropTextures() {
    lastOperations.clear();
    isLastFrameShown = false;
    cache.clear();
    ++entryChanges;
    ++rasterChanges;
    cachedBytes_ = 0;
}

} // namespace quorrin
