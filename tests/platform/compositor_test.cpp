#include "platform/desktop/bitmap.hpp"
#include "platform/desktop/blending.hpp"
#include "platform/desktop/compositor.hpp"
#include "platform/desktop/offscreen.hpp"
#include "platform/desktop/rasteriser.hpp"
#include "platform/desktop/sdl_painter.hpp"
#include "platform/scene/display_list.hpp"
#include "platform/widgets/image.hpp"
#include "platform/widgets/label.hpp"
#include "support/game_test.hpp"
#include "support/saves/progress.hpp"
#include "ui/kit.hpp"

#include <SDL.h>
#include <array>
#include <cstring>
#include <pixman.h>
#include <random>

namespace quorrin {
namespace {

/// A crowd of limbs, ears and bodies, turned and stretched as a working crowd is, over a backdrop.
class Crowd {
public:
    struct Part {
        int shape;
        Rect target;
        float degrees;
        Color tint;
    };

    static constexpr int width = 360, height = 640;

    Crowd() {
        std::mt19937 chance(16);
        std::uniform_real_distribution<float> unit(0, 1);
        for (int i = 0; i < 150; ++i) {
            const int shape = i % 3;
            const Vec2 size = Vec2{shapeSizes[shape].x, shapeSizes[shape].y} * (0.8f + 0.5f * unit(chance));
            const Vec2 centre{20 + unit(chance) * (width - 40), 20 + unit(chance) * (height - 40)};
            const Color tint = i % 7 == 0 ? rgb(0xffd0a0) : Color{};
            parts.push_back({shape, {centre - size / 2, size}, unit(chance) * 80 - 40, tint});
        }
    }

    /// The whole crowd, its parts swung a little further on in each frame.
    void draw(Compositor& compositor, int frame) const {
        auto& [shapes, backdrop] = uploads[&compositor];
        if (!backdrop) {
            shapes = uploadShapes(compositor);
            backdrop = uploadBackdrop(compositor);
        }
        compositor.begin(width, height);
        compositor.setClip({0, 0, width, height});
        compositor.copy(backdrop, {{}, {width, height}}, 0, {});
        for (const Part& part : parts) {
            const float swing = 12 * std::sin(static_cast<float>(frame) * .35f + part.target.origin.x);
            compositor.copy(shapes[part.shape], part.target, part.degrees + swing, part.tint);
        }
        compositor.end();
    }

    std::vector<Part> parts;

private:
    static constexpr Vec2 shapeSizes[] = {{18, 44}, {26, 22}, {48, 56}};
    /// A compositor's rasters are its own.
    mutable std::map<const Compositor*, std::pair<std::vector<Compositor::Texture>, Compositor::Texture>> uploads;

    static std::vector<Compositor::Texture> uploadShapes(Compositor& compositor) {
        std::vector<Compositor::Texture> textures;
        for (const Vec2 size : shapeSizes) {
            Bitmap bitmap({{}, size}, static_cast<int>(size.x), static_cast<int>(size.y));
            cairo_t* pen = bitmap.pen();
            cairo_save(pen);
            cairo_translate(pen, size.x / 2, size.y / 2);
            cairo_scale(pen, size.x / 2 - 2, size.y / 2 - 2);
            cairo_arc(pen, 0, 0, 1, 0, 2 * std::numbers::pi);
            cairo_restore(pen);
            bitmap.useColor(rgb(0xb48ce6));
            cairo_fill_preserve(pen);
            bitmap.useColor(rgb(0x3a1a0c));
            cairo_set_line_width(pen, 3);
            cairo_stroke(pen);
            cairo_rectangle(pen, size.x / 2 - 2, 4, 4, size.y / 3);
            bitmap.useColor(rgb(0xfff4e0));
            cairo_fill(pen);
            textures.push_back(
                compositor.upload({bitmap.pixels(), bitmap.width(), bitmap.height(), bitmap.width(), false}));
        }
        return textures;
    }

    static Compositor::Texture uploadBackdrop(Compositor& compositor) {
        std::vector<std::uint32_t> pixels(width * height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                pixels[y * width + x] = 0xff000000 | (0x80 + y / 8) << 16 | (0xc0 - x / 4) << 8 | 0xf0;
        return compositor.upload({pixels.data(), width, height, width, true});
    }
};

/// A frame in memory.
struct Frame {
    Owned<SDL_Surface, SDL_FreeSurface> surface{
        SDL_CreateRGBSurfaceWithFormat(0, Crowd::width, Crowd::height, 32, SDL_PIXELFORMAT_RGB888)};

