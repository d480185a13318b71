#pragma once

#include <functional>
#include <string>

/// The device's log channels. Lines go to standard error unless the run has a sink of its own.
namespace quorrin::Log {

enum class Level { Info, Warning, Error };
using Sink = std::function<void(Level, const std::string&)>;

void info(const std::string& line);
void warning(const std::string& line);
void error(const std::string& line);
void setSink(Sink sink);

} // namespace quorrin::Log
