// The shipped program in a real window on a virtual X server, worked by xdotool. The same game is rehearsed in the
// harness to learn where things lie on the canvas.
#include "core/tutorial/tutorial_controller.hpp"
#include "platform/scene/input.hpp"
#include "platform/storage/files.hpp"
#include "platform/text/strings.hpp"
#include "support/game_test.hpp"
#include "support/saves/new_player.hpp"
#include "support/saves/progress.hpp"

#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>

namespace quorrin {
namespace {

using namespace std::chrono_literals;

/// A program that writes to a file, and is ended with this object at the latest.
class Process {
public:
    Process(std::vector<std::string> arguments, const std::string& outputFile) {
        std::vector<char*> pointers;
        for (std::string& argument : arguments)
            pointers.push_back(argument.data());
        pointers.push_back(nullptr);
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
        const int failure = posix_spawnp(&id, pointers[0], &files, nullptr, pointers.data(), environ);
        posix_spawn_file_actions_destroy(&files);
        if (failure) throw PlayError("cannot start " + arguments[0]);
    }
    ~Process() {
        if (id) end(SIGTERM);
    }

    /// The exit code, or -1 after a crash. Signal 0 just waits.
    int end(int signal = 0) {
        int status = 0;
        ::kill(id, signal);
        waitpid(std::exchange(id, 0), &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    pid_t id = 0;
};

void keepTrying(
    const std::string& goal, const std::function<bool()>& isDone, const std::function<void()>& act = [] {}) {
    const auto deadline = std::chrono::steady_clock::now() + 120s;
    while (!isDone()) {
        if (std::chrono::steady_clock::now() > deadline) throw PlayError("gave up on " + goal);
        act();
        std::this_thread::sleep_for(100ms);
    }
}

class RealWindow : public GameTest {
protected:
    std::string scratchFile(const std::string& name) const { return scratch.path() + "/" + name; }
    std::string output(const std::string& name) const { return readWholeFile(scratchFile(name)).value_or(""); }
    Json saved(const std::string& name) const { return Json::parse(output("data/" + name)).value_or(Json()); }
    bool isBuilt(int floor) const { return saved("Scene_A1_save.json")["savedFloorIdles"][floor]["unlocked"].asBool(); }

    /// The system libraries behind a window (D-Bus, for one) leak at exit; the other tests watch for leaks of ours.
    std::vector<std::string> command() const {
        const auto program = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "quorrin";
        return {"env",
                "-u",
                "WAYLAND_DISPLAY",
                "DISPLAY=" + display,
                "LC_ALL=C",
                "SDL_AUDIODRIVER=dummy",
                "ASAN_OPTIONS=detect_leaks=0",
                "XDG_CONFIG_HOME=" + scratch.path(),
                program,
                "--data",
                scratchFile("data")};
    }

    void startServer() {
        server.emplace(split("Xvfb -displayfd 1 -noreset -screen 0 1200x1100x24", ' '), scratchFile("server"));
        keepTrying("the X server", [&] {
            for (const std::string& line : split(output("server"), '\n'))
                if (!line.empty() && line.find_first_not_of("0123456789") == std::string::npos) display = ":" + line;
            return !display.empty();
        });
    }

    bool xdotool(const std::string& words) {
        return Process(split("env DISPLAY=" + display + " xdotool " + words, ' '), scratchFile("xdotool")).end() == 0;
    }

    void open() {
        game.emplace(command(), scratchFile("log"));
        keepTrying("the window", [&] { return xdotool("search --onlyvisible --name ^Quorrin$"); });
        window = trim(output("xdotool"));
        xdotool("windowmove " + window + " 0 0");
        resize({540, 960});
        // A click on the title starts its wait over, so a returning player keeps still until the scene has loaded.
        if (saved("Scene_A1_save.json").isObject())
            keepTrying("the scene", [&] {
                const std::string log = output("log"), loaded = "current game status loaded";
                return log.find(loaded) != log.rfind(loaded);
            });
    }

    void resize(Vec2 to) {
        size = to;
        xdotool(fmt::format("windowsize {} {} {}", window, size.x, size.y));
    }

    void click(Vec2 onCanvas, const std::string& button = "1") {
        const float scale = std::min(size.x / canvasSize.x, size.y / canvasSize.y);
        const Vec2 point = size / 2 + (onCanvas - canvasSize / 2) * scale;
        xdotool(fmt::format("mousemove {:.0f} {:.0f} click {}", point.x, point.y, button));
        std::this_thread::sleep_for(300ms);
    }

    void close(int signal) {
        EXPECT_EQ(game->end(signal), 0) << output("log");
        EXPECT_THAT(output("log"), testing::Not(HasSubstr("(Error)")));
    }

    Vec2 placeOf(std::string_view path) const { return object(path).screenRect().centre(); }

    TemporaryFolder scratch;
    std::string display, window;
    std::optional<Process> server, game;
    Vec2 size;
};

TEST_F(RealWindow, ANewPlayerClicksThroughTheFirstLessonsResizesClosesAndComesBack) {
    launch();
    waitForScene("SecurityDialog");
    const Vec2 agree = placeOf("AgreeButton");
    tap("AgreeButton");
    waitForScene("StoryDialog");
    const Vec2 nextSentence = placeOf("ContinueButton");
    while (Scenes::isLoaded("StoryDialog"))
        tap("ContinueButton");
    NewPlayer rehearsal(*this);
    struct Lesson {
        Vec2 nextPage, target;
    } lessons[2];
    rehearsal.onSight = [&](const std::string& sight) {
        Lesson& lesson = lessons[TutorialController::getTutorialStageForProdScene() > 0];
        if (sight == "guide")
            lesson.nextPage = placeOf(isShown("NextTextButton") ? "NextTextButton" : "NextStepButton");
        if (sight == "hand") lesson.target = rehearsal.pointedAt()->screenRect().centre();
    };
    rehearsal.playToStage(2);
    const auto follow = [&](const Lesson& lesson) {
        for (const Lesson& any : lessons) // After a restart Zezo may repeat himself.
            click(any.nextPage);
        click(lesson.target);
    };

    startServer();
    open();
    keepTrying(
        "the consent", [&] { return saved("preferences.json")["PrivacyAgreement"].asInt64() == 1; },
        [&] { click(agree); });
    keepTrying(
        "the story", [&] { return saved("Scene_A1_save.json").isObject(); }, [&] { click(nextSentence); });
    resize({1100, 700});
    keepTrying(
        "the first house", [&] { return isBuilt(0); }, [&] { follow(lessons[0]); });
    close(SIGTERM);

    // The tutorial's stage is saved when the game closes, so the cook's lesson is played in sittings.
    keepTrying(
        "the cook's lesson", [&] { return saved("Game_save.json")["productionTutorialStage"].asInt64() >= 2; },
        [&] {
            open();
            for (int round = 0; round < 24; ++round)
                follow(lessons[1]);
            close(SIGINT);
        });
    EXPECT_EQ(saved("Game_save.json")["savedCashMoney"]["value"].asDouble(), 240);
}

TEST_F(RealWindow, TheWheelScrollsAndEscapeAsksToQuit) {
    constexpr int notches = 30;
    SavedGame save(*this, Progress::TutorialDone);
    save.game.savedCashMoney = 1e12;
    save.write();
    std::filesystem::copy(dataFolder(), scratchFile("data"));
    save.start();
    const std::string plot = "Floor3/FloorLockedSymbol/UnlockWithCashButton";
    ASSERT_FALSE(canTap(plot));
    const Vec2 meadow{540, 1380};
    engine().input().wheel(meadow, -notches);
    const Vec2 plotPlace = placeOf(plot);
    back();
    const Vec2 quitPlace = placeOf("QuitButton");

    startServer();
    open();
    keepTrying(
        "the fourth house", [&] { return isBuilt(3); },
        [&] {
            click(meadow, fmt::format("--repeat {} --delay 5 5", notches));
            click(plotPlace);
        });
    // While it runs, the folder is closed to a second game.
    EXPECT_EQ(Process(command(), scratchFile("second")).end(), 1);
    EXPECT_THAT(output("second"), HasSubstr("already running"));

    // A panel that a late click opened would take the first Escape, so it is pressed again now and then.
    int clicks = 0;
    keepTrying(
        "the quit dialog", [&] { return !xdotool("search --onlyvisible --name ^Quorrin$"); },
        [&] {
            if (clicks++ % 15 == 0) xdotool("key Escape");
            click(quitPlace);
        });
    close(0);
}

TEST_F(RealWindow, WhatKeepsTheGameFromStartingIsSaidInOneLine) {
    const auto complaint = [&] {
        EXPECT_EQ(Process(command(), scratchFile("log")).end(), 1);
        EXPECT_EQ(std::ranges::count(output("log"), '\n'), 1) << output("log");
        return output("log");
    };
    EXPECT_THAT(complaint(), HasSubstr("no display"));

    std::filesystem::remove_all(scratchFile("data"));
    std::filesystem::create_symlink("/dev/null/nowhere", scratchFile("data"));
    EXPECT_THAT(complaint(), HasSubstr("cannot write to the data folder"));

    writeFile("settings.json", "not JSON");
    std::filesystem::create_directory_symlink(dataFolder(), scratchFile("quorrin"));
    EXPECT_THAT(complaint(), HasSubstr("is not a JSON object"));
}

} // namespace
} // namespace quorrin
