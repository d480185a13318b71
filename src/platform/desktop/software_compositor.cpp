#include "platform/desktop/blending.hpp"
#include "platform/desktop/compositor.hpp"
#include "platform/desktop/owned.hpp"

#include <SDL.h>
#include <cstdint>
#include <numbers>
#include <pixman.h>
#include <unordered_map>
#include <utility>
#include <vector>

namespace quorrin {
namespace {

using Pixmap = Owned<pixman_image_t, pixman_image_unref>;

/// How far a corner of a turned or stretched raster may land from where it belongs: half a pixel of the canvas, which
/// is a quarter of a pixel on a window half the canvas's size, and never less than a quarter of a window's pixel. That
/// cannot be seen, and it lets a swinging arm pass through few enough poses that each is drawn once and then only
/// copied; a larger window draws each pose larger, and so it passes through no more of them.
constexpr float canvasTolerance = .5f;
constexpr float finestTolerance = .25f;

/// A pose of a large picture is kept only when it is asked for again within so many drawn frames: a picture that
/// spins slowly, as the rays behind a prize do, comes round to the same angle only after many seconds. The parts of
/// a figure are smaller, and are kept whenever they come back.
constexpr std::uint64_t keptWithin = 150;
constexpr float largePicture = 180 * 180;

float poseTolerance(int width, int height) {
    const float scale = std::min(width / canvasSize.x, height / canvasSize.y);
    return std::max(finestTolerance, canvasTolerance * scale);
}

std::uint16_t word(float part) {
    return static_cast<std::uint16_t>(std::clamp(part, 0.0f, 1.0f) * 65535);
}

Pixmap solid(Color color) {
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

std::uint32_t tintBytes(Color tint) {
    const auto byte = [](float part) {
        return static_cast<std::uint32_t>(std::lround(std::clamp(part, 0.f, 1.f) * 255));
    };
    return byte(tint.r) << 16 | byte(tint.g) << 8 | byte(tint.b);
}

/// A turned, stretched or recoloured raster as it is drawn, snapped to the nearest of a few steps.
struct PoseKey {
    int angleStep, width, height, phaseX, phaseY;
    std::uint32_t tint;

    bool operator==(const PoseKey&) const = default;
};

struct PoseKeyHash {
    std::size_t operator()(const PoseKey& key) const {
        std::size_t hash = 0;
        for (const auto part : {key.angleStep, key.width, key.height, key.phaseX, key.phaseY, int(key.tint)})
            hash = hash * 0x100000001b3 ^ static_cast<std::size_t>(static_cast<unsigned>(part));
        return hash;
    }
};

/// Where a raster lands once it is stretched to `size` and turned about its centre, which lies `centre` past the
/// whole pixel `anchor`.
struct Placement {
    Vec2 anchor, centre, size;
    float degrees;

    PixelRect at(const PixelRect& part) const {
        return {static_cast<int>(anchor.x) + part.x, static_cast<int>(anchor.y) + part.y, part.width, part.height};
    }
};

/// Where each row of a translucent picture shows, learned once for the game's own loop; empty for an opaque picture,
/// and where pixman does the work.
using Spans = std::vector<blending::RowSpan>;

Spans spansOf(pixman_image_t* image) {
    if (!blending::isQuick() || pixman_image_get_format(image) != PIXMAN_a8r8g8b8) return {};
    return blending::rowSpans(pixman_image_get_data(image), pixman_image_get_width(image),
                              pixman_image_get_height(image), pixman_image_get_stride(image) / 4);
}

/// Empty until it has been asked for twice.
struct Pose {
    Pixmap image;
    Spans spans;
    /// Counted from the whole pixel up and left of the target's centre.
    PixelRect covered{};
    std::uint64_t lastUsed = 0;
    /// The frame that began the present run of asks, each within `keptWithin` of the one before.
    std::uint64_t firstAsked = 0;

    /// The spans, four bytes a row, are not counted: the poses kept, and so the picture, do not depend on them.
    std::size_t bytes() const {
        constexpr std::size_t bookkeeping = 128;
        return image ? bookkeeping + 4ul * pixman_image_get_width(image.get()) * pixman_image_get_height(image.get())
                     : bookkeeping;
    }
};

/// An uploaded raster, with the poses that recent frames drew it in. They go when it goes.
struct Sprite {
    Pixmap image;
    Spans spans;
    std::unordered_map<PoseKey, Pose, PoseKeyHash> poses;
    std::shared_ptr<std::size_t> poseBytes;
    bool isListed = false;

    ~Sprite() {
        for (const auto& [key, pose] : poses)
            *poseBytes -= pose.bytes();
    }
};

/// Where the frame is composed: straight into the pixels of an SDL surface when their layout is pixman's, else into a
/// picture of its own that is converted at the end.
class Target {
public:
    virtual ~Target() = default;
    virtual SDL_Surface* surface() = 0;
    virtual void show(const std::vector<PixelRect>& changed) = 0;
};

class SurfaceTarget : public Target {
public:
    explicit SurfaceTarget(SDL_Surface* target) : target(target) {}
    SDL_Surface* surface() override { return target; }
    void show(const std::vector<PixelRect>&) override {}

private:
    SDL_Surface* target;
};

class WindowTarget : public Target {
public:
    explicit WindowTarget(SDL_Window* window) : window(window) {}
    SDL_Surface* surface() override { return SDL_GetWindowSurface(window); }
    void show(const std::vector<PixelRect>& changed) override {
        std::vector<SDL_Rect> rects;
        for (const PixelRect& area : changed)
            rects.push_back({area.x, area.y, area.width, area.height});
        if (!rects.empty()) SDL_UpdateWindowSurfaceRects(window, rects.data(), static_cast<int>(rects.size()));
    }

private:
    SDL_Window* window;
};

class SoftwareCompositor : public Compositor {
public:
    SoftwareCompositor(std::unique_ptr<Target> target, std::size_t poseBudget)
        : target(std::move(target)), poseBudget(poseBudget) {}

    Texture upload(const PixelBlock& pixels) override {
        // Without an alpha channel a raster is copied instead of blended.
        const auto format = pixels.isOpaque ? PIXMAN_x8r8g8b8 : PIXMAN_a8r8g8b8;
        pixman_image_t* image = nullptr;
        if (pixels.owner) {
            // Kept where they are: a large raster is not held twice while it is made, nor copied.
            image = pixman_image_create_bits(format, pixels.width, pixels.height,
                                             const_cast<std::uint32_t*>(pixels.first), pixels.stride * 4);
            if (!image) return {};
            pixman_image_set_destroy_function(
                image, [](pixman_image_t*, void* owner) { delete static_cast<std::shared_ptr<const void>*>(owner); },
                new std::shared_ptr<const void>(pixels.owner));
        } else {
            image = pixman_image_create_bits_no_clear(format, pixels.width, pixels.height, nullptr, 0);
            if (!image) return {};
            for (int y = 0; y < pixels.height; ++y)
                std::copy_n(pixels.first + y * pixels.stride, pixels.width,
                            pixman_image_get_data(image) + y * pixels.width);
        }
        auto sprite = std::make_shared<Sprite>();
        sprite->image.reset(image);
        sprite->spans = spansOf(image);
        sprite->poseBytes = poseBytes;
        return sprite;
    }

    Vec2 outputSize() override {
        const SDL_Surface* surface = target->surface();
        return surface ? Vec2{surface->w, surface->h} : Vec2{};
    }

    bool begin(int width, int height) override {
        ++frame;
        last = {};
        tolerance = poseTolerance(width, height);
        SDL_Surface* const last = std::exchange(surface, target->surface());
        const bool isDirect =
            surface && surface->w == width && surface->h == height &&
            (surface->format->format == SDL_PIXELFORMAT_RGB888 || surface->format->format == SDL_PIXELFORMAT_ARGB8888);
        locked = isDirect && SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) == 0;
        if (isDirect) {
            frameImage.reset(pixman_image_create_bits(PIXMAN_x8r8g8b8, width, height,
                                                      static_cast<std::uint32_t*>(surface->pixels), surface->pitch));
            converted.reset();
        } else {
            if (!converted || converted->w != width || converted->h != height)
                converted.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888));
            frameImage.reset(converted ? pixman_image_create_bits(PIXMAN_x8r8g8b8, width, height,
                                                                  static_cast<std::uint32_t*>(converted->pixels),
                                                                  converted->pitch)
                                       : nullptr);
        }
        const bool isSame = surface == last && isDirect && width == lastWidth && height == lastHeight;
        lastWidth = width;
        lastHeight = height;
        return isSame;
    }

