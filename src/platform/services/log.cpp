#include "platform/services/log.hpp"

#include "platform/scene/run_state.hpp"

#include <cstdio>
#include <fmt/core.h>

namespace quorrin::Log {
namespace {

struct LogState {
    Sink sink;
};

/// A line may carry a whole answer from the network; past this it is cut, so that one answer cannot fill the log.
constexpr std::size_t longestLine = 4096;

/// The line up to its longest, cut where a character begins, with what was left out counted.
std::string bounded(const std::string& line) {
    std::size_t end = longestLine;
    while (end > 0 && (static_cast<unsigned char>(line[end]) & 0xC0) == 0x80)
        --end;
    return fmt::format("{} … ({} more bytes)", std::string_view(line).substr(0, end), line.size() - end);
}

void write(Level level, const std::string& whole) {
    const std::string& line = whole.size() > longestLine ? bounded(whole) : whole;
    if (RunStates::exist() && runState<LogState>().sink)
        runState<LogState>().sink(level, line);
    else
        std::fprintf(stderr, "%s\n", line.c_str());
}

} // namespace

void info(const std::string& line) {
    write(Level::Info, line);
}

void warning(const std::string& line) {
    write(Level::Warning, line);
}

void error(const std::string& line) {
    write(Level::Error, line);
}

void setSink(Sink sink) {
    runState<LogState>().sink = std::move(sink);
}

} // namespace quorrin::Log
