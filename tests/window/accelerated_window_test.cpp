// The shipped program drawing through SDL's OpenGL renderer, the road that it takes on a machine with a graphics card.
// Without one, Mesa draws OpenGL in software, slowly but on the same road.
#include "platform/desktop/desktop_device.hpp"
#include "platform/graphics/draw_pacing.hpp"
#include "support/saves/progress.hpp"
#include "window/real_window.hpp"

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
    EXPECT_GT(played->perSecond(), DrawPacing::restingRate + 5) << "played: the finger did not bring the full rate";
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