    void setClip(const PixelRect& newClip) override { clip = newClip; }

    void fill(const PixelRect& rect, Color color) override { blend(solid(color).get(), nullptr, rect); }

    void copy(const Texture& texture, const Rect& target, float degrees, Color tint, bool isPassing) override {
        // A copy that is redrawn in several parts of the frame, one after the other, is looked up once.
        if (texture.get() == last.texture && target.origin == last.target.origin && target.size == last.target.size &&
            degrees == last.degrees && tint == last.tint && last.image)
            return lay(last.image, last.spans, last.area);
        last = {texture.get(), target, degrees, tint};
        auto& sprite = *static_cast<Sprite*>(texture.get());
        pixman_image_t* source = sprite.image.get();
        if (tint.a < 1) last.fadeAlpha = word(tint.a) >> 8;
        const Vec2 natural{pixman_image_get_width(source), pixman_image_get_height(source)};
        const bool isRecoloured = tint.withAlpha(1) != Color{};
        // A recoloured raster that is neither turned nor stretched keeps to whole pixels, as a plain one does.
        const bool isStraight = degrees == 0 && target.size == natural;
        if (isStraight && !isRecoloured) {
            last.image = source;
            last.spans = &sprite.spans;
            last.area = PixelRect::nearestTo(target);
            return lay(source, last.spans, last.area);
        }

        const PixelRect snapped = PixelRect::nearestTo(target);
        const Vec2 centre = target.centre();
        Placement exact{{std::floor(centre.x), std::floor(centre.y)}, {}, target.size, degrees};
        exact.centre = centre - exact.anchor;
        if (isStraight) exact = {{snapped.x, snapped.y}, natural / 2, natural, 0};
        // A raster stretched while a zoom goes on is drawn sharp at its new size once the zoom rests, so a pose of it
        // would serve a few frames at most; one that is stretched because it is too large to be drawn at its size
        // would make a pose that large. One of a city's land zoomed in at 1080 x 1920 takes 30 MB.
        if (poseBudget == 0 || isPassing) {
            const Pixmap recoloured = isRecoloured ? tinted(source, tint) : nullptr;
            return drawTurned(recoloured ? recoloured.get() : source, exact, fade());
        }

        // The pose is snapped to a few steps of angle, size and position. It is drawn straight into the frame when it
        // is first asked for, as a passing zoom is; asked for again, it is drawn once more and kept, then copied. A
        // large picture's pose that is asked for twice in its first frame only (a tall picture is laid band by band)
        // is kept to the end of that frame: each angle of a spinning picture would otherwise be kept, and push out the
        // poses of the parts that swing to and fro.
        // Positions between whole pixels are kept in halves, unless half a pixel is near enough; a step in size
        // moves each edge by a quarter of it.
        const float phasesPerPixel = tolerance < .5f ? 2 : 1, sizeStep = 4 * tolerance;
        const Vec2 steps{std::round(centre.x * phasesPerPixel), std::round(centre.y * phasesPerPixel)};
        Placement snappedPose = exact;
        PoseKey key{0, -1, -1, -1, -1, tintBytes(tint)};
        if (!isStraight) {
            snappedPose.anchor = {std::floor(steps.x / phasesPerPixel), std::floor(steps.y / phasesPerPixel)};
            key.phaseX = static_cast<int>(steps.x - snappedPose.anchor.x * phasesPerPixel);
            key.phaseY = static_cast<int>(steps.y - snappedPose.anchor.y * phasesPerPixel);
            key.width = static_cast<int>(std::lround(target.size.x / sizeStep));
            key.height = static_cast<int>(std::lround(target.size.y / sizeStep));
            // A step of angle moves the farthest corner by twice the tolerance, so the nearest step is near enough.
            const float radius = std::max(target.size.length() / 2, 1.f);
            const float stepDegrees = 2 * tolerance / radius * 180 / std::numbers::pi_v<float>;
            key.angleStep = static_cast<int>(std::lround(std::remainder(degrees, 360.f) / stepDegrees));
            snappedPose.centre = Vec2{key.phaseX, key.phaseY} / phasesPerPixel;
            snappedPose.size = Vec2{key.width, key.height} * sizeStep;
            snappedPose.degrees = static_cast<float>(key.angleStep) * stepDegrees;
        }

        const auto [found, isNew] = sprite.poses.try_emplace(key);
        Pose& pose = found->second;
        const bool isLarge = target.size.x * target.size.y > largePicture;
        const bool isAskedAgain = !isNew && (!isLarge || frame - pose.lastUsed <= keptWithin);
        if (!isAskedAgain) pose.firstAsked = frame;
        pose.lastUsed = frame;
        if (pose.image) {
            last.image = pose.image.get();
            last.spans = &pose.spans;
            last.area = snappedPose.at(pose.covered);
            return lay(last.image, last.spans, last.area);
        }
        const Pixmap recoloured = isRecoloured ? tinted(source, tint) : nullptr;
        pixman_image_t* const coloured = recoloured ? recoloured.get() : source;
        if (isNew) {
            *poseBytes += pose.bytes();
            if (!std::exchange(sprite.isListed, true)) posed.push_back(std::static_pointer_cast<Sprite>(texture));
        } else if (isAskedAgain) {
            if (isLarge && pose.firstAsked == frame)
                passing.push_back({std::static_pointer_cast<Sprite>(texture), key});
            *poseBytes -= pose.bytes();
            pose.covered = turn(coloured, snappedPose);
            if (pose.covered.width > 0 && pose.covered.height > 0)
                pose.image.reset(
                    pixman_image_create_bits(PIXMAN_a8r8g8b8, pose.covered.width, pose.covered.height, nullptr, 0));
            if (pose.image) {
                pixman_image_composite32(PIXMAN_OP_SRC, coloured, nullptr, pose.image.get(), 0, 0, 0, 0, 0, 0,
                                         pose.covered.width, pose.covered.height);
                pose.spans = spansOf(pose.image.get());
            }
            unturn(coloured);
            *poseBytes += pose.bytes();
        }
        if (pose.image)
            lay(pose.image.get(), &pose.spans, snappedPose.at(pose.covered));
        else
            drawTurned(coloured, snappedPose, fade());
    }