    int channel(int x, int y, int shift) const {
        const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
        return static_cast<int>(reinterpret_cast<const std::uint32_t*>(row)[x] >> shift & 255);
    }
};

/// How many pixels of one frame lie clearly outside the range of the pixels around them in the other, either way. A
/// part that is off by a fraction of a pixel counts for nothing; one that is missing or misplaced counts for most of
/// its area.
int clearlyDifferentPixels(const Frame& one, const Frame& other) {
    constexpr int clearly = 24;
    const auto countOneWay = [](const Frame& a, const Frame& b) {
        int count = 0;
        for (int y = 1; y + 1 < Crowd::height; ++y) {
            for (int x = 1; x + 1 < Crowd::width; ++x) {
                int outside = 0;
                for (const int shift : {0, 8, 16}) {
                    int least = 255, most = 0;
                    for (int dy = -1; dy <= 1; ++dy)
                        for (int dx = -1; dx <= 1; ++dx) {
                            least = std::min(least, b.channel(x + dx, y + dy, shift));
                            most = std::max(most, b.channel(x + dx, y + dy, shift));
                        }
                    const int value = a.channel(x, y, shift);
                    outside = std::max({outside, least - value, value - most});
                }
                count += outside > clearly;
            }
        }
        return count;
    };
    return countOneWay(one, other) + countOneWay(other, one);
}

/// The largest difference of any channel of any pixel between two frames of one size.
int largestDifference(const SDL_Surface* one, const SDL_Surface* other) {
    int worst = 0;
    for (int y = 0; y < one->h; ++y) {
        const auto* a = static_cast<const std::uint8_t*>(one->pixels) + y * one->pitch;
        const auto* b = static_cast<const std::uint8_t*>(other->pixels) + y * other->pitch;
        for (int x = 0; x < one->w * 4; ++x)
            worst = std::max(worst, std::abs(a[x] - b[x]));
    }
    return worst;
}

TEST(SoftwareCompositor, KeepsTurnedPartsWhereExactTurningPutsThem) {
    Crowd crowd;
    Frame exact, kept;
    const auto exactly = makeSoftwareCompositor(exact.surface.get(), 0);
    const auto keeping = makeSoftwareCompositor(kept.surface.get());
    // Twice through the same swing: the poses are drawn the first time round, and copied the second.
    for (int frame = 0; frame < 12; ++frame) {
        crowd.draw(*keeping, frame % 6);
        if (frame != 3 && frame != 9 && frame != 11) continue;
        crowd.draw(*exactly, frame % 6);
        EXPECT_LT(clearlyDifferentPixels(exact, kept), 40) << "frame " << frame;
    }
    EXPECT_GT(keeping->keptBytes(), 0u);

    // The same measure sees one part out of place, or left out.
    Crowd moved = crowd, dropped = crowd;
    moved.parts[40].target.origin += Vec2{3, 2};
    dropped.parts.erase(dropped.parts.begin() + 41);
    for (const Crowd& broken : {moved, dropped}) {
        broken.draw(*keeping, 11 % 6);
        EXPECT_GT(clearlyDifferentPixels(exact, kept), 200);
    }
}

TEST(SoftwareCompositor, KeepsNoMorePosesThanItMay) {
    Crowd crowd;
    Frame frame;
    constexpr std::size_t budget = 64 << 10;
    const auto keeping = makeSoftwareCompositor(frame.surface.get(), budget);
    for (int step = 0; step < 40; ++step) {
        crowd.draw(*keeping, step);
        EXPECT_LE(keeping->keptBytes(), budget);
    }
}

TEST(SoftwareCompositor, GivesUpPosesWhenTheRastersNeedTheRoom) {
    Crowd crowd;
    Frame frame;
    const auto keeping = makeSoftwareCompositor(frame.surface.get());
    int step = 0;
    for (; step < 6; ++step)
        crowd.draw(*keeping, step);
    const std::size_t kept = keeping->keptBytes(), limit = kept / 4;
    ASSERT_GT(kept, 64u << 10);
    const std::size_t dropped = keeping->limitKept(limit);
    EXPECT_EQ(dropped, kept - keeping->keptBytes());
    EXPECT_LE(keeping->keptBytes(), limit);
    for (; step < 12; ++step) {
        crowd.draw(*keeping, step);
        EXPECT_LE(keeping->keptBytes(), limit);
    }
    // Once the room is given back, the poses are kept again.
    keeping->limitKept(SIZE_MAX);
    for (; step < 18; ++step)
        crowd.draw(*keeping, step);
    EXPECT_GT(keeping->keptBytes(), limit);
}

TEST(SoftwareCompositor, KeepsNoPosesOfAPictureThatSpinsSlowly) {
    // Rays behind a prize, turning on by a few steps in every frame and laid band by band, as a redrawn frame lays a
    // tall picture: each angle is asked for several times in its frame, and again only a turn later.
    constexpr int side = 200, band = 32;
    const Rect rays{{80, 120}, {side, side}};
    Bitmap bitmap({{}, {side, side}}, side, side);
    cairo_t* pen = bitmap.pen();
    for (int ray = 0; ray < 12; ray += 2) {
        cairo_move_to(pen, side / 2.0, side / 2.0);
        cairo_arc(pen, side / 2.0, side / 2.0, side / 2.0, ray * std::numbers::pi / 6,
                  (ray + 1) * std::numbers::pi / 6);
    }
    bitmap.useColor(rgb(0xffd35c));
    cairo_fill(pen);
    const PixelBlock pixels{bitmap.pixels(), side, side, side, false};
    Frame exact, kept;
    const auto exactly = makeSoftwareCompositor(exact.surface.get(), 0);
    const auto keeping = makeSoftwareCompositor(kept.surface.get());
    const Compositor::Texture exactRays = exactly->upload(pixels), keptRays = keeping->upload(pixels);
    const auto draw = [&](Compositor& compositor, const Compositor::Texture& texture, float degrees) {
        compositor.begin(Crowd::width, Crowd::height);
        for (int top = 0; top < Crowd::height; top += band) {
            compositor.setClip({0, top, Crowd::width, band});
            compositor.fill({0, 0, Crowd::width, Crowd::height}, rgb(0x7a3cc8));
            compositor.copy(texture, rays, degrees, {});
        }
        compositor.end();
    };

    // Past a whole turn, and drawn as exact turning draws it.
    for (int frame = 0; frame < 200; ++frame) {
        const float degrees = static_cast<float>(frame) * 2;
        draw(*keeping, keptRays, degrees);
        ASSERT_LT(keeping->keptBytes(), 4ul * side * side) << "frame " << frame;
    }
    draw(*exactly, exactRays, 199 * 2);
    EXPECT_LT(clearlyDifferentPixels(exact, kept), 40);
    // Held still, the picture's pose is kept after all.
    draw(*keeping, keptRays, 10);
    draw(*keeping, keptRays, 10);
    EXPECT_GT(keeping->keptBytes(), 4ul * side * side);
    draw(*exactly, exactRays, 10);
    EXPECT_LT(clearlyDifferentPixels(exact, kept), 40);
}

TEST(Blending, LaysPixelsToTheBitAsPixmanDoes) {
    if (!blending::isQuick()) GTEST_SKIP() << "this processor leaves blending to pixman";
    // Clear, opaque and translucent pixels in runs and alone, a few not premultiplied, over noise; rows of every
    // length up to a few times the eight pixels laid at once, from every offset.
    constexpr int width = 41, height = 24;
    std::mt19937 chance(7);
    std::vector<std::uint32_t> source(width * height), under(width * height);
    for (std::uint32_t& pixel : source) {
        const std::uint32_t kind = chance() % 5, alpha = kind == 0 ? 0 : kind == 1 ? 255 : chance() % 256;
        const auto channel = [&] { return kind == 4 ? chance() % 256 : chance() % (alpha + 1); };
        pixel = alpha << 24 | channel() << 16 | channel() << 8 | channel();
    }
    for (int run = 0; run < 8; ++run)
        std::fill_n(source.begin() + chance() % (width * height - 20), 17, run % 2 ? 0 : 0xff204060);
    std::ranges::generate(under, std::ref(chance));

    for (const bool isOpaque : {false, true}) {
        for (const unsigned fade : {255u, 254u, 128u, 1u, 0u}) {
            std::vector expected = under, laid = under;
            const Owned<pixman_image_t, pixman_image_unref> from(pixman_image_create_bits(
                isOpaque ? PIXMAN_x8r8g8b8 : PIXMAN_a8r8g8b8, width, height, source.data(), width * 4));
            const Owned<pixman_image_t, pixman_image_unref> into(
                pixman_image_create_bits(PIXMAN_x8r8g8b8, width, height, expected.data(), width * 4));
            const pixman_color_t alpha{0, 0, 0, static_cast<std::uint16_t>(fade * 257)};
            const Owned<pixman_image_t, pixman_image_unref> mask(fade < 255 ? pixman_image_create_solid_fill(&alpha)
                                                                            : nullptr);
            for (int y = 0; y < height; ++y) {
                const int left = y % 7, count = std::min(width - left, 1 + y * 2);
                pixman_image_composite32(PIXMAN_OP_OVER, from.get(), mask.get(), into.get(), left, y, 0, 0, left, y,
                                         count, 1);
                blending::over(&source[y * width + left], width, &laid[y * width + left], width, count, 1, fade,
                               isOpaque);
            }
            EXPECT_EQ(laid, expected) << (isOpaque ? "opaque" : "translucent") << ", faded to " << fade;

            // A block at once, into a wider picture.
            constexpr int wide = 50;
            std::vector<std::uint32_t> expectedBlock(wide * height, 0x00336699), laidBlock = expectedBlock;
            const Owned<pixman_image_t, pixman_image_unref> intoWide(
                pixman_image_create_bits(PIXMAN_x8r8g8b8, wide, height, expectedBlock.data(), wide * 4));
            pixman_image_composite32(PIXMAN_OP_OVER, from.get(), mask.get(), intoWide.get(), 5, 3, 0, 0, 9, 1, 30, 17);
            blending::over(&source[3 * width + 5], width, &laidBlock[wide + 9], wide, 30, 17, fade, isOpaque);
            EXPECT_EQ(laidBlock, expectedBlock) << (isOpaque ? "opaque" : "translucent") << " block, faded to " << fade;
        }
    }
}

TEST(Blending, LaysARasterByItsRowsSpansAsPixmanLaysAllOfIt) {
    if (!blending::isQuick()) GTEST_SKIP() << "this processor leaves blending to pixman";
    // Rows as a turned limb's are: a transparent margin, a translucent edge, an opaque middle, an edge and a margin.
    constexpr int width = 96;
    const struct {
        int margin, edge, solid, rightEdge;
    } rows[] = {{0, 0, 0, 0},  {3, 2, 60, 3},  {0, 0, 96, 0}, {11, 5, 1, 6},  {0, 9, 45, 18}, {17, 6, 0, 0},
                {1, 1, 50, 8}, {25, 0, 40, 0}, {6, 20, 0, 0}, {2, 3, 33, 31}, {7, 13, 32, 1}};
    constexpr int height = static_cast<int>(std::size(rows));
    std::mt19937 chance(12);
    const auto translucent = [&] {
        const std::uint32_t alpha = 1 + chance() % 254;
        const auto channel = [&] { return chance() % (alpha + 1); };
        return alpha << 24 | channel() << 16 | channel() << 8 | channel();
    };
    std::vector<std::uint32_t> raster(width * height, 0);
    for (int y = 0; y < height; ++y) {
        std::uint32_t* pixel = &raster[y * width + rows[y].margin];
        for (int x = 0; x < rows[y].edge; ++x)
            *pixel++ = translucent();
        for (int x = 0; x < rows[y].solid; ++x)
            *pixel++ = 0xff000000 | (chance() & 0xffffff);
        for (int x = 0; x < rows[y].rightEdge; ++x)
            *pixel++ = translucent();
    }
    // A second opaque run beyond a transparent gap, and pixels with colour but no alpha, which still add their colour
    // and so are not transparent.
    raster[6 * width + 70] = raster[6 * width + 71] = 0xff102030;
    raster[9 * width + 1] = raster[5 * width + 30] = 0x00200000;

    const std::vector spans = blending::rowSpans(raster.data(), width, height, width);
    EXPECT_EQ(spans[0].first, spans[0].end);
    EXPECT_EQ(spans[1], (blending::RowSpan{3, 68}));
    EXPECT_EQ(spans[2], (blending::RowSpan{0, 96}));
    EXPECT_EQ(spans[6], (blending::RowSpan{1, 72}));
    EXPECT_EQ(spans[9].first, 1);
    EXPECT_EQ(spans[5], (blending::RowSpan{17, 31}));

    // What the spans call transparent is scribbled over after they were learned: laying must not read it.
    std::vector scribbled = raster;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (x < spans[y].first || x >= spans[y].end) scribbled[y * width + x] = 0xdeadbeef;

    std::vector<std::uint32_t> under(width * height);
    std::ranges::generate(under, std::ref(chance));
    const Owned<pixman_image_t, pixman_image_unref> from(
        pixman_image_create_bits(PIXMAN_a8r8g8b8, width, height, raster.data(), width * 4));
    // Whole rows, and rows cut inside the margins, the edges and the middle.
    const std::pair<int, int> cuts[] = {{0, 96}, {4, 80}, {5, 40}, {13, 2}, {50, 46}, {95, 1}, {0, 3}, {9, 70}};
    for (const unsigned fade : {255u, 200u, 1u}) {
        const pixman_color_t alpha{0, 0, 0, static_cast<std::uint16_t>(fade * 257)};
        const Owned<pixman_image_t, pixman_image_unref> mask(fade < 255 ? pixman_image_create_solid_fill(&alpha)
                                                                        : nullptr);
        for (const auto& [left, count] : cuts) {
            for (const int top : {0, 4}) {
                std::vector expected = under, laid = under;
                const Owned<pixman_image_t, pixman_image_unref> into(
                    pixman_image_create_bits(PIXMAN_x8r8g8b8, width, height, expected.data(), width * 4));
                pixman_image_composite32(PIXMAN_OP_OVER, from.get(), mask.get(), into.get(), left, top, 0, 0, left, top,
                                         count, height - top);
                blending::over(&scribbled[top * width], width, &spans[top], left, &laid[top * width + left], width,
                               count, height - top, fade);
                EXPECT_EQ(laid, expected)
                    << "columns " << left << " to " << left + count << " from row " << top << ", faded to " << fade;
            }
        }
    }
}

using Redrawing = GameTest;

TEST_F(Redrawing, WhatChangedAloneMakesTheSamePictureAsAWholeFrame) {
    SavedGame save(*this, Progress::LateGame);
    save.buildScene("A1", 4, 200, true);
    save.start();
    reveal("Floor1/LevelButton");
    Offscreen changes, wholes;
    // A pose drawn straight into the frame and the same pose kept and copied may round a level apart.
    constexpr int rounding = 8;
    int worst = 0;
    for (int frame = 0; frame < 90; ++frame) {
        this->frame();
        if (frame == 40) tapNow("Floor1/LevelButton"); // A panel comes and goes over the running scene.
        if (frame == 70) backNow();
        changes.draw(engine());
        wholes.painting().showAllNextTime();
        wholes.draw(engine());
        worst = std::max(worst, largestDifference(changes.pixels(), wholes.pixels()));
    }
    EXPECT_LE(worst, rounding);
}

/// Writes down the texts and boxes it is asked to draw.
struct RecordingPainter : Painter {
    std::vector<std::string> drawn;

