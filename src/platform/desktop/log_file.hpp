#pragma once

#include "platform/services/log.hpp"

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

namespace quorrin {

/// What the player's terminal shows of a log line: warnings and errors without their colour tags, less the requests
/// that fail because the settings leave their service's address empty. All else stays in the log file.
std::optional<std::string> forTerminal(Log::Level level, std::string_view line);

/// Makes room in `folder` for a new run's quorrin.log: the one before becomes quorrin.1.log, that one quorrin.2.log,
/// and so on, so that with the new one the last `runs` runs are kept.
void rotateLogs(const std::filesystem::path& folder, int runs);

/// The log of one run of the game on a desktop. Every line goes to quorrin.log in the state folder, and so does
/// whatever the system libraries print; the terminal shows where that file is and what `forTerminal` lets through.
/// Verbose, the terminal shows the whole log as it is written.
class LogFile {
public:
    static constexpr int keptRuns = 3;

    /// Creates the folder. When the file cannot be written the terminal says so and gets the whole log instead.
    LogFile(const std::filesystem::path& folder, bool verbose);
    ~LogFile();
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

    void write(Log::Level level, const std::string& line);
    /// A message for the player that ends the run: in the log and on the terminal, as it stands.
    void fail(const std::string& message);

private:
    std::FILE* file = nullptr;
    std::FILE* terminal = nullptr;
    bool verbose;
};

} // namespace quorrin
