#pragma once

#include <optional>
#include <string>
#include <vector>

/// The read-only files that ship with the game, by their path below assets/.
namespace quorrin::Assets {

/// The folder itself: share/quorrin beside the program, or beside its folder when installed.
const std::string& root();
bool exists(const std::string& path);
std::optional<std::string> read(const std::string& path);
/// The paths of all files in and below a folder, sorted.
std::vector<std::string> list(const std::string& folder);

} // namespace quorrin::Assets
