// The shipped program drawing through SDL's OpenGL renderer, the road that it takes on a machine with a graphics card.
// Without one, Mesa draws OpenGL in software, slowly but on the same road.
#include "platform/desktop/compositor.hpp"
#include "platform/desktop/desktop_device.hpp"
#include "platform/desktop/offscreen.hpp"
#include "platform/desktop/owned.hpp"
#include "platform/desktop/sdl_painter.hpp"
#include "platform/graphics/draw_pacing.hpp"
#include "platform/scene/display_list.hpp"
#include "support/saves/progress.hpp"
#include "window/real_window.hpp"

#include <SDL.h>
#include <regex>

namespace quorrin {
namespace {

/// What the window logs whenever its pacing changes: so many frames drawn over a span at up to one rate, 0 while
/// paused.
struct DrawnSpan {
    int frames;
    double seconds;
    int rate;

    double perSecond() const { return frames / seconds; }
};

std::vector<DrawnSpan> drawnSpans(const std::string& log) {
    static const std::regex line(R"(Window: (\d+) frames? drawn in ([\d.]+) s (at up to (\d+) a second|while paused))");
    std::vector<DrawnSpan> spans;
    for (std::sregex_iterator found(log.begin(), log.end(), line), end; found != end; ++found) {
        const std::smatch& words = *found;
        spans.push_back({std::stoi(words[1]), std::stod(words[2]), words[4].matched ? std::stoi(words[4]) : 0});
    }
    return spans;
}

/// The busiest of the long spans at this rate.
std::optional<DrawnSpan> busiest(const std::vector<DrawnSpan>& spans, int rate, double leastSeconds) {
    std::optional<DrawnSpan> found;
    for (const DrawnSpan& span : spans)
        if (span.rate == rate && span.seconds >= leastSeconds && (!found || span.perSecond() > found->perSecond()))
            found = span;
    return found;
}

/// The colours of a picture averaged over blocks of 8 x 8 pixels, red, green and blue from 0 to 1. A part that is
/// missing, or drawn elsewhere, changes whole blocks; two ways of filtering a turned edge do not.
std::vector<float> blocks(const std::uint32_t* pixels, int width, int height, int stride) {
    constexpr int side = 8;
    std::vector<float> averages;
    for (int top = 0; top + side <= height; top += side) {
        for (int left = 0; left + side <= width; left += side) {
            for (const int shift : {16, 8, 0}) {
                int sum = 0;
                for (int y = top; y < top + side; ++y)
                    for (int x = left; x < left + side; ++x)
                        sum += pixels[y * stride + x] >> shift & 255;
                averages.push_back(static_cast<float>(sum) / (side * side * 255));
            }
        }
    }
    return averages;
}

float largestDifference(const std::vector<float>& a, const std::vector<float>& b) {
    float largest = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        largest = std::max(largest, std::abs(a[i] - b[i]));
    return largest;
}

TEST_F(RealWindow, OpenGLDrawsTheBusiestSceneAsTheSoftwareCompositorDoes) {
    SavedGame save(*this, Progress::LateGame);
    save.buildScene("A1", 30, 799, true);
    save.start();
    reveal("Floor1/LevelButton");
    wait(5);
    draw();
    const SDL_Surface* software = screen().pixels();
    const int width = software->w, height = software->h;
    const auto composed =
        blocks(static_cast<const std::uint32_t*>(software->pixels), width, height, software->pitch / 4);

    startServer();
    setenv("DISPLAY", display.c_str(), 1);
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    Owned<SDL_Window, SDL_DestroyWindow> hidden(
        SDL_CreateWindow("Test", 0, 0, width, height, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL));
    Owned<SDL_Renderer, SDL_DestroyRenderer> gl(hidden ? SDL_CreateRenderer(hidden.get(), -1, 0) : nullptr);
    // SDL is not quit: that would unload Mesa, and what Mesa keeps until the end of the process would then read as
    // leaks that name no library.
    const auto release = [&] {
        gl.reset();
        hidden.reset();
    };
    SDL_RendererInfo info{};
    if (!gl || SDL_GetRendererInfo(gl.get(), &info) || std::string_view(info.name) != "opengl") {
        const std::string why = SDL_GetError();
        release();
        GTEST_SKIP() << "This display has no OpenGL renderer (Mesa's libgl1-mesa-dri brings one): " << why;
    }
    std::vector<std::uint32_t> pixels(width * height);
    const auto drawn = [&](SdlPainter& painter) {
        painter.drawFrame(DisplayList());
        SDL_RenderReadPixels(gl.get(), nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), width * 4);
        return blocks(pixels.data(), width, height, width);
    };
    {
        SdlPainter painter(makeTextureCompositor(gl.get()));
        const auto accelerated = drawn(painter);
        EXPECT_LT(largestDifference(accelerated, composed), .12f);
        // As after a lost device: every texture is made again, and the picture is the same.
        painter.dropTextures();
        EXPECT_EQ(drawn(painter), accelerated);
    }
    release();
}

TEST_F(RealWindow, WithOpenGLTheWindowDrawsAsOftenAsThePacingAsks) {
    // Thirty managed floors, whose workers never stand still, so that there is always something new to draw.
    options.clock = localClock();
    SavedGame save(*this, Progress::LateGame, "A1");
    save.buildScene("A1", 30, 799, true);
    save.write();
    std::filesystem::copy(dataFolder(), scratchFile("data"));
    startServer();
    renderer = "opengl";
    game.emplace(command(), scratchFile("log"));
    keepTrying("the renderer",
               [&] { return contains(output("log"), "Window: ") || contains(output("log"), "cannot open a window"); });
    if (!contains(output("log"), "Window: drawing with SDL's opengl renderer")) {
        game->end(SIGTERM);
        GTEST_SKIP() << "This display has no OpenGL renderer (Mesa's libgl1-mesa-dri brings one), so the "
                        "accelerated path cannot be tried here. The game said:\n"
                     << output("log");
    }
    arrange();

    // Played: a finger held down and moved over the scene for five seconds.
    std::string drag = fmt::format("mousemove --window {} 270 300 mousedown 1", window);
    for (int step = 0; step < 100; ++step)
        drag += fmt::format(" mousemove --window {} 270 {} sleep 0.05", window, 300 + step % 50 * 6);
    xdotool(drag + " mouseup 1");
    // At rest, after the three seconds that a touch keeps the full rate.
    std::this_thread::sleep_for(8s);

    // Without focus.
    Process other(split("env DISPLAY=" + display + " xmessage -geometry +600+0 elsewhere", ' '), scratchFile("other"));
    keepTrying("the other window", [&] { return xdotool("search --onlyvisible --class xmessage", "otherWindow"); });
    xdotool("windowactivate --sync " + trim(output("otherWindow")));
    std::this_thread::sleep_for(6s);
    other.end(SIGTERM);

    // Minimised.
    const auto isPaused = [&] {
        const std::string log = output("log");
        const size_t paused = log.rfind("OfflineManager: paused"), resumed = log.rfind("OfflineManager: resumed");
        return paused != std::string::npos && (resumed == std::string::npos || paused > resumed);
    };
    keepTrying("the pause", isPaused, [&] { xdotool("windowminimize " + window); });
    std::this_thread::sleep_for(3s);
    keepTrying(
        "the return", [&] { return !isPaused(); }, [&] { xdotool("windowactivate " + window); });
    std::this_thread::sleep_for(1s);
    close(SIGTERM);

    const std::vector<DrawnSpan> spans = drawnSpans(output("log"));
    ASSERT_FALSE(spans.empty()) << output("log");
    for (const DrawnSpan& span : spans) {
        if (span.seconds < 1 || span.rate == 0) continue;
        EXPECT_LE(span.perSecond(), span.rate * 1.05 + 1) << span.frames << " frames in " << span.seconds << " s";
    }
    const auto played = busiest(spans, DrawPacing::fullRate, 4);
    ASSERT_TRUE(played) << output("log");
    // How many of the sixty a second are drawn is the renderer's speed, not the pacing's; a loaded machine under Mesa
    // keeps up with fewer.
    EXPECT_GT(played->perSecond(), 20) << "played: the finger's frames were not drawn";
    const auto resting = busiest(spans, DrawPacing::restingRate, 3);
    ASSERT_TRUE(resting) << output("log");
    EXPECT_GT(resting->perSecond(), 10) << "at rest: the workers' walk was not drawn";
    const auto unfocused = busiest(spans, DrawPacing::unfocusedRate, 4);
    ASSERT_TRUE(unfocused) << output("log");
    EXPECT_GT(unfocused->perSecond(), 5) << "without focus";
    const auto paused = busiest(spans, 0, 2);
    ASSERT_TRUE(paused) << output("log");
    EXPECT_EQ(paused->frames, 0) << "drawn while minimised";
}

} // namespace
} // namespace quorrin
