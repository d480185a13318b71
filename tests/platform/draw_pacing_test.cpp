#include "platform/graphics/draw_pacing.hpp"
#include "platform/scene/input.hpp"
#include "platform/storage/files.hpp"
#include "platform/widgets/scroll_view.hpp"
#include "sturdy/random_player.hpp"
#include "support/game_test.hpp"
#include "support/saves/progress.hpp"

#include <filesystem>
#include <sstream>

namespace quorrin {
namespace {

using namespace std::chrono_literals;
using Clock = DrawPacing::Clock;

/// Sums up where every object of the loaded scenes stands, shown or not, which no save holds.
std::string placesOfEverything() {
    std::ostringstream places;
    const std::function<void(const Object&)> add = [&](const Object& object) {
        places << object.name() << (object.isActive() ? '@' : '~') << object.position().x << ',' << object.position().y
               << ';';
        for (const Object* child : object.children())
            add(*child);
    };
    for (Scene* scene : Scenes::loaded())
        add(scene->root());
    return fmt::format("{:016x}", std::hash<std::string>{}(places.str()));
}

/// Drawing works out layouts and poses, but must never change the game: the same seeded play, with every frame
/// drawn, some or none, leaves the same save files to the byte and takes the same steps. Nor may the rests that
/// components take between frames: played once more with every component stepped in every frame, it saves the same.
TEST(DrawingRate, TheSameSeededPlaySavesTheSameWhateverIsDrawn) {
    constexpr int actions = 300;
    struct Start {
        Progress progress;
        const char* place;
        unsigned seed;
    };
    for (const Start& start : {Start{Progress::MidGame, "A1", 3}, Start{Progress::LateGame, "Icecream_City", 8}}) {
        struct Run {
            int drawsPerSecond;
            bool ignoresRests = false;
            TemporaryFolder folder;
            std::vector<std::string> steps;
            std::map<std::string, std::string> files;
        };
        Run runs[] = {{0}, {15}, {30}, {60}, {30, true}};
        for (Run& run : runs) {
            Trial trial([&](Trial& own) {
                Harness game;
                game.options.dataFolder = run.folder.path();
                game.options.seed = start.seed;
                game.options.drawsPerSecond = run.drawsPerSecond;
                game.options.ignoresRests = run.ignoresRests;
                SavedGame(game, start.progress, start.place).write();
                game.launch();
                RandomPlayer player(game, own, start.seed);
                player.play(actions);
                player.findWayOn();
                own.step(fmt::format("everything stands at {}", placesOfEverything()));
                const int drawn = game.framesDrawn();
                game.quit();
                own.step(fmt::format("drew {} frames", drawn));
            });
            EXPECT_EQ(trial.faults(), "") << run.drawsPerSecond << " a second";
            run.steps = trial.steps();
            for (const auto& entry : std::filesystem::directory_iterator(run.folder.path()))
                run.files[entry.path().filename()] = readWholeFile(entry.path()).value_or("unreadable");
        }
        const auto drawn = [](const Run& run) { return run.steps.empty() ? std::string() : run.steps.back(); };
        EXPECT_EQ(drawn(runs[0]), "drew 0 frames");
        EXPECT_NE(drawn(runs[1]), drawn(runs[3])) << "drawing at 15 and 60 a second drew as many frames";
        for (Run& run : runs) {
            SCOPED_TRACE(fmt::format("{} in {}, drawn {} times a second{}", start.place, start.seed, run.drawsPerSecond,
                                     run.ignoresRests ? ", without rests" : ""));
            ASSERT_FALSE(run.steps.empty());
            run.steps.pop_back();
            EXPECT_EQ(run.steps, runs[0].steps);
            EXPECT_THAT(run.files, testing::Not(testing::IsEmpty()));
            for (const auto& [name, bytes] : runs[0].files)
                EXPECT_TRUE(run.files.contains(name) && run.files.at(name) == bytes) << name << " differs";
            EXPECT_EQ(run.files.size(), runs[0].files.size());
        }
    }
}

class Pacing : public testing::Test {
protected:
    /// Ticks at 60 a second for so long, drawing whenever the pacing lets a changing picture through.
    int framesDrawnIn(std::chrono::milliseconds span, bool changing = true) {
        int drawn = 0;
        for (const auto end = now + span; now < end; now += 16'667us) {
            pacing.noteBusy(false);
            if (!pacing.isDue()) continue;
            const std::uint64_t fingerprint = changing ? ++picture : picture;
            if (!pacing.isWanted(fingerprint)) continue;
            pacing.drew(fingerprint);
            ++drawn;
        }
        return drawn;
    }