    void draw(const Picture& picture, std::size_t, const Stamp&) override { drawn.push_back(picture.sprite); }
    void draw(const BoxStyle& box, std::size_t, const Stamp&) override { drawn.push_back(box.top.html()); }
    void draw(const TextBlock& text, std::size_t, const Stamp&) override { drawn.push_back(text.markup); }
};

using Covers = GameTest;

TEST_F(Covers, NothingUnderAnOpaqueWallIsDrawn) {
    const struct {
        BoxStyle wall;
        std::vector<std::string> drawn;
    } cases[] = {
        {theme::flat(rgb(0xffe9c4), 0), {"#ffe9c4", "Above"}},
        {{rgb(0xffe9c4), rgb(0xf8d49c)}, {"#ffe9c4", "Above"}},
        {theme::flat(rgb(0xffe9c4, .6f), 0), {"Beneath", "#ffe9c4", "Above"}},
        {theme::flat(rgb(0xffe9c4), 24), {"Beneath", "#ffe9c4", "Above"}},
    };
    int scene = 0;
    for (const auto& [wall, drawn] : cases) {
        show(group("Panel", {label("", "Beneath", theme::body).size(400, 60), box("", wall).fill(),
                             label("", "Above", theme::body).size(400, 60)})
                 .fill(),
             "Covered" + std::to_string(++scene));
        RecordingPainter painter;
        DisplayList().paint(painter);
        EXPECT_EQ(painter.drawn, drawn);
    }
}

using Recording = GameTest;

TEST_F(Recording, EachListShowsWhatAnImageAndAMotionAreNow) {
    show(group("Panel", {box("Swatch", theme::flat(rgb(0xffe9c4), 0)).size(200, 100).at(300, 300)}).fill());
    Image& swatch = *object("Swatch").get<Image>();
    const auto drawn = [] {
        RecordingPainter painter;
        DisplayList().paint(painter);
        return painter.drawn;
    };
    EXPECT_EQ(drawn(), std::vector<std::string>{"#ffe9c4"});
    swatch.setSprite("icons/coin");
    EXPECT_EQ(drawn(), std::vector<std::string>{"icons/coin"});
    swatch.setBox(theme::flat(rgb(0x3070c0), 0));
    swatch.setBox(theme::flat(rgb(0x40a040), 0));
    EXPECT_EQ(drawn(), std::vector<std::string>{"#40a040"});

    const auto left = [] {
        float x = -1;
        DisplayList().forEach([&](const Object& drawn, const Stamp& stamp) {
            if (drawn.name() == "Swatch") x = stamp.transform(stamp.rect.origin).x;
        });
        return x;
    };
    EXPECT_EQ(left(), 200);
    object("Swatch").play([](float) { return Pose{.offset = {30, 0}}; });
    EXPECT_EQ(left(), 230);
}

/// Counts what it is asked to lay, and lays nothing.
class CountingCompositor : public Compositor {
public:
    int copies = 0, uploads = 0;
    Vec2 size{540, 960};
    /// The bytes of the rasters still held, the most held at any upload, the largest upload, and how many of a
    /// megabyte or more were handed over to be copied rather than kept where they were drawn.
    std::shared_ptr<std::size_t> held = std::make_shared<std::size_t>(0);
    std::size_t mostHeld = 0, largest = 0;
    int largeCopies = 0;

