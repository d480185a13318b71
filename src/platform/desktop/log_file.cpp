#include "platform/desktop/log_file.hpp"

#include "platform/desktop/curl_http.hpp"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fmt/core.h>
#include <regex>
#include <sys/stat.h>
#include <unistd.h>

namespace quorrin {
namespace {

namespace fs = std::filesystem;

fs::path runLog(const fs::path& folder, int runsAgo) {
    return folder / (runsAgo == 0 ? std::string("quorrin.log") : fmt::format("quorrin.{}.log", runsAgo));
}

/// Creates what is missing of the folder and of the folders above it, each readable by the player alone whatever the
/// umask, as the game's other folders are.
void createPrivateFolders(const fs::path& folder) {
    fs::path partial;
    for (const fs::path& part : folder) {
        partial /= part;
        if (mkdir(partial.c_str(), 0700) == 0) chmod(partial.c_str(), 0700);
    }
    std::error_code ignored;
    fs::permissions(folder, fs::perms::owner_all, ignored);
}

/// Opens the file for this run, readable by the player alone, as the saves are, or says why it cannot. Where the
/// folder cannot be renamed in, last run's file is taken over, and then only a plain file of the player's own with no
/// other name: a link there, or a second name of another file, would have the game empty that file and write into it.
/// Not blocking, a FIFO in its place fails at once instead of waiting for a reader.
std::FILE* openLog(const fs::path& path, std::string& why) {
    const int descriptor =
        ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0600);
    if (descriptor < 0) {
        why = errno == ELOOP ? "it is a symbolic link" : std::strerror(errno);
        return nullptr;
    }
    struct stat status {};
    const bool isOwnFile = fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) && status.st_nlink == 1 &&
                           status.st_uid == geteuid();
    // Emptied only once it is known to be the game's own.
    if (!isOwnFile || fcntl(descriptor, F_SETFL, O_APPEND) != 0 || ftruncate(descriptor, 0) != 0 ||
        fchmod(descriptor, 0600) != 0) {
        why = isOwnFile ? std::strerror(errno) : "it is not a plain file of this user's own";
        close(descriptor);
        return nullptr;
    }
    std::FILE* file = fdopen(descriptor, "a");
    if (!file) {
        why = std::strerror(errno);
        close(descriptor);
        return nullptr;
    }
    setvbuf(file, nullptr, _IOLBF, 0);
    return file;
}

} // namespace

std::optional<std::string> forTerminal(Log::Level level, std::string_view line) {
    // The game is played with no services set up at all, and then every request of theirs fails on purpose.
    if (level == Log::Level::Info || line.find(noAddressError) != std::string_view::npos) return std::nullopt;
    // The markup of the game's own rich text, which means nothing to a terminal.
    static const std::regex markup("</?(b|i|u|s|color|size|sub|sup|mark|span)([= ][^>]*)?>");
    return std::regex_replace(std::string(line), markup, "");
}

void rotateLogs(const fs::path& folder, int runs) {
    std::error_code ignored;
    for (int runsAgo = runs - 1; runsAgo > 0; --runsAgo)
        fs::rename(runLog(folder, runsAgo - 1), runLog(folder, runsAgo), ignored);
}

LogFile::LogFile(fs::path folder, bool verbose) : folder(std::move(folder)), verbose(verbose) {}

void LogFile::open() {
    if (std::exchange(isOpen, true)) return;
    createPrivateFolders(folder);
    rotateLogs(folder, keptRuns);
    const fs::path path = runLog(folder, 0);
    std::string why;
    file = openLog(path, why);
    if (!file) {
        std::fprintf(stderr, "quorrin: the log cannot be written to %s: %s\n", path.c_str(), why.c_str());
        // The terminal gets the whole log instead, with what it was not shown so far.
        for (const HeldLine& line : held)
            if (!line.shown) std::fprintf(stderr, "%s\n", line.text.c_str());
        held.clear();
        verbose = true;
        return;
    }
    for (const HeldLine& line : held)
        std::fprintf(file, "%s\n", line.text.c_str());
    held.clear();
    held.shrink_to_fit();
    if (verbose) return;
    // What the libraries print goes to the file as well, and the terminal keeps a stream of its own.
    const int terminalDescriptor = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    terminal = terminalDescriptor < 0 ? nullptr : fdopen(terminalDescriptor, "w");
    if (!terminal) {
        verbose = true;
        return;
    }
    setvbuf(terminal, nullptr, _IOLBF, 0);
    std::fflush(stderr);
    dup2(fileno(file), STDERR_FILENO);
    std::fprintf(terminal, "quorrin: the log goes to %s\n", path.c_str());
}

LogFile::~LogFile() {
    std::fflush(stderr);
    if (terminal) {
        dup2(fileno(terminal), STDERR_FILENO);
        std::fclose(terminal);
    }
    if (file) std::fclose(file);
}

void LogFile::write(Log::Level level, const std::string& line) {
    if (!isOpen) {
        const auto shown = verbose ? std::optional(line) : forTerminal(level, line);
        if (shown) std::fprintf(stderr, "%s\n", shown->c_str());
        held.push_back({line, shown.has_value()});
        return;
    }
    if (file) std::fprintf(file, "%s\n", line.c_str());
    if (verbose) {
        std::fprintf(stderr, "%s\n", line.c_str());
    } else if (const auto shown = forTerminal(level, line)) {
        std::fprintf(terminal, "%s\n", shown->c_str());
    }
}

void LogFile::fail(const std::string& message) {
    if (file) std::fprintf(file, "%s\n", message.c_str());
    std::fprintf(terminal ? terminal : stderr, "%s\n", message.c_str());
}

} // namespace quorrin
