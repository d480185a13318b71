#include "app/game.hpp"
#include "platform/desktop/desktop_device.hpp"
#include "platform/desktop/sdl_audio.hpp"
#include "platform/desktop/version.hpp"
#include "platform/desktop/window.hpp"
#include "platform/engine.hpp"

#include <CLI/CLI.hpp>
#include <random>

using namespace quorrin;

namespace {

void play(const GameOptions& options) {
    // The window is opened after the checks that can fail, and closed after the audio that shares SDL with it.
    std::optional<Window> window;
    Engine engine(localClock);
    provide<Device, DesktopDevice>();
    setUpGame(options);
    window.emplace("Quorrin", "start/title/icon");
    SdlAudio& audio = provide<Audio, SdlAudio>(true);
    startGame();
    window->run(engine, audio);
}

} // namespace

int main(int argc, char** argv) {
    std::random_device entropy;
    GameOptions options{defaultDataFolder(), defaultSettingsFile(), std::uint64_t{entropy()} << 32 | entropy()};

    CLI::App app("Quorrin: make candy, ship it, and grow the island of Brimvale.", "quorrin");
    app.set_version_flag("--version", std::string("Quorrin ") + programVersion);
    app.add_option("--data", options.dataFolder, "The folder of the saves")->capture_default_str();
    app.add_option("--settings", options.settingsFile, "The settings file")->capture_default_str();
    CLI11_PARSE(app, argc, argv);

    try {
        play(options);
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "quorrin: %s\n", failure.what());
        return 1;
    }
}
