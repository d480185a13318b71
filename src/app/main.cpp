#include "app/game.hpp"
#include "platform/desktop/desktop_device.hpp"
#include "platform/desktop/log_file.hpp"
#include "platform/desktop/sdl_audio.hpp"
#include "platform/desktop/version.hpp"
#include "platform/desktop/window.hpp"
#include "platform/engine.hpp"

#include <CLI/CLI.hpp>
#include <cctype>
#include <cstdio>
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
    // Only now is the game sure to run: a start refused beside a running game leaves that game's log alone.
    log.open();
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
    app.add_option("--data", options.dataFolder, "The folder of the saves")->type_name("DIR")->capture_default_str();
    app.add_option("--settings", options.settingsFile, "The settings file")->type_name("FILE")->capture_default_str();
    bool verbose = false;
    app.add_flag("--verbose", verbose, "Show the whole log here, not only its warnings and errors");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // --help and --version end well. An option that the game does not know is a start that fails, told as every
        // other is: a launcher that passes it has no terminal to show the line on.
        if (error.get_exit_code() == 0) return app.exit(error);
        std::string reason = error.what();
        if (reason.size() > 1 && std::isupper(static_cast<unsigned char>(reason[0])) &&
            std::islower(static_cast<unsigned char>(reason[1])))
            reason[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(reason[0])));
        reason += "; quorrin --help lists the options";
        std::fprintf(stderr, "quorrin: %s\n", reason.c_str());
        showStartFailure(reason);
        return 1;
    }
    options.isSettingsFileNamed = app.count("--settings") > 0;

    LogFile log(defaultLogFolder(), verbose);
    try {
        play(options, log);
    } catch (const std::exception& failure) {
        log.fail(std::string("quorrin: ") + failure.what());
        showStartFailure(failure.what());
        return 1;
    }
}
