#pragma once

// The shipped program in a real window on a virtual X server with a small window manager, worked by xdotool.
#include "platform/storage/files.hpp"
#include "platform/text/strings.hpp"
#include "support/game_test.hpp"

#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>

namespace quorrin {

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
        const int failure = posix_spawnp(&id_, pointers[0], &files, nullptr, pointers.data(), environ);
        posix_spawn_file_actions_destroy(&files);
        if (failure) throw PlayError("cannot start " + arguments[0]);
    }
    /// A program that does not end within half a minute of SIGTERM is killed, so that a test ends whatever it met.
    ~Process() {
        if (!id_) return;
        ::kill(id_, SIGTERM);
        for (int waited = 0; waited < 300 && !hasEnded(); ++waited)
            std::this_thread::sleep_for(100ms);
        end(SIGKILL);
    }

    pid_t id() const { return id_; }
    /// Whether it has ended by itself; `end` then gives its exit code at once.
    bool hasEnded() {
        if (id_ && !ended) ended = waitpid(id_, &status, WNOHANG) == id_;
        return ended;
    }
    /// The exit code, or -1 after a crash. Signal 0 just waits.
    int end(int signal = 0) {
        if (!id_) return -1; // Never a signal to the whole group.
        if (!hasEnded()) {
            ::kill(id_, signal);
            waitpid(id_, &status, 0);
        }
        id_ = 0;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    pid_t id_ = 0;
    bool ended = false;
    int status = 0;
};

inline void keepTrying(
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
                renderer.empty() ? "-uSDL_RENDER_DRIVER" : "SDL_RENDER_DRIVER=" + renderer,
                "DISPLAY=" + display,
                "LC_ALL=C",
                "SDL_AUDIODRIVER=dummy",
                "ASAN_OPTIONS=detect_leaks=0",
                "XDG_CONFIG_HOME=" + scratch.path(),
                "XDG_STATE_HOME=" + scratchFile("state"),
                program,
                "--verbose",
                "--data",
                scratchFile("data")};
    }

    /// An X server with a window manager, so that windows can be minimised as on a player's desktop.
    void startServer() {
        server.emplace(split("Xvfb -displayfd 1 -noreset -screen 0 1200x1100x24", ' '), scratchFile("server"));
        keepTrying("the X server", [&] {
            for (const std::string& line : split(output("server"), '\n'))
                if (!line.empty() && line.find_first_not_of("0123456789") == std::string::npos) display = ":" + line;
            return !display.empty();
        });
        windowManager.emplace(split("env DISPLAY=" + display + " openbox", ' '), scratchFile("openbox"));
        // A window that SDL opens while the manager takes over the screen waits for ever for its first configuration.
        keepTrying("the window manager", [&] {
            const std::string property = "xprop -display " + display + " -root _OPENBOX_PID";
            return Process(split(property, ' '), scratchFile("manager")).end() == 0 &&
                   contains(output("manager"), "CARDINAL");
        });
    }

    /// What it prints goes to the scratch file `output`.
    bool xdotool(const std::string& words, const std::string& output = "xdotool") {
        return Process(split("env DISPLAY=" + display + " xdotool " + words, ' '), scratchFile(output)).end() == 0;
    }

    /// Starts the game a second time, beside the first or with these arguments, expecting it to be refused: closes the
    /// message box in which it says why, as a player would, and gives its exit code. What it prints goes to the
    /// scratch file `output`.
    int refusedStart(const std::string& output, const std::vector<std::string>& arguments = {}) {
        std::vector<std::string> words = command();
        words.insert(words.end(), arguments.begin(), arguments.end());
        Process second(words, scratchFile(output));
        std::string box;
        keepTrying("the message box", [&] { return !(box = otherWindowNamedQuorrin()).empty() || second.hasEnded(); });
        EXPECT_FALSE(box.empty()) << "the refused start showed no message box";
        if (!box.empty()) xdotool("key --window " + box + " Return");
        // A game that started after all is ended as the test ends.
        keepTrying("the refused start's end", [&] { return second.hasEnded(); });
        const int code = second.end();
        // A search of the windows that meets the box as it goes fails, and would read as the game's window gone.
        keepTrying("the message box gone", [&] { return otherWindowNamedQuorrin().empty(); });
        return code;
    }

    /// A window of that name that the window manager knows besides the game's own, if it has one, or nothing. The box's
    /// name is set in UTF-8 only, which xdotool's search passes over.
    std::string otherWindowNamedQuorrin() {
        if (Process(split("xprop -display " + display + " -root _NET_CLIENT_LIST", ' '), scratchFile("clients")).end())
            return "";
        const std::string clients = output("clients");
        for (const std::string& listed : split(clients.substr(clients.find('#') + 1), ',')) {
            const std::string id = trim(listed);
            if (id.empty() || (!window.empty() && std::stoul(id, nullptr, 0) == std::stoul(window))) continue;
            Process(split("xprop -display " + display + " -id " + id + " _NET_WM_NAME", ' '), scratchFile("name"))
                .end();
            if (contains(output("name"), "= \"Quorrin\"")) return id;
        }
        return "";
    }

    void open() {
        // Now and then, on a busy machine, the window that SDL opens waits for ever for its first configuration, and
        // its game with it: that start is made once more.
        for (int attempt = 1;; ++attempt) {
            game.emplace(command(), scratchFile("log"));
            const auto deadline = std::chrono::steady_clock::now() + 60s;
            bool isShown = false;
            while (!(isShown = xdotool("search --onlyvisible --name ^Quorrin$")) && !game->hasEnded() &&
                   std::chrono::steady_clock::now() < deadline)
                std::this_thread::sleep_for(100ms);
            if (isShown || game->hasEnded() || attempt == 2) break;
            game->end(SIGKILL);
        }
        arrange();
    }

    /// Once the game has started: puts its window in the corner at the test's size and waits for a saved game's scene.
    void arrange() {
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
        // Within the window, whose frame and title the window manager may have put around it.
        xdotool(fmt::format("mousemove --window {} {:.0f} {:.0f} click {}", window, point.x, point.y, button));
        std::this_thread::sleep_for(300ms);
    }

    void close(int signal) {
        EXPECT_EQ(game->end(signal), 0) << output("log");
        EXPECT_THAT(output("log"), testing::Not(HasSubstr("(Error)")));
    }

    Vec2 placeOf(std::string_view path) const { return object(path).screenRect().centre(); }

    TemporaryFolder scratch;
    /// The SDL renderer that the game is asked for; with none it chooses for itself.
    std::string renderer;
    std::string display, window;
    std::optional<Process> server, windowManager, game;
    Vec2 size;
};

} // namespace quorrin