    void end() override {
        last = {};
        for (const auto& [weak, key] : passing) {
            const std::shared_ptr<Sprite> sprite = weak.lock();
            if (!sprite) continue;
            if (const auto found = sprite->poses.find(key); found != sprite->poses.end()) {
                *poseBytes -= found->second.bytes();
                found->second.image.reset();
                found->second.spans = {};
                *poseBytes += found->second.bytes();
            }
        }
        passing.clear();
        if (frame % 256 == 0)
            std::erase_if(posed, [](const std::weak_ptr<Sprite>& sprite) { return sprite.expired(); });
        frameImage.reset();
        if (locked) SDL_UnlockSurface(surface);
        locked = false;
        if (converted && surface) SDL_BlitSurface(converted.get(), nullptr, surface, nullptr);
        evictPoses();
    }

    void present(const std::vector<PixelRect>& changed) override { target->show(changed); }
    std::size_t keptBytes() const override { return *poseBytes; }
    std::size_t limitKept(std::size_t bytes) override {
        keptLimit = bytes;
        const std::size_t before = *poseBytes;
        evictPoses();
        return before > *poseBytes ? before - *poseBytes : 0;
    }

private:
    /// Sets the source up to be turned and stretched into place. What it covers is counted from the anchor.
    static PixelRect turn(pixman_image_t* source, const Placement& placement) {
        const Vec2 natural{pixman_image_get_width(source), pixman_image_get_height(source)};
        const Transform placed =
            Transform::place(placement.centre, natural / 2,
                             {placement.size.x / natural.x, placement.size.y / natural.y}, placement.degrees);
        const PixelRect covered = PixelRect::nearestTo(placed.bounds({{}, natural}).grown(1));
        const Transform back = placed.inverse() * Transform{.origin = {covered.x, covered.y}};
        const auto fixed = [](float value) { return pixman_double_to_fixed(std::clamp(value, -3e4f, 3e4f)); };
        const pixman_transform_t matrix{{{fixed(back.xAxis.x), fixed(back.yAxis.x), fixed(back.origin.x)},
                                         {fixed(back.xAxis.y), fixed(back.yAxis.y), fixed(back.origin.y)},
                                         {0, 0, pixman_fixed_1}}};
        pixman_image_set_transform(source, &matrix);
        pixman_image_set_filter(source, PIXMAN_FILTER_BILINEAR, nullptr, 0);
        return covered;
    }

