#include "platform/desktop/log_file.hpp"

#include "platform/desktop/curl_http.hpp"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fmt/core.h>
#include <regex>
#include <unistd.h>

namespace quorrin {
namespace {

namespace fs = std::filesystem;

fs::path runLog(const fs::path& folder, int runsAgo) {
    return folder / (runsAgo == 0 ? std::string("quorrin.log") : fmt::format("quorrin.{}.log", runsAgo));
}

/// Opens the file for this run, readable by the player alone, as the saves are. Leaves errno set on failure.
std::FILE* openLog(const fs::path& folder) {
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    fs::permissions(folder, fs::perms::owner_all, ignored);
    rotateLogs(folder, LogFile::keptRuns);
    const int descriptor = open(runLog(folder, 0).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_APPEND | O_CLOEXEC, 0600);
    std::FILE* file = descriptor < 0 ? nullptr : fdopen(descriptor, "a");
    if (!file) return nullptr;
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

LogFile::LogFile(const fs::path& folder, bool verbose) : file(openLog(folder)), verbose(verbose || !file) {
    if (!file) {
        const std::string why = std::strerror(errno);
        std::fprintf(stderr, "quorrin: the log cannot be written to %s: %s\n", runLog(folder, 0).c_str(), why.c_str());
        return;
    }
    if (verbose) return;
    // What the libraries print goes to the file as well, and the terminal keeps a stream of its own.
    const int terminalDescriptor = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    terminal = terminalDescriptor < 0 ? nullptr : fdopen(terminalDescriptor, "w");
    if (!terminal) {
        this->verbose = true;
        return;
    }
    setvbuf(terminal, nullptr, _IOLBF, 0);
    std::fflush(stderr);
    dup2(fileno(file), STDERR_FILENO);
    std::fprintf(terminal, "quorrin: the log goes to %s\n", runLog(folder, 0).c_str());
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
