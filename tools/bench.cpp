// Measures what the game costs the machine, at 540 x 960 with SDL's software renderer. Run it on an optimised build.
#include "platform/desktop/offscreen.hpp"
#include "platform/scene/input.hpp"
#include "platform/widgets/scroll_view.hpp"
#include "support/saves/progress.hpp"

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace quorrin {
namespace {

template <class Work>
double secondsFor(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double residentMegabytes() {
    double size = 0, residentPages = 0;
    std::ifstream("/proc/self/statm") >> size >> residentPages;
    return residentPages * static_cast<double>(getpagesize()) / (1 << 20);
}

/// A late game, saved on a real disk so that syncing costs what it costs a player.
class LateGame : public Harness {
public:
    explicit LateGame(const std::string& sceneId = "A1", int floors = 30) {
        constexpr int topLevel = 799;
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

void bareFrame(benchmark::State& state) {
    const Offscreen screen;
    const auto texture = [&](int width, int height, Uint32 pixel, SDL_BlendMode blending) {
        SDL_Texture* made =
            SDL_CreateTexture(screen.renderer(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width, height);
        SDL_UpdateTexture(made, nullptr, std::vector(width * height, pixel).data(), width * 4);
        SDL_SetTextureBlendMode(made, blending);
        return made;
    };
    SDL_Texture* backdrop = texture(540, 960, 0xff6cc8f5, SDL_BLENDMODE_NONE);
    SDL_Texture* sprite = texture(48, 48, 0xc0f0558f, SDL_BLENDMODE_BLEND);
    for (auto _ : state) {
        SDL_RenderCopy(screen.renderer(), backdrop, nullptr, nullptr);
        for (int i = 0; i < 400; ++i) {
            const SDL_Rect target{i * 37 % 492, i * 101 % 912, 48, 48};
            SDL_RenderCopy(screen.renderer(), sprite, nullptr, &target);
        }
        SDL_RenderFlush(screen.renderer());
    }
}

void undrawnFrame(benchmark::State& state) {
    LateGame game;
    std::vector<double> times;
    for (auto _ : state)
        times.push_back(secondsFor([&] { game.frame(); }));
    std::ranges::sort(times);
    state.counters["p99_ms"] = times[times.size() * 99 / 100] * 1000;
}

void drawnFrame(benchmark::State& state, const char* sceneId, int floors) {
    LateGame game(sceneId, floors);
    if (game.tryObject("Floor1")) game.reveal("Floor1/LevelButton");
    for (int frame = 0; frame < 120; ++frame)
        game.drawnFrame();
    for (auto _ : state)
        game.drawnFrame();
    state.counters["resident_MB"] = residentMegabytes();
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

void sceneChange(benchmark::State& state) {
    LateGame game;
    const char* const scenes[] = {"Choclate_City", "Scene_B1", "Icecream_City", "Scene_F2", "Scene_A1"};
    double longest = 0;
    size_t next = 0;
    for (auto _ : state)
        longest = std::max(longest, secondsFor([&] { game.changeScene(scenes[next++ % std::size(scenes)]); }));
    state.counters["longest_ms"] = longest * 1000;
}

void memoryOverFiveHundredChanges(benchmark::State& state) {
    LateGame game;
    for (auto _ : state) {
        for (int round = 1; round <= 50; ++round) {
            for (const char* scene : {"Choclate_City", "Scene_A1"}) {
                game.changeScene(scene);
                game.wait(1);
                while (Scenes::count() > 1) // The welcome back.
                    game.back();
                game.secondsToOpen(game.isShown("Shop") ? "Shop" : "ShopButton");
                game.secondsToOpen("QuestButton");
            }
            if (round == 10 || round == 50)
                state.counters["MB_after_" + std::to_string(round * 10)] = residentMegabytes();
        }
    }
}

} // namespace

BENCHMARK(bareFrame);
BENCHMARK(undrawnFrame)->Iterations(20'000);
BENCHMARK_CAPTURE(drawnFrame, floors30, "A1", 30)->Iterations(600);
BENCHMARK_CAPTURE(drawnFrame, floors3, "A1", 3)->Iterations(600);
BENCHMARK_CAPTURE(drawnFrame, city, "Choclate_City", 30)->Iterations(600);
BENCHMARK(drawnFrameUnderPanel)->Iterations(300);
BENCHMARK_CAPTURE(openPanel, level, "Floor0/LevelButton")->UseManualTime()->Iterations(20);
BENCHMARK_CAPTURE(openPanel, shop, "Shop")->UseManualTime()->Iterations(20);
BENCHMARK_CAPTURE(openPanel, quests, "QuestButton")->UseManualTime()->Iterations(20);
BENCHMARK(sceneChange)->Iterations(10);
BENCHMARK(memoryOverFiveHundredChanges)->Iterations(1);

} // namespace quorrin

int main(int argc, char** argv) {
    benchmark::SetDefaultTimeUnit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
}