    static void unturn(pixman_image_t* source) {
        pixman_image_set_transform(source, nullptr);
        pixman_image_set_filter(source, PIXMAN_FILTER_NEAREST, nullptr, 0);
    }

    /// For pixman to fade the last copy by, if it asks for less than all of it.
    pixman_image_t* fade() {
        if (last.tint.a < 1 && !last.fade) last.fade = solid(Color{}.withAlpha(last.tint.a));
        return last.fade.get();
    }

    void drawTurned(pixman_image_t* source, const Placement& placement, pixman_image_t* fade) {
        const PixelRect covered = turn(source, placement);
        blend(source, fade, placement.at(covered));
        unturn(source);
    }

    /// Lays the source, from its top left corner on, over as much of `area` as the clip allows.
    void blend(pixman_image_t* source, pixman_image_t* mask, const PixelRect& area) {
        const int left = std::max(area.x, clip.x), right = std::min(area.x + area.width, clip.x + clip.width);
        const int top = std::max(area.y, clip.y), bottom = std::min(area.y + area.height, clip.y + clip.height);
        if (left >= right || top >= bottom || !frameImage) return;

        pixman_image_composite32(PIXMAN_OP_OVER, source, mask, frameImage.get(), left - area.x, top - area.y, 0, 0,
                                 left, top, right - left, bottom - top);
    }

