/*
 * Runs a piece of work in a forked child that notes its steps and faults, a line each, in a
 * journal file, which the parent reads back through its own copy of the object. The first
 * character of a line tells a step from a fault. faults() waits for the child before it reads,
 * whereas steps() reads whatever has been written so far.
 */
#include "sturdy/trial.hpp"

#include "platform/storage/files.hpp"

#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace quorrin {
namespace {

constexpr char stepMark = '>', faultMark = '!';
constexpr unsigned secondsToHang = 120;
constexpr std::size_t stepsShown = 12;

std::vector<std::string> linesOf(const std::string& path) {
    std::istringstream text(readWholeFile(path).value_or(""));
    std::vector<std::string> lines;
    for (std::string line; std::getline(text, line);)
        lines.push_back(line);
    return lines;
}

std::string describeEnd(int status) {
    // A child that outlasts its alarm dies of SIGALRM, so that signal means a hang and not a
    // crash.
    if (WIFEXITED(status)) return fmt::format("the process ended with status {}", WEXITSTATUS(status));
    return WTERMSIG(status) == SIGALRM ? "the game hangs" : std::string("crash: ") + strsignal(WTERMSIG(status));
}

} // namespace

bool isLongRun() {
    return std::getenv("QUORRIN_LONG") != nullptr;
}

Trial::Trial(const std::function<void(Trial&)>& work) {
    // Text still in a buffer would be copied by the fork and come out twice, as the child's exit
    // flushes too.
    std::fflush(nullptr);
    process = fork();
    if (process < 0) throw std::runtime_error("cannot start a process");
    if (process > 0) return;

    journal = open(journalPath().c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    alarm(secondsToHang);
    try {
        work(*this);
    } catch (const std::exception& failure) {
        fault(failure.what());
    }
    std::exit(0); // Unlike _exit, this lets the sanitizer look for leaks.
}

void Trial::append(char kind, const std::string& text) {
    std::string line = kind + text;
    // A line break inside the text would split the entry, and its second half would lose its mark.
    std::ranges::replace(line, '\n', ' ');
    line += '\n';
    if (write(journal, line.data(), line.size()) < 0) std::abort();
}

void Trial::step(const std::string& what) {
    alarm(secondsToHang);
    append(stepMark, what);
}

void Trial::fault(const std::string& what) {
    append(faultMark, what);
}

void Trial::kill() {
    wasKilled = true;
    ::kill(process, SIGKILL);
}

std::string Trial::faults() {
    int status = 0;
    waitpid(process, &status, 0);
    std::vector<std::string> lines = linesOf(journalPath());
    const bool endedAsMeant = wasKilled ? WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL : status == 0;
    if (!endedAsMeant) lines.push_back(faultMark + describeEnd(status));

    std::string report;
    std::vector<std::string> trail;
    std::set<std::string> reported;
    for (const std::string& line : lines) {
        if (line.starts_with(stepMark)) {
            trail.push_back(line.substr(1));
        } else if (reported.insert(line).second) {
            report += "FAULT " + line.substr(1) + "\n";
            // At most the last twelve steps, under their own numbers: after 30 steps, i starts at
            // 18 and the report shows 19 to 30.
            for (std::size_t i = trail.size() - std::min(trail.size(), stepsShown); i < trail.size(); ++i)
                report += fmt::format("  {:5} {}\n", i + 1, trail[i]);
        }
    }
    return report;
}

std::vector<std::string> Trial::steps() const {
    std::vector<std::string> trail;
    for (const std::string& line : linesOf(journalPath()))
        if (line.starts_with(stepMark)) trail.push_back(line.substr(1));
    return trail;
}

} // namespace quorrin
