#include "platform/services/log.hpp"

#include "platform/scene/run_state.hpp"

#include <cstdio>

namespace quorrin::Log {
namespace {

struct LogState {
    Sink sink;
};

void write(Level level, const std::string& line) {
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
