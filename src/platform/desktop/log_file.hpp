#pragma once

#include "platform/services/log.hpp"

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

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
///
/// The file is opened only once the game is sure to run: until then the lines are held, so that a start that is
/// refused, beside a game that runs on the same folder for one, leaves the logs of the runs before as they are.
class LogFile {
public:
    static constexpr int keptRuns = 3;

    LogFile(std::filesystem::path folder, bool verbose);
    ~LogFile();
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

    /// Creates the folder, makes room for this run and writes the lines held so far to its file. A quorrin.log that is
    /// not a plain file of the player's own (a link, a device, a second name of another file) is never written. When
    /// the file cannot be written the terminal says so and gets the whole log instead.
    void open();
    void write(Log::Level level, const std::string& line);
    /// A message for the player that ends the run: in the log and on the terminal, as it stands. Before `open` it goes
    /// to the terminal alone.
    void fail(const std::string& message);

private:
    struct HeldLine {
        std::string text;
        bool shown;
    };

    std::filesystem::path folder;
    std::vector<HeldLine> held;
    bool isOpen = false;
    std::FILE* file = nullptr;
    std::FILE* terminal = nullptr;
    bool verbose;
};

} // namespace quorrin
