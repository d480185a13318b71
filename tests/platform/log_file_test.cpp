// The desktop's log: the whole of it in a file that keeps the last runs, and on the terminal only what a player needs.
#include "platform/desktop/log_file.hpp"
#include "platform/storage/files.hpp"
#include "support/harness.hpp"

#include <fcntl.h>
#include <fstream>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quorrin {
namespace {

using Level = Log::Level;
using testing::ElementsAre;

TEST(LogFile, TheTerminalGetsWarningsAndErrorsWithoutMarkupAndWithoutTheServicesThatAreNotSetUp) {
    const struct {
        Level level;
        std::string line;
        // Empty where the terminal gets nothing at all, which differs from an empty line. A line
        // that fails because no address is set is dropped even as an error, while the same request
        // failing for another reason is shown.
        std::optional<std::string> shown;
    } cases[] = {
        {Level::Info, "Orvel: 0.05:(Info): <color=blue>SaveLoadManager: current game status loaded</color>", {}},
        {Level::Info, "Push: initialised", {}},
        {Level::Warning, "Links cannot be opened without xdg-open", "Links cannot be opened without xdg-open"},
        {Level::Warning, "Sound: <b>ding</b> not found!", "Sound: ding not found!"},
        {Level::Error, "Orvel: 3.5:(Error): <color=red>Cannot read the answer to check</color>",
         "Orvel: 3.5:(Error): Cannot read the answer to check"},
        {Level::Error, "<size=40><color=#ff00aa>big</color></size> <i>and</i> <span foreground=\"red\">red</span>",
         "big and red"},
        // Not markup: comparisons and the like stay as they are.
        {Level::Error, "Not enough money (5 < 7) for <int> and <bold>",
         "Not enough money (5 < 7) for <int> and <bold>"},
        {Level::Error, "Orvel: 0.27:Error requesting check: No address is set", {}},
        {Level::Warning, "Orvel: 0.31:Error requesting create_user: No address is set", {}},
        {Level::Error, "Orvel: 9:Error requesting check: Could not connect to server",
         "Orvel: 9:Error requesting check: Could not connect to server"},
    };
    for (const auto& [level, line, shown] : cases)
        EXPECT_EQ(forTerminal(level, line), shown) << line;
}

/// Points standard error, which a LogFile takes for the terminal, at a file while it lives.
class CapturedTerminal {
public:
    // Flushes first, so that what was printed earlier still goes to the old target. The parameter
    // hides the member of the same name and has been moved from, hence this->path in the body.
    explicit CapturedTerminal(std::string path) : path(std::move(path)) {
        std::fflush(stderr);
        // Truncating gives a test that captures to the same path several times just the text of
        // its latest capture.
        const int file = open(this->path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(file, STDERR_FILENO);
        // Standard error keeps the file open through its own descriptor, so this one is no longer
        // needed.
        close(file);
    }
    // Flushes into the file before the old target comes back, or late text would turn up on the
    // real terminal.
    ~CapturedTerminal() {
        std::fflush(stderr);
        dup2(saved, STDERR_FILENO);
        close(saved);
    }
    std::string text() const { return readWholeFile(path).value_or(""); }

private:
    std::string path;
    // Initialised before the constructor's body runs, so it duplicates the old standard error and
    // not the file that replaces it.
    int saved = dup(STDERR_FILENO);
};

// Counts a line only once its newline is there: "a\nb" gives just "a". A message written without
// its newline is therefore missing from the result and fails the comparison.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    for (size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    return lines;
}

/// Sets the process's umask while it lives.
class Umask {
public:
    // umask() returns the mask that it replaces, which is what the destructor puts back.
    explicit Umask(mode_t mask) : saved(umask(mask)) {}
    ~Umask() { umask(saved); }

private:
    mode_t saved;
};

TEST(LogFile, KeepsTheWholeLogOfTheLastThreeRunsAndWhatTheLibrariesPrint) {
    TemporaryFolder scratch;
    // A umask that lets everyone in makes no difference: the folders that the log creates are the player's alone.
    const Umask open(0);
    const std::string folder = scratch.path() + "/state/quorrin", file = folder + "/quorrin.log";
    std::string terminal;
    // Four runs are one more than the log keeps, so the last one has to push the first one out.
    for (int run = 1; run <= 4; ++run) {
        CapturedTerminal captured(scratch.path() + "/terminal");
        {
            LogFile log(folder, false);
            // Written before the log is open, so it has to be held back and still come first in
            // the file.
            log.write(Level::Info, fmt::format("run {} <color=blue>begins</color>", run));
            log.open();
            // Goes straight to standard error, past the log. It is expected in the file and not on
            // the terminal, so an open log must have taken standard error over.
            std::fprintf(stderr, "a library's own line\n");
            log.write(Level::Warning, "(Warning):<color=magenta>careful</color>");
            log.write(Level::Error, "Error requesting check: No address is set");
        }
        // The log is gone by now and must have given standard error back, so this line belongs on
        // the terminal and not in the file.
        std::fprintf(stderr, "after the run\n");
        // Read while the capture still lives; each run overwrites the text, which leaves that of
        // run 4 for the checks.
        terminal = captured.text();
    }
    EXPECT_THAT(linesOf(terminal),
                ElementsAre("quorrin: the log goes to " + file, "(Warning):careful", "after the run"));
    EXPECT_THAT(linesOf(readWholeFile(file).value_or("")),
                ElementsAre("run 4 <color=blue>begins</color>", "a library's own line",
                            "(Warning):<color=magenta>careful</color>", "Error requesting check: No address is set"));
    // Each start moves the older logs on by one name: after run 4, run 3 is in quorrin.1.log, run
    // 2 in quorrin.2.log, and run 1 is gone.
    EXPECT_THAT(readWholeFile(folder + "/quorrin.1.log").value_or(""), testing::StartsWith("run 3 "));
    EXPECT_THAT(readWholeFile(folder + "/quorrin.2.log").value_or(""), testing::StartsWith("run 2 "));
    EXPECT_FALSE(std::filesystem::exists(folder + "/quorrin.3.log"));
    // Both levels are checked because the log had to create the parent folder too. With a umask of
    // 0, a folder made with the usual mode 0777 would show up here as open to everyone.
    for (const std::string& created : {folder, scratch.path() + "/state"})
        EXPECT_EQ(std::filesystem::status(created).permissions(), std::filesystem::perms::owner_all) << created;
    EXPECT_EQ(std::filesystem::status(file).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

TEST(LogFile, VerboseOrWithNoFolderToWriteToTheTerminalGetsEveryLine) {
    TemporaryFolder scratch;
    for (const bool verbose : {true, false}) {
        // /dev/null is not a folder, so nothing can be created beneath it, whatever rights the
        // test runs with.
        const std::string folder = verbose ? scratch.path() + "/quorrin" : "/dev/null/quorrin";
        CapturedTerminal captured(scratch.path() + "/terminal");
        {
            LogFile log(folder, verbose);
            log.open();
            log.write(Level::Info, "(Info): <color=blue>hello</color>");
            // Nothing is filtered in either round: the Info line keeps its markup and the failure
            // follows it. Without a folder, a notice that the log cannot be written comes first.
            log.fail("quorrin: there is no display to open a window on");
        }
        const std::vector<std::string> lines = linesOf(captured.text());
        if (verbose)
            EXPECT_THAT(lines, ElementsAre("(Info): <color=blue>hello</color>",
                                           "quorrin: there is no display to open a window on"));
        else
            EXPECT_THAT(lines, ElementsAre(testing::StartsWith("quorrin: the log cannot be written to /dev/null/"),
                                           "(Info): <color=blue>hello</color>",
                                           "quorrin: there is no display to open a window on"));
    }
    // Being verbose adds the terminal and does not replace the file, which must hold the same two
    // lines.
    EXPECT_THAT(linesOf(readWholeFile(scratch.path() + "/quorrin/quorrin.log").value_or("")),
                ElementsAre("(Info): <color=blue>hello</color>", "quorrin: there is no display to open a window on"));
}

TEST(LogFile, AStartThatIsRefusedLeavesTheLogsOfTheRunsBeforeAlone) {
    TemporaryFolder scratch;
    const std::string folder = scratch.path() + "/quorrin";
    std::filesystem::create_directory(folder);
    for (const char* name : {"quorrin.log", "quorrin.1.log"})
        std::ofstream(folder + "/" + name) << "the running game's " << name << "\n";
    CapturedTerminal captured(scratch.path() + "/terminal");
    {
        // open() is never called here. The held lines must then reach the terminal through the
        // usual filter, which drops the Info line and strips the error's markup, and no file may
        // be touched.
        LogFile log(folder, false);
        log.write(Level::Info, "Files: reading the data folder");
        log.write(Level::Error, "(Error):<color=red>cannot lock</color>");
        log.fail("quorrin: the game is already running on the data folder /somewhere");
    }
    EXPECT_THAT(
        linesOf(captured.text()),
        ElementsAre("(Error):cannot lock", "quorrin: the game is already running on the data folder /somewhere"));
    for (const char* name : {"quorrin.log", "quorrin.1.log"})
        EXPECT_EQ(readWholeFile(folder + "/" + name), fmt::format("the running game's {}\n", name));
    // A third name would mean that the refused start had moved the logs on.
    EXPECT_FALSE(std::filesystem::exists(folder + "/quorrin.2.log"));
}

TEST(LogFile, WhereTheFolderCannotBeRenamedInOnlyAPlainFileOfItsOwnIsWritten) {
    TemporaryFolder scratch;
    const std::string victim = scratch.path() + "/victim";
    const struct {
        const char* planted;
        // A std::function, because some of these lambdas capture the victim's path and others
        // capture nothing, so their types differ.
        std::function<void(const std::string& log)> plant;
    } cases[] = {
        {"last run's own file", [](const std::string& log) { std::ofstream(log) << "last run\n"; }},
        {"a link", [&](const std::string& log) { std::filesystem::create_symlink(victim, log); }},
        {"a second name", [&](const std::string& log) { std::filesystem::create_hard_link(victim, log); }},
        {"a FIFO", [](const std::string& log) { mkfifo(log.c_str(), 0600); }},
        {"a folder", [](const std::string& log) { std::filesystem::create_directory(log); }},
    };
    for (const auto& [planted, plant] : cases) {
        // Both the link and the second name lead to this file, so a log that wrote through either
        // would change its text.
        std::ofstream(victim) << "precious\n";
        const std::string folder = scratch.path() + "/" + planted, file = folder + "/quorrin.log";
        // Folders in the way of the older runs' names keep quorrin.log where it is, as a folder that belongs to
        // another user, or a read-only one, would.
        for (const char* older : {"/quorrin.1.log/kept", "/quorrin.2.log/kept"})
            std::filesystem::create_directories(folder + older);
        // Has to follow the loop above, which also creates the folder that this path lies in.
        plant(file);
        CapturedTerminal captured(scratch.path() + "/terminal");
        {
            LogFile log(folder, false);
            // Where opening fails, this held line must not be lost: it is expected on the terminal
            // although it is mere Info.
            log.write(Level::Info, "held until the game runs");
            log.open();
            log.write(Level::Warning, "careful");
        }
        EXPECT_EQ(readWholeFile(victim), "precious\n") << planted;
        // Compared as a string_view, since == on two const char pointers would compare addresses
        // and not text.
        if (std::string_view(planted) == "last run's own file") {
            // The old text is replaced, not added to: "last run" must be gone.
            EXPECT_EQ(readWholeFile(file), "held until the game runs\ncareful\n");
            EXPECT_THAT(linesOf(captured.text()), ElementsAre("quorrin: the log goes to " + file, "careful"));
        } else {
            // The notice names the file and gives a reason after the colon. For the FIFO, getting
            // this far matters too: a plain open for writing waits until somebody reads from the
            // other end.
            EXPECT_THAT(linesOf(captured.text()),
                        ElementsAre(testing::StartsWith("quorrin: the log cannot be written to " + file + ": "),
                                    "held until the game runs", "careful"))
                << planted;
        }
        // Takes the name away from the file that the hard link still holds, so the next round
        // starts with a new file of its own.
        std::filesystem::remove(victim);
    }
}

} // namespace
} // namespace quorrin