    /// The same for a raster or a pose that is neither turned nor stretched, faded as the last copy asks, by the
    /// game's own loop where the processor can do it quicker than pixman, which then reads only what the rows' spans
    /// say shows.
    void lay(pixman_image_t* source, const Spans* spans, const PixelRect& area) {
        if (!isQuick) return blend(source, fade(), area);
        const int left = std::max(area.x, clip.x), right = std::min(area.x + area.width, clip.x + clip.width);
        const int top = std::max(area.y, clip.y), bottom = std::min(area.y + area.height, clip.y + clip.height);
        if (left >= right || top >= bottom || !frameImage) return;

        const bool isOpaque = pixman_image_get_format(source) == PIXMAN_x8r8g8b8;
        const int sourceStride = pixman_image_get_stride(source) / 4,
                  frameStride = pixman_image_get_stride(frameImage.get()) / 4;
        const std::uint32_t* from = pixman_image_get_data(source) + (top - area.y) * sourceStride + (left - area.x);
        std::uint32_t* into = pixman_image_get_data(frameImage.get()) + top * frameStride + left;
        if (spans && !spans->empty())
            return blending::over(pixman_image_get_data(source) + (top - area.y) * sourceStride, sourceStride,
                                  spans->data() + (top - area.y), left - area.x, into, frameStride, right - left,
                                  bottom - top, last.fadeAlpha);
        blending::over(from, sourceStride, into, frameStride, right - left, bottom - top, last.fadeAlpha, isOpaque);
    }

    /// The poses that have not been asked for the longest go first, once there are too many; if this frame's alone
    /// are too many, all go, and each part is turned straight into the frame, as if it were asked for the first time.
    void evictPoses() {
        const std::size_t budget = std::min(poseBudget, keptLimit);
        if (*poseBytes <= budget) return;
        std::erase_if(posed, [](const std::weak_ptr<Sprite>& sprite) { return sprite.expired(); });
        for (std::uint64_t age = 1024; *poseBytes > budget; age /= 2) {
            for (const std::weak_ptr<Sprite>& weak : posed) {
                const std::shared_ptr<Sprite> sprite = weak.lock();
                if (!sprite) continue;
                std::erase_if(sprite->poses, [&](const auto& entry) {
                    const bool isOld = entry.second.lastUsed + age < frame || age == 0;
                    if (isOld) *poseBytes -= entry.second.bytes();
                    return isOld;
                });
            }
            if (age == 0) break;
        }
    }

    std::unique_ptr<Target> target;
    /// The copy asked for last, and what it came to, if that was a plain blend.
    struct {
        const void* texture = nullptr;
        Rect target;
        float degrees = 0;
        Color tint;
        /// Made when pixman needs it.
        Pixmap fade;
        /// Out of 255, as pixman takes it from `fade`.
        unsigned fadeAlpha = 255;
        pixman_image_t* image = nullptr;
        const Spans* spans = nullptr;
        PixelRect area{};
    } last;
    SDL_Surface* surface = nullptr;
    int lastWidth = 0, lastHeight = 0;
    Owned<SDL_Surface, SDL_FreeSurface> converted;
    bool locked = false;
    Pixmap frameImage;
    PixelRect clip{};
    std::uint64_t frame = 0;
    /// Poses made for this frame alone.
    std::vector<std::pair<std::weak_ptr<Sprite>, PoseKey>> passing;
    std::shared_ptr<std::size_t> poseBytes = std::make_shared<std::size_t>(0);
    std::size_t poseBudget;
    /// What the painter leaves to poses, besides its rasters.
    std::size_t keptLimit = SIZE_MAX;
    float tolerance = finestTolerance;
    bool isQuick = blending::isQuick();
    /// The sprites that have poses, perhaps gone by now.
    std::vector<std::weak_ptr<Sprite>> posed;
};

} // namespace

std::unique_ptr<Compositor> makeSoftwareCompositor(SDL_Window* window, std::size_t poseBudget) {
    return std::make_unique<SoftwareCompositor>(std::make_unique<WindowTarget>(window), poseBudget);
}

std::unique_ptr<Compositor> makeSoftwareCompositor(SDL_Surface* surface, std::size_t poseBudget) {
    return std::make_unique<SoftwareCompositor>(std::make_unique<SurfaceTarget>(surface), poseBudget);
}

} // namespace quorrin
