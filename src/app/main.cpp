#include "app/game.hpp"
#include "platform/desktop/desktop_device.hpp"
#include "platform/desktop/log_file.hpp"
#include "platform/desktop/sdl_audio.hpp"
#include "platform/desktop/version.hpp"
#include "platform/desktop/window.hpp"
#include "platform/engine.hpp"

#include <CLI/CLI.hpp>
#include <random>

using namespace quorrin;

namespace {

void play(const GameOptions& options, LogFile& log) {
    // The window is opened after the checks that can fail, and closed after the audio that shares SDL with it.
    std::optional<Window> window;
    Engine engine(localClock);
    Log::setSink([&log](Log::Level level, const std::string& line) { log.write(level, line); });
    provide<Device, DesktopDevice>();
    setUpGame(options);
    window.emplace("Quorrin", gameIconSprite);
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
    bool verbose = false;
    app.add_flag("--verbose", verbose, "Show the whole log here, not only its warnings and errors");
    CLI11_PARSE(app, argc, argv);

    LogFile log(defaultLogFolder(), verbose);
    try {
        play(options, log);
    } catch (const std::exception& failure) {
        log.fail(std::string("quorrin: ") + failure.what());
        return 1;
    }
}
