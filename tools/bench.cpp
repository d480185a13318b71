// Measures what the game costs the machine, at 540 x 960 with SDL's software renderer. Run it on an optimised build.
#include "platform/desktop/compositor.hpp"
#include "platform/desktop/offscreen.hpp"
#include "platform/desktop/owned.hpp"
#include "platform/desktop/sdl_painter.hpp"
#include "platform/scene/display_list.hpp"
#include "platform/scene/input.hpp"
#include "platform/widgets/scroll_view.hpp"
#include "support/saves/progress.hpp"

#include "platform/storage/fields.hpp"
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <unistd.h>

namespace quorrin {
namespace {

template <class Work>
double secondsFor(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// On a shared machine the middle frame says more than the mean, which other programs pull up.
double median(std::vector<double> times) {
    std::ranges::nth_element(times, times.begin() + static_cast<long>(times.size() / 2));
    return times[times.size() / 2];
}

double residentMegabytes() {
    double size = 0, residentPages = 0;
    std::ifstream("/proc/self/statm") >> size >> residentPages;
    return residentPages * static_cast<double>(getpagesize()) / (1 << 20);
}

/// A late game, saved on a real disk so that syncing costs what it costs a player.
class LateGame : public Harness {
public:
    explicit LateGame(const std::string& sceneId = "A1", int floors = 30, bool isLarge = false) {
        constexpr int topLevel = 799;
        if (isLarge) {
            options.screenWidth = 1080;
            options.screenHeight = 1920;
        }
        options.dataFolder = "/var/tmp/quorrin-bench-" + std::to_string(getpid());
        SavedGame save(*this, Progress::LateGame, sceneId);
        save.buildScene("A1", floors, topLevel, true);
        save.start();
        wait(5);
    }
    ~LateGame() override { std::filesystem::remove_all(options.dataFolder); }

    void drawnFrame() {
        frame();
        draw();
    }
    void drawUntil(const std::function<bool()>& condition) {
        for (int frames = 0; frames < 600 && !condition(); ++frames)
            frame();
        draw();
    }
    void changeScene(const std::string& name) {
        const SceneOperation loading = Scenes::load(name);
        drawUntil([&] { return loading.isDone(); });
    }
    /// From the tap to the first drawn frame of the panel.
    double secondsToOpen(const std::string& button) {
        wait(.6);
        draw();
        // Finding the button by its path searches the whole tree, which is the harness's work and not the game's.
        const Vec2 point = object(button).screenRect().centre();
        const double seconds = secondsFor([&] {
            constexpr std::int64_t finger = 1;
            engine().input().fingerDown(finger, point);
            engine().input().fingerUp(finger, point);
            wait(6.0 / 60); // As long as a tap of the harness lets pass.
            draw();
        });
        if (Scenes::count() != 2) throw PlayError(button + " opened no panel");
        back();
        return seconds;
    }
};

constexpr Uint32 backdropPixel = 0xff6cc8f5, spritePixel = 0xc0b44069;
constexpr int spriteSide = 48, spriteCount = 400;

SDL_Rect spritePlace(int index) {
    return {index * 37 % (540 - spriteSide), index * 101 % (960 - spriteSide), spriteSide, spriteSide};
}

/// One backdrop and 400 sprites through SDL's own software renderer.
void bareFrame(benchmark::State& state) {
    const Offscreen screen;
    const Owned<SDL_Renderer, SDL_DestroyRenderer> renderer(SDL_CreateSoftwareRenderer(screen.pixels()));
    const auto texture = [&](int width, int height, Uint32 pixel, SDL_BlendMode blending) {
        SDL_Texture* made =
            SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width, height);
        SDL_UpdateTexture(made, nullptr, std::vector(width * height, pixel).data(), width * 4);
        SDL_SetTextureBlendMode(made, blending);
        return made;
    };
    SDL_Texture* backdrop = texture(540, 960, backdropPixel, SDL_BLENDMODE_NONE);
    SDL_Texture* sprite = texture(spriteSide, spriteSide, spritePixel, SDL_BLENDMODE_BLEND);
    for (auto _ : state) {
        SDL_RenderCopy(renderer.get(), backdrop, nullptr, nullptr);
        for (int i = 0; i < spriteCount; ++i) {
            const SDL_Rect target = spritePlace(i);
            SDL_RenderCopy(renderer.get(), sprite, nullptr, &target);
        }
        SDL_RenderFlush(renderer.get());
    }
}

/// The bare frame's picture composed by the game's own compositor into a surface like the game's: the floor for a
/// drawn frame.
class FloorPicture {
public:
    FloorPicture() {
        const auto texture = [&](int width, int height, Uint32 pixel) {
            const std::vector pixels(width * height, pixel);
            return compositor->upload({pixels.data(), width, height, width, pixel >> 24 == 255});
        };
        backdrop = texture(540, 960, backdropPixel);
        sprite = texture(spriteSide, spriteSide, spritePixel);
    }

