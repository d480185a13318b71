#pragma once

#include <string>

namespace quorrin {

/// The game's log: lines stamped with the game time, in seven levels of which the finest three are left out.
class OrvelLogger {
public:
    enum Level { LError, LWarning, LRInfo, LInfo, LFine, LFiner, LFinest };
    static constexpr Level LogLevel = LInfo;

    static void Error(const std::string& text);
    static void Warning(const std::string& text);
    static void ReleaseInfo(const std::string& text);
    static void Info(const std::string& text);
    static void RedInfo(const std::string& text);
    static void Fine(const std::string& text);
    static void Finer(const std::string& text);
    static void Finest(const std::string& text);
    static void Log(Level level, const std::string& text);
};

} // namespace quorrin
