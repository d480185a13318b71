/*
 * Reads the #include lines of the source tree as text and turns the layering of the folders into
 * tests. readIncludes() maps each file to the headers it names, and both tests build that map anew
 * and walk it. The first test ranks both ends of an include with layerOf() and follows chains with
 * reaches(); the second picks files by the ending of their name and bars scene-side headers from
 * them. The sources are read from disk at run time, beside the asset folder, so they must be there
 * when the tests run.
 */
#include "platform/storage/assets.hpp"
#include "platform/storage/files.hpp"
#include "platform/text/strings.hpp"

#include <filesystem>
#include <gmock/gmock.h>

namespace quorrin {
namespace {

namespace fs = std::filesystem;
using Includes = std::map<std::string, std::vector<std::string>>;

/// What each file below src/ includes, with its quote or bracket: "core/scripts.hpp or <SDL.h.
Includes readIncludes() {
    const fs::path sources = fs::canonical(Assets::root()).parent_path() / "src";
    Includes includes;
    // An unreadable file counts as empty, and a file without includes gets no entry, so ask
    // contains() before calling at() on the map.
    for (const auto& entry : fs::recursive_directory_iterator(sources))
        for (const std::string& line : split(readWholeFile(entry.path()).value_or(""), '\n'))
            if (line.starts_with("#include "))
                includes[entry.path().lexically_relative(sources)].push_back(
                    line.substr(9, line.find_last_of("\">") - 9));
    return includes;
}

// The first matching prefix wins, so "platform/desktop/" must stand before "platform/", or desktop
// files would rank 0. A folder that is not listed, such as "city/" or "core/", ranks 3, between ui
// and scenes.
int layerOf(std::string_view path) {
    constexpr std::pair<std::string_view, int> layers[] = {
        {"app/", 5}, {"scenes/", 4}, {"ui/", 2}, {"platform/desktop/", 1}, {"platform/", 0}};
    for (const auto& [folder, layer] : layers)
        if (path.starts_with(folder)) return layer;
    return 3;
}

// Searches depth first. The goal is compared before the recursion, so it is found even when it is
// also the start and already in `seen`. That set ends the walk on circles and on headers reached
// twice; system headers are no keys of the map and end it too.
bool reaches(const Includes& includes, const std::string& from, const std::string& goal, std::set<std::string>& seen) {
    if (!seen.insert(from).second || !includes.contains(from)) return false;
    return std::ranges::any_of(includes.at(from), [&](const std::string& next) {
        return next.substr(1) == goal || reaches(includes, next.substr(1), goal, seen);
    });
}

TEST(Architecture, IncludesPointDownAndOnlyTheDesktopSeesTheDevice) {
    const Includes includes = readIncludes();
    // An empty map would pass the loops below without a single check.
    ASSERT_TRUE(includes.contains("app/main.cpp"));
    for (const auto& [file, headers] : includes) {
        for (const std::string& header : headers) {
            if (header.starts_with('"')) {
                // Equal ranks may include each other; the search for circles below is what limits
                // them.
                EXPECT_LE(layerOf(header.substr(1)), layerOf(file)) << file << " includes " << header;
            }
            const bool mayKnowTheDesktop = file.starts_with("platform/desktop/") || file.starts_with("app/");
            for (const char* device :
                 {"<SDL", "<curl", "<pango", "<librsvg", "<cairo", "<pixman", "\"platform/desktop"})
                EXPECT_TRUE(mayKnowTheDesktop || !header.starts_with(device)) << file << " includes " << header;
        }
        // Each start needs a fresh set: names left from another file's walk would cut this one
        // short.
        std::set<std::string> seen;
        EXPECT_FALSE(reaches(includes, file, file, seen)) << file << " includes itself in a circle";
    }
}

/// Balance tables, formulas, saved records and the counters beside panels, by the name of their file.
bool isRulesFile(const std::string& file) {
    const std::string stem = fs::path(file).stem();
    return std::ranges::any_of(std::initializer_list<std::string_view>{"_balance", "_rules", "_terms", "_table",
                                                                       "_tables", "_record", "_records", "_stages",
                                                                       "_state", "_save", "_data", "_lanes"},
                               [&](std::string_view ending) { return stem.ends_with(ending); });
}

/// A header of a manager, controller, handler or panel, by the name of its file.
bool namesAComponent(const std::string& header) {
    const std::string stem = fs::path(header).stem();
    return std::ranges::any_of(std::initializer_list<std::string_view>{"_manager", "_controller", "_controler",
                                                                       "_handler", "_panel", "_panels", "_scene",
                                                                       "_dialog"},
                               [&](std::string_view ending) { return stem.ends_with(ending); });
}

TEST(Architecture, RulesKnowNoSceneObjects) {
    const Includes includes = readIncludes();
    int rulesFiles = 0;
    for (const auto& [file, headers] : includes) {
        if (!isRulesFile(file)) continue;
        ++rulesFiles;
        for (const std::string& header : headers) {
            // Class-wide state is the run's, and a record may keep it there.
            if (header == "\"platform/scene/run_state.hpp") continue;
            for (const char* sceneSide : {"\"platform/scene/", "\"platform/widgets/", "\"platform/animation/", "\"ui/",
                                          "\"scenes/", "\"core/scripts.hpp"})
                EXPECT_FALSE(header.starts_with(sceneSide)) << file << " includes " << header;
            // Other features read these headers, so one must not drag a manager or a panel in after it.
            if (file.ends_with(".hpp")) {
                EXPECT_FALSE(namesAComponent(header)) << file << " includes " << header;
            }
        }
    }
    // Fails when renamed files slip past isRulesFile(), which would leave the loop nothing to
    // check.
    EXPECT_GT(rulesFiles, 10);
}

} // namespace
} // namespace quorrin