    Clock::time_point now{1000s};
    std::uint64_t picture = 1;
    DrawPacing pacing{[this] { return now; }};
};

TEST_F(Pacing, DrawsAtFullRateWhilePlayedThenSlowsAtRestAndWithoutFocus) {
    pacing.noteInput();
    EXPECT_EQ(framesDrawnIn(1s), 60);
    EXPECT_EQ(pacing.rate(), 60);
    framesDrawnIn(2s);
    EXPECT_EQ(pacing.rate(), 30) << "three seconds after the last touch";
    EXPECT_EQ(framesDrawnIn(1s), 30);

    pacing.noteBusy(true); // A view coasts, or a panel comes.
    EXPECT_EQ(framesDrawnIn(1s), 60);
    framesDrawnIn(3s);
    EXPECT_EQ(pacing.rate(), 30);

    pacing.setFocus(false);
    EXPECT_EQ(framesDrawnIn(1s), 15);
    pacing.noteBusy(true);
    EXPECT_EQ(pacing.rate(), 15) << "what moves by itself does not lift the cap of a window in the background";
    pacing.noteInput();
    EXPECT_EQ(framesDrawnIn(1s), 60) << "but a touch does, at once";
    framesDrawnIn(3s);
    EXPECT_EQ(pacing.rate(), 15);
    pacing.setFocus(true);
    EXPECT_EQ(pacing.rate(), 60);
}

TEST_F(Pacing, AnUnchangedPictureIsDrawnOnlyWhenTheWindowNeedsIt) {
    pacing.noteInput();
    EXPECT_EQ(framesDrawnIn(1s, false), 1) << "the first frame";
    EXPECT_EQ(framesDrawnIn(1s, false), 0);
    pacing.invalidate(); // Uncovered or resized.
    EXPECT_EQ(framesDrawnIn(1s, false), 1);

    // A frame that stretched rasters for a zoom is drawn again until the sharp ones are in.
    now += 1s;
    ASSERT_TRUE(pacing.isDue() && !pacing.isWanted(picture));
    pacing.invalidate();
    pacing.drew(picture, false);
    EXPECT_EQ(framesDrawnIn(1s, false), 1);
}

TEST_F(Pacing, TheLoopWakesAsOftenAsItDrawsAndStillSteps60TimesASecond) {
    pacing.noteInput();
    EXPECT_EQ(pacing.wakeInterval(), 16'666us);
    now += 4s;
    EXPECT_EQ(pacing.wakeInterval(), 33'333us) << "at rest";
    pacing.setFocus(false);
    EXPECT_EQ(pacing.wakeInterval(), 66'666us);
    pacing.noteInput();
    EXPECT_EQ(pacing.wakeInterval(), 16'666us) << "a touch brings it back at once";

    struct Case {
        Clock::duration slept;
        int steps;
    };
    for (const Case& due : std::initializer_list<Case>{{0ms, 1},
                                                       {5ms, 1},
                                                       {16'667us, 1},
                                                       {26ms, 2},
                                                       {33'333us, 2},
                                                       {41ms, 2},
                                                       {50ms, 3},
                                                       {66'667us, 4},
                                                       {80ms, 5},
                                                       {100ms, 1},
                                                       {2s, 1}})
        EXPECT_EQ(DrawPacing::stepsIn(due.slept), due.steps) << due.slept.count() << " ns";
}

using WhatMoves = GameTest;

/// The window keeps its full rate while something that the player set going still moves: a finger that is down, a
/// view that coasts after a fling, a panel that comes or goes. What moves by itself does not count.
TEST_F(WhatMoves, KeepsTheGameBusyOnlyWhileThePlayersFlingOrPanelMoves) {
    show(scrollView("List", Axis::Vertical,
                    column("Items", repeat(40, [](int i) { return group("Item" + std::to_string(i)).size(200); }))));
    wait(1);
    EXPECT_FALSE(engine().isBusy());

    // A finger that lifts while it moves.
    engine().input().fingerDown(1, {100, 1500});
    for (int step = 1; step <= 4; ++step) {
        engine().input().fingerMoved(1, {100, 1500 - 150.f * static_cast<float>(step)});
        frame();
        EXPECT_TRUE(engine().isBusy()) << "a finger is down";
    }
    engine().input().fingerUp(1, {100, 900});
    int coasting = 0;
    for (frame(); engine().isBusy() && coasting < 600; frame())
        ++coasting;
    EXPECT_GT(coasting, 10) << "frames in which the view coasted";
    const Vec2 stopped = find<ScrollView>("List")->offset();
    EXPECT_GT(stopped.y, 600) << "the view did not coast past where the finger left it";
    wait(1);
    EXPECT_EQ(find<ScrollView>("List")->offset(), stopped) << "the view moved on once the game counted it at rest";
    EXPECT_FALSE(engine().isBusy());

    Scenes::catalogue()["Panel"] = [] { return group("Panel").fill(); };
    for (const bool opens : {true, false}) {
        opens ? Scenes::loadAdditive("Panel") : Scenes::unload("Panel");
        frame();
        EXPECT_TRUE(engine().isBusy()) << (opens ? "a panel comes" : "a panel goes");
        wait(.5);
        EXPECT_FALSE(engine().isBusy());
    }
}

} // namespace
} // namespace quorrin
