/*
 * Writes the game's log lines. The named methods add a label, some with a colour tag, and pass the
 * text to `Log`, which filters by level, stamps the time and picks the error or the info output.
 */
#include "core/logging/orvel_logger.hpp"

#include "platform/scene/run_state.hpp"
#include "platform/services/log.hpp"
#include "platform/services/time.hpp"
#include "platform/text/numbers.hpp"

namespace quorrin {

void OrvelLogger::Error(const std::string& text) {
    Log(LError, "(Error): <color=red>" + text + "</color>");
}

void OrvelLogger::Warning(const std::string& text) {
    Log(LWarning, "(Warning):<color=magenta>" + text + "</color>");
}

void OrvelLogger::ReleaseInfo(const std::string& text) {
    Log(LRInfo, "(Info): <color=blue>" + text + "</color>");
}

void OrvelLogger::Info(const std::string& text) {
    Log(LInfo, "(Info): <color=blue>" + text + "</color>");
}

void OrvelLogger::RedInfo(const std::string& text) {
    Log(LInfo, "(Info): <color=red>" + text + "</color>");
}

void OrvelLogger::Fine(const std::string& text) {
    Log(LFine, "(Fine): " + text);
}

void OrvelLogger::Finer(const std::string& text) {
    Log(LFiner, "(Finer): " + text);
}

void OrvelLogger::Finest(const std::string& text) {
    Log(LFinest, "(Finest): " + text);
}

void OrvelLogger::Log(Level level, const std::string& text) {
    // Higher levels are finer: with the limit at `LInfo`, which is 3, `LFine` with 4 is dropped
    // and `LWarning` with 1 passes.
    if (level > LogLevel) return;
    // Lines logged while no run state exists are stamped 0, as the game time is not asked for
    // then.
    const float time = RunStates::exist() ? static_cast<float>(Time::now()) : 0;
    const std::string line = "Orvel: " + formatNumber(time) + ":" + text;
    level == LError ? Log::error(line) : Log::info(line);
}

} // namespace quorrin