    void compose() {
        compositor->begin(540, 960);
        compositor->setClip({0, 0, 540, 960});
        compositor->copy(backdrop, {{}, {540, 960}}, 0, {});
        for (int i = 0; i < spriteCount; ++i) {
            const SDL_Rect place = spritePlace(i);
            compositor->copy(sprite, {{place.x, place.y}, {place.w, place.h}}, 0, {});
        }
        compositor->end();
    }

private:
    const Offscreen screen;
    const std::unique_ptr<Compositor> compositor = makeSoftwareCompositor(screen.pixels());
    Compositor::Texture backdrop, sprite;
};

void pixmanFloor(benchmark::State& state) {
    FloorPicture picture;
    std::vector<double> times;
    for (auto _ : state)
        times.push_back(secondsFor([&] { picture.compose(); }));
    state.counters["median_ms"] = median(times) * 1000;
}

void undrawnFrame(benchmark::State& state) {
    LateGame game;
    std::vector<double> times;
    for (auto _ : state)
        times.push_back(secondsFor([&] { game.frame(); }));
    std::ranges::sort(times);
    state.counters["p99_ms"] = times[times.size() * 99 / 100] * 1000;
}

/// Evicts the game from the processor's caches, as the window's sleep between frames and the other programs do.
void evictCaches(std::vector<char>& junk) {
    for (size_t i = 0; i < junk.size(); i += 64)
        ++junk[i];
    benchmark::DoNotOptimize(junk.data());
}

/// Out of line, so that a profiler can count the step at rest alone:
/// valgrind --tool=callgrind --cache-sim=yes --LL=4194304,16,64 --collect-atstart=no --toggle-collect='*restingStep*'
[[gnu::noinline]] void restingStep(Engine& engine) {
    engine.frame(1.0 / 60);
    benchmark::ClobberMemory(); // Not a tail call, which the profiler would not see as the step.
}

/// The window at rest: a step 60 times a second, and the display list built for every other one, each from caches
/// that other work has emptied. Only the step and the building of the list are timed.
void restingFrame(benchmark::State& state) {
    LateGame game;
    std::vector<char> junk(64 << 20); // Twice the largest cache; freed before the rows that count memory.
    std::vector<double> steps, lists;
    for (auto _ : state) {
        evictCaches(junk);
        steps.push_back(secondsFor([&] { restingStep(game.engine()); }));
        if (Time::frameCount() % 2 != 0) continue;
        evictCaches(junk);
        lists.push_back(secondsFor([&] { benchmark::DoNotOptimize(DisplayList().fingerprint()); }));
    }
    state.counters["step_ms"] = median(steps) * 1000;
    state.counters["list_ms"] = median(lists) * 1000;
}

void drawnFrame(benchmark::State& state, const char* sceneId, int floors, bool isLarge = false) {
    LateGame game(sceneId, floors, isLarge);
    if (game.tryObject("Floor1")) game.reveal("Floor1/LevelButton");
    for (int frame = 0; frame < 120; ++frame)
        game.drawnFrame();
    std::vector<double> times;
    for (auto _ : state)
        times.push_back(secondsFor([&] { game.drawnFrame(); }));
    state.counters["median_ms"] = median(times) * 1000;
    state.counters["resident_MB"] = residentMegabytes();
}

/// A full scene's frame and the floor's picture in turns, so that both meet the same load on a shared machine.
void drawnFrameAgainstFloor(benchmark::State& state) {
    LateGame game;
    FloorPicture picture;
    game.reveal("Floor1/LevelButton");
    for (int frame = 0; frame < 120; ++frame)
        game.drawnFrame();
    std::vector<double> drawn, floor;
    for (auto _ : state) {
        drawn.push_back(secondsFor([&] { game.drawnFrame(); }));
        floor.push_back(secondsFor([&] { picture.compose(); }));
    }
    state.counters["drawn_ms"] = median(drawn) * 1000;
    state.counters["floor_ms"] = median(floor) * 1000;
    state.counters["times_floor"] = median(drawn) / median(floor);
}

void drawnFrameUnderPanel(benchmark::State& state) {
    LateGame game;
    game.tap("Shop");
    game.wait(1);
    for (auto _ : state)
        game.drawnFrame();
}

void openPanel(benchmark::State& state, const char* button) {
    LateGame game;
    game.reveal(button);
    state.counters["first_ms"] = game.secondsToOpen(button) * 1000;
    for (auto _ : state)
        state.SetIterationTime(game.secondsToOpen(button));
}

/// A panel over the street at 1080 x 1920, where what it hides may be let go while it is open, and closed again: the
/// longest frame from the back button until the street is at rest.
void closePanel(benchmark::State& state, const char* button) {
    LateGame game("A1", 30, true);
    game.reveal(button);
    double longest = 0;
    for (auto _ : state) {
        const Vec2 point = game.object(button).screenRect().centre();
        constexpr std::int64_t finger = 1;
        game.engine().input().fingerDown(finger, point);
        game.engine().input().fingerUp(finger, point);
        for (int frame = 0; frame < 90; ++frame)
            game.drawnFrame();
        if (Scenes::count() != 2) throw PlayError(std::string(button) + " opened no panel");
        game.engine().input().back();
        for (int frame = 0; frame < 60; ++frame)
            longest = std::max(longest, secondsFor([&] { game.drawnFrame(); }));
        if (Scenes::count() != 1) throw PlayError(std::string(button) + " did not close");
    }
    state.counters["longest_ms"] = longest * 1000;
}

void sceneChange(benchmark::State& state) {
    LateGame game;
    const char* const scenes[] = {"Choclate_City", "Scene_B1", "Icecream_City", "Scene_F2", "Scene_A1"};
    double longest = 0;
    size_t next = 0;
    for (auto _ : state)
        longest = std::max(longest, secondsFor([&] { game.changeScene(scenes[next++ % std::size(scenes)]); }));
    state.counters["longest_ms"] = longest * 1000;
}

void memoryOverFiveHundredChanges(benchmark::State& state, bool isLarge) {
    LateGame game("A1", 30, isLarge);
    double highestWithShop = 0;
    for (auto _ : state) {
        for (int round = 1; round <= 50; ++round) {
            for (const char* scene : {"Choclate_City", "Scene_A1"}) {
                game.changeScene(scene);
                game.wait(1);
                while (Scenes::count() > 1) // The welcome back.
                    game.back();
                game.secondsToOpen(game.isShown("Shop") ? "Shop" : "ShopButton");
                for (int sample = 0; sample < 3; ++sample) { // The shop's rays turn behind its prizes.
                    highestWithShop = std::max(highestWithShop, residentMegabytes());
                    game.wait(.1);
                }
                game.secondsToOpen("QuestButton");
            }
            if (round == 10 || round == 50) {
                state.counters["MB_after_" + std::to_string(round * 10)] = residentMegabytes();
                state.counters["cache_MB_after_" + std::to_string(round * 10)] =
                    static_cast<double>(game.screen().painting().cachedBytes()) / (1 << 20);
            }
        }
    }
    state.counters["highest_MB_with_shop_open"] = highestWithShop;
}

/// `count` members of about 34 bytes, as an object or, for the floor, as pairs of items of an array: the same bytes to
/// scan and values to build, without keys to look up.
std::string manyMembers(int count, bool isObject) {
    std::string text = isObject ? "{" : "[";
    for (int i = 0; i < count; ++i)
        text += (i ? ",\"" : "\"") + std::to_string(i * 7919 % 1'000'003) + "-candy-ledger-line\"" +
                (isObject ? ":" : ",") + "\"" + std::to_string(i % 9000) + "\"";
    return text + (isObject ? "}" : "]");
}

/// A 2 MB text read as an answer is, or as a save is at the start: a web answer of 58,000 keys, or a late game's
/// save with an object of 58,000 keys beside its fields, each against the same text with those members in an array.
void readTwoMegabytes(benchmark::State& state, bool isSave) {
    std::string wide = manyMembers(58'000, true), flat = manyMembers(58'000, false);
    if (isSave) {
        LateGame game;
        std::ifstream file(game.dataFolder() + "/Game_save.json");
        std::stringstream saved;
        saved << file.rdbuf();
        const std::string text = saved.str();
        const std::size_t brace = text.find('{');
        wide = text.substr(0, brace + 1) + "\"extra\":" + wide + "," + text.substr(brace + 1);
        flat = text.substr(0, brace + 1) + "\"extra\":" + flat + "," + text.substr(brace + 1);
    }
    const auto read = [&](const std::string& text) {
        if (isSave) {
            if (!fromJson<GameSaveData>(text)) throw PlayError("the save cannot be read");
        } else if (!Json::parse(text)) {
            throw PlayError("the answer cannot be read");
        }
    };
    std::vector<double> wideTimes, flatTimes;
    for (auto _ : state) {
        wideTimes.push_back(secondsFor([&] { read(wide); }));
        flatTimes.push_back(secondsFor([&] { read(flat); }));
    }
    state.counters["MB"] = static_cast<double>(wide.size()) / (1 << 20);
    state.counters["median_ms"] = median(wideTimes) * 1000;
    state.counters["times_flat"] = median(wideTimes) / median(flatTimes);
}

} // namespace

BENCHMARK(bareFrame);
BENCHMARK(pixmanFloor);
BENCHMARK(undrawnFrame)->Iterations(20'000);
BENCHMARK(restingFrame)->Iterations(2'000);
BENCHMARK_CAPTURE(drawnFrame, floors30, "A1", 30)->Iterations(600);
BENCHMARK_CAPTURE(drawnFrame, floors3, "A1", 3)->Iterations(600);
BENCHMARK_CAPTURE(drawnFrame, floors30large, "A1", 30, true)->Iterations(600);
BENCHMARK_CAPTURE(drawnFrame, city, "Choclate_City", 30)->Iterations(600);
BENCHMARK(drawnFrameAgainstFloor)->Iterations(600);
BENCHMARK(drawnFrameUnderPanel)->Iterations(300);
BENCHMARK_CAPTURE(openPanel, level, "Floor0/LevelButton")->UseManualTime()->Iterations(20);
BENCHMARK_CAPTURE(openPanel, shop, "Shop")->UseManualTime()->Iterations(20);
BENCHMARK_CAPTURE(openPanel, quests, "QuestButton")->UseManualTime()->Iterations(20);
BENCHMARK_CAPTURE(closePanel, shop, "Shop")->Iterations(5);
BENCHMARK_CAPTURE(closePanel, quests, "QuestButton")->Iterations(5);
BENCHMARK(sceneChange)->Iterations(10);
BENCHMARK_CAPTURE(readTwoMegabytes, answer, false)->Iterations(20);
BENCHMARK_CAPTURE(readTwoMegabytes, save, true)->Iterations(20);
BENCHMARK_CAPTURE(memoryOverFiveHundredChanges, small, false)->Iterations(1);
BENCHMARK_CAPTURE(memoryOverFiveHundredChanges, large, true)->Iterations(1);

} // namespace quorrin

int main(int argc, char** argv) {
    benchmark::SetDefaultTimeUnit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
}