    Texture upload(const PixelBlock& pixels) override {
        ++uploads;
        const std::size_t bytes =
            4ul * static_cast<std::size_t>(pixels.width) * static_cast<std::size_t>(pixels.height);
        mostHeld = std::max(mostHeld, *held += bytes);
        largest = std::max(largest, bytes);
        if (!pixels.owner && bytes >= (1 << 20)) ++largeCopies;
        return std::shared_ptr<int>(new int, [held = held, bytes](const int* texture) {
            *held -= bytes;
            delete texture;
        });
    }
    Vec2 outputSize() override { return size; }
    bool begin(int, int) override { return false; }
    void setClip(const PixelRect&) override {}
    void fill(const PixelRect&, Color) override {}
    void copy(const Texture&, const Rect&, float, Color, bool) override { ++copies; }
    void end() override {}
    void present(const std::vector<PixelRect>&) override {}
};

TEST_F(Covers, NothingUnderAnOpaquePictureIsComposed) {
    const struct {
        float opacity;
        int copies;
    } cases[] = {{1, 2}, {.6f, 3}};
    int scene = 0;
    for (const auto& [opacity, copies] : cases) {
        show(group("Panel", {label("", "Beneath", theme::body).size(400, 60),
                             image("collectibles/ceremony/backdrop").fill().alpha(opacity),
                             label("", "Above", theme::body).size(400, 60)})
                 .fill(),
             "Backdrop" + std::to_string(++scene));
        auto counting = std::make_unique<CountingCompositor>();
        CountingCompositor& compositor = *counting;
        SdlPainter painter(std::move(counting));
        painter.drawFrame(DisplayList());
        EXPECT_EQ(compositor.copies, copies) << "opacity " << opacity;
    }
}

using Rasters = GameTest;

TEST_F(Rasters, ThoseThatAResizeLeftAtTheOldScaleAreLetGo) {
    show(group("Panel",
               {label("", "Text", theme::body).size(400, 60), image("collectibles/ceremony/backdrop").size(500, 300)})
             .fill(),
         "Resized");
    const auto painted = [](Vec2 first, int framesAtFirst, Vec2 then, int framesThen) {
        auto counting = std::make_unique<CountingCompositor>();
        CountingCompositor& compositor = *counting;
        SdlPainter painter(std::move(counting));
        compositor.size = first;
        for (int frame = 0; frame < framesAtFirst; ++frame)
            painter.drawFrame(DisplayList());
        compositor.size = then;
        for (int frame = 0; frame < framesThen; ++frame)
            painter.drawFrame(DisplayList());
        return painter.cachedBytes();
    };
    const std::size_t resized = painted({540, 960}, 10, {1080, 1920}, 200);
    EXPECT_EQ(resized, painted({1080, 1920}, 0, {1080, 1920}, 200));
    EXPECT_GT(resized, painted({540, 960}, 0, {540, 960}, 200));
}

TEST_F(Rasters, AZoomIsStretchedUntilItRestsEvenInFramesPaintedAgainForNewPictures) {
    // The sky of the skill tree zooms while new pictures come in: each such frame is painted twice, and the second
    // painting must not take the zooming raster that the first one stretched for another thing's.
    show(group("Panel", {image("icons/coin").size(120).at(270, 300).named("Zooming"),
                         image("skills/icons/type5").size(120).at(270, 700).named("Coming")})
             .fill(),
         "Zoom");
    for (const bool isComing : {false, true}) {
        auto counting = std::make_unique<CountingCompositor>();
        CountingCompositor& compositor = *counting;
        SdlPainter painter(std::move(counting));
        object("Zooming").setScale(1);
        painter.drawFrame(DisplayList());
        const int first = compositor.uploads;
        constexpr int steps = 20;
        int stretched = 0;
        for (int step = 1; step <= steps; ++step) {
            object("Zooming").setScale(1 + static_cast<float>(step) * .02f);
            if (isComing) object("Coming").get<Image>()->setSprite("skills/icons/type" + std::to_string(step + 5));
            painter.drawFrame(DisplayList());
            stretched += painter.isSettled() ? 0 : 1;
        }
        const int come = isComing ? steps : 0;
        EXPECT_EQ(stretched, steps) << (isComing ? "while pictures come" : "alone");
        EXPECT_EQ(compositor.uploads - first, come) << (isComing ? "while pictures come" : "alone");
        for (int frame = 0; frame < 10; ++frame)
            painter.drawFrame(DisplayList());
        EXPECT_TRUE(painter.isSettled());
        EXPECT_EQ(compositor.uploads - first, come + 1) << "the zoom is drawn sharp once it rests";
    }
}

TEST_F(Rasters, WhatFirstShowsDuringAZoomIsMadeAtOneOfAFewScales) {
    // A name that fades in while the sky zooms: a raster, and a font, at each passing scale would pile up.
    show(group("Panel", {group("Sky", {image("icons/coin").size(120).at(270, 300),
                                       label("Name", "Chocolate Continent", theme::body).size(400, 60).at(270, 700)})
                             .fill()})
             .fill(),
         "Sky");
    const auto shownAt = [&](float zoom) {
        auto counting = std::make_unique<CountingCompositor>();
        SdlPainter painter(std::move(counting));
        object("Sky").setScale(1);
        object("Name").hide();
        painter.drawFrame(DisplayList());
        object("Sky").setScale(zoom);
        object("Name").show();
        painter.drawFrame(DisplayList());
        EXPECT_FALSE(painter.isSettled());
        return painter.cachedBytes();
    };
    EXPECT_EQ(shownAt(1.10f), shownAt(1.12f));
}

TEST_F(Rasters, AZoomIntoACitysLandStaysWithinTheBudgetAtEveryMoment) {
    // Four notches of the wheel over a city at 1080 x 1920: its land grows from 1404 x 1534 pixels to 2700 x 2950,
    // most of it out of view.
    show(group("Town", {image("city/chocolate/land").size(2160, 2360).at(540, 960),
                        image("icons/coin").size(60).at(540, 960).named("Walker")})
             .fill(),
         "Town");
    constexpr std::array zooms{.65f, .8f, .95f, 1.1f, 1.25f};
    auto counting = std::make_unique<CountingCompositor>();
    CountingCompositor& compositor = *counting;
    compositor.size = {1080, 1920};
    SdlPainter painter(std::move(counting));
    for (const float scale : zooms) {
        object("Town").setScale(scale);
        for (int frame = 0; frame < 12; ++frame)
            painter.drawFrame(DisplayList());
    }
    EXPECT_TRUE(painter.isSettled());
    EXPECT_LE(compositor.largest, std::size_t{4 * 1080 * 1920 * 2})
        << "a picture drawn with over twice the window's pixels";
    EXPECT_LE(compositor.mostHeld, SdlPainter::defaultCacheBytes);
    EXPECT_EQ(compositor.largeCopies, 0) << "a large raster is held twice while it is copied";

    // Until the zoom rests, the land is stretched from the raster at hand, and no pose is kept of it, though what
    // walks over it has it laid again in each frame.
    Offscreen screen(1080, 1920);
    object("Town").setScale(zooms[0]);
    screen.draw(DisplayList());
    const std::size_t atRest = screen.painting().cachedBytes();
    object("Town").setScale(zooms[1]);
    for (int frame = 0; frame < 3; ++frame) {
        object("Walker").setPosition({540.f + 20 * static_cast<float>(frame), 960});
        screen.draw(DisplayList());
        EXPECT_FALSE(screen.isSettled());
        EXPECT_EQ(screen.painting().cachedBytes(), atRest);
    }
}

TEST_F(Rasters, ThoseThatGiveWayToANewScenesAreLetGoBeforeItsAreMade) {
    // Two translucent pictures the size of a window of 1080 x 1920 make way for two others in one frame, as a scene's
    // do for the next one's, and the four do not fit the budget: the old ones, which the last frame laid, must go
    // before the new ones are drawn, or all four are held at once.
    constexpr std::array before{"collectibles/ceremony/backdrop", "maps/continents/Location1"};
    constexpr std::array after{"maps/continents/Location2", "city/icecream/land"};
    Layouts layers;
    for (std::size_t layer = 0; layer < before.size(); ++layer)
        layers.push_back(image(before[layer]).fill().alpha(.5f).named("Layer" + std::to_string(layer)));
    show(group("Scene", std::move(layers)).fill(), "Scene");
    auto counting = std::make_unique<CountingCompositor>();
    CountingCompositor& compositor = *counting;
    compositor.size = {1080, 1920};
    constexpr std::size_t budget = 24 << 20;
    SdlPainter painter(std::move(counting), budget);
    for (int frame = 0; frame < 3; ++frame)
        painter.drawFrame(DisplayList());
    const std::size_t old = *compositor.held;
    for (std::size_t layer = 0; layer < after.size(); ++layer)
        object("Layer" + std::to_string(layer)).get<Image>()->setSprite(after[layer]);
    for (int frame = 0; frame < 3; ++frame)
        painter.drawFrame(DisplayList());
    ASSERT_GT(old + *compositor.held, budget) << "the four together fit the budget";
    EXPECT_LE(compositor.mostHeld, budget);
}

TEST_F(Rasters, OneWhoseInkLiesOutOfViewIsNotMadeAgainInEveryFrameWhenRoomIsShort) {
    // The chimney's ink is in the right half of its picture, which lies beyond the canvas's right edge here.
    show(group("Panel", {image("machine/chocolate/chimney_3").size(620, 560).at(1080, 960)}).fill(), "Chimney");
    auto counting = std::make_unique<CountingCompositor>();
    CountingCompositor& compositor = *counting;
    SdlPainter painter(std::move(counting), 1 << 10);
    for (int frame = 0; frame < 10; ++frame)
        painter.drawFrame(DisplayList());
    const int uploads = compositor.uploads;
    for (int frame = 0; frame < 30; ++frame)
        painter.drawFrame(DisplayList());
    EXPECT_EQ(compositor.uploads, uploads) << "made again and again";
    EXPECT_EQ(compositor.copies, 0) << "its ink is out of view";
}

TEST_F(Rasters, ThoseUnderAnOpaquePanelGiveWayWhenRoomIsShortAndComeBackWithIt) {
    show(group("Panel", {image("production/A1/house3").size(230, 280).at(130, 500),
                         image("collectibles/ceremony/backdrop").fill().named("Cover")})
             .fill(),
         "Hidden");
    // The cover's raster at 540 x 960, and room for less than the house's besides.
    constexpr std::size_t cover = 540 * 960 * 4, scant = cover + (32 << 10);
    const auto painted = [&](std::size_t cacheBytes, bool isCovered) {
        object("Cover").setActive(isCovered);
        auto counting = std::make_unique<CountingCompositor>();
        CountingCompositor& compositor = *counting;
        SdlPainter painter(std::move(counting), cacheBytes);
        for (int frame = 0; frame < 30; ++frame)
            painter.drawFrame(DisplayList());
        const int uploads = compositor.uploads;
        for (int frame = 0; frame < 30; ++frame)
            painter.drawFrame(DisplayList());
        EXPECT_EQ(compositor.uploads, uploads) << "made again and again";
        return std::pair{painter.cachedBytes(), compositor.uploads};
    };
    const auto [alone, coverOnly] = painted(scant, true);
    const auto [roomy, both] = painted(1 << 30, true);
    EXPECT_LT(alone + (32 << 10), roomy) << "the hidden house is kept when the room is short";
    EXPECT_EQ(coverOnly, both) << coverOnly;

    // Where nothing covers it, the house is drawn however short the room is; so it is once the cover goes.
    const auto [shown, house] = painted(64 << 10, false);
    EXPECT_EQ(house, 1);
    auto counting = std::make_unique<CountingCompositor>();
    CountingCompositor& compositor = *counting;
    SdlPainter painter(std::move(counting), scant);
    object("Cover").show();
    for (int frame = 0; frame < 30; ++frame)
        painter.drawFrame(DisplayList());
    object("Cover").hide();
    compositor.copies = 0;
    painter.drawFrame(DisplayList());
    EXPECT_EQ(compositor.copies, 1);
}

TEST_F(Rasters, AWideBoxIsLaidInPiecesOfANarrowOneAsTheWholeWouldBe) {
    // Rounded, shaded from top to bottom, outlined, with a lip and a highlight: all that makes its ends.
    const BoxStyle style{rgb(0xfff4e0), rgb(0xf0c890), 28, 5, rgb(0x5a2e14), 12, rgb(0xb07040), true};
    constexpr int width = 1000, height = 400, left = 40, top = 760;
    show(group("Panel", {box("Wide", style).size(width, height).at(540, 960)}).fill(), "Wide");
    Offscreen screen(1080, 1920);
    screen.draw(engine());

    Bitmap whole({{}, {width, height}}, width, height);
    rasterise(style, {width, height}, whole);
    const std::uint32_t* pixels = whole.pixels();
    int worst = 0;
    for (int y = 0; y < height; ++y) {
        const auto* row = static_cast<const std::uint32_t*>(screen.pixels()->pixels) +
                          static_cast<std::ptrdiff_t>(top + y) * screen.pixels()->pitch / 4 + left;
        for (int x = 0; x < width; ++x) {
            // The whole box laid over the letterbox's brown.
            const std::uint32_t from = pixels[y * width + x], alpha = from >> 24;
            for (const int shift : {0, 8, 16}) {
                const int under = static_cast<int>(0x2a1208u >> shift & 255);
                const int expected = static_cast<int>(from >> shift & 255) + (under * (255 - alpha) + 127) / 255;
                worst = std::max(worst, std::abs(static_cast<int>(row[x] >> shift & 255) - expected));
            }
        }
    }
    EXPECT_LE(worst, 1) << "a piece is missing or out of place";
    EXPECT_LT(screen.painting().cachedBytes(), 4u * width * height / 3) << "the whole box was kept";
}

TEST_F(Rasters, ThoseAFrameLacksAreDrawnSideBySideAsOneAtATime) {
    // As a scene's first frame meets them: pictures large and small, one of them twice, mirrored and grey, one with
    // text of its own, and one so large and busy that its halves are drawn at once.
    const std::vector<Layout> parts = {
        image("icons/coin").size(60).at(300, 1250),
        image("production/A1/house3").size(230, 280).at(130, 1500),
        image("city/chocolate/land").size(1000, 1100).at(540, 580),
        image("icons/coin").size(60).at(380, 1250),
        image("icons/coin").size(60).scaled(-1, 1).at(460, 1250),
        image("icons/coin").size(60).grey().at(300, 1330),
        image("figures/rodive/mood_good").size(90, 98).scaled(-1, 1).at(400, 1500),
        image("boosts/x2").size(90, 110).at(470, 1750),
    };
    const auto shown = [&](size_t count) {
        show(group("Panel", {parts.begin(), parts.begin() + static_cast<long>(count)}).fill(),
             "Pictures" + std::to_string(count));
    };
    Offscreen oneAtATime, together;
    for (size_t count = 1; count <= parts.size(); ++count) {
        shown(count);
        oneAtATime.draw(engine());
    }
    together.draw(engine());
    // A picture drawn in halves may round a level apart from the whole where its shapes meet the pixels differently.
    constexpr int rounding = 1;
    EXPECT_LE(largestDifference(oneAtATime.pixels(), together.pixels()), rounding);
}

} // namespace
} // namespace quorrin
