/*
 * Checks, reads and lists files below one asset folder, which is found once from the program's own
 * location.
 */
#include "platform/storage/assets.hpp"

#include "platform/storage/files.hpp"

#include <algorithm>
#include <filesystem>

namespace fs = std::filesystem;

namespace quorrin::Assets {

const std::string& root() {
    static const std::string folder = [] {
        std::error_code ignored;
        const fs::path programFolder = fs::read_symlink("/proc/self/exe", ignored).parent_path();
        const fs::path beside = programFolder / "share/quorrin";
        // For /opt/game/bin/quorrin this tries /opt/game/bin/share/quorrin first, and otherwise
        // takes /opt/game/share/quorrin.
        return fs::exists(beside, ignored) ? beside : programFolder.parent_path() / "share/quorrin";
    }();
    return folder;
}

bool exists(const std::string& path) {
    std::error_code ignored;
    return fs::exists(root() + "/" + path, ignored);
}

std::optional<std::string> read(const std::string& path) {
    return readWholeFile(root() + "/" + path);
}

std::vector<std::string> list(const std::string& folder) {
    std::vector<std::string> paths;
    std::error_code ignored;
    // A folder that cannot be opened gives an empty list.
    for (const auto& entry : fs::recursive_directory_iterator(root() + "/" + folder, ignored))
        if (entry.is_regular_file(ignored)) paths.push_back(entry.path().lexically_relative(root()));
    // Directories are walked in no specified order; sorting gives the same files the same order
    // everywhere.
    std::ranges::sort(paths);
    return paths;
}

} // namespace quorrin::Assets
