/*
 * Turns each error line that a test leaves unclaimed into a reason to fail, and gives tests their
 * own layouts and direct access to the data folder. Lines move from the harness into `unclaimed`,
 * where expectError() erases its matches and TearDown() finds the rest, so an error can be claimed
 * only after it was logged.
 */
#include "support/game_test.hpp"

#include "platform/scene/layout.hpp"
#include "platform/storage/files.hpp"
#include "platform/text/strings.hpp"

#include <fstream>

namespace quorrin {

void GameTest::TearDown() {
    constexpr size_t mostShown = 8;
    std::ranges::move(takeErrors(), std::back_inserter(unclaimed));
    // Eight lines at most are printed, but one is enough to fail the test.
    for (size_t i = 0; i < std::min(unclaimed.size(), mostShown); ++i)
        ADD_FAILURE() << "Unexpected error line: " << unclaimed[i];
    kill();
}

void GameTest::expectError(const std::string& part) {
    std::ranges::move(takeErrors(), std::back_inserter(unclaimed));
    const size_t claimed = std::erase_if(unclaimed, [&](const std::string& line) { return contains(line, part); });
    EXPECT_GT(claimed, 0u) << "No error line contains: " << part;
}

void GameTest::show(const Layout& layout, const std::string& sceneName) {
    // The catalogue's entry holds its own copy of the layout, so the caller's may go.
    Scenes::catalogue()[sceneName] = [layout] { return layout; };
    const SceneOperation loading = Scenes::load(sceneName);
    waitUntil([&] { return loading.isDone(); });
}

bool GameTest::fileExists(const std::string& name) const {
    return readWholeFile(dataFolder() + "/" + name).has_value();
}

std::string GameTest::fileText(const std::string& name) const {
    return readWholeFile(dataFolder() + "/" + name).value_or("");
}

Json GameTest::fileJson(const std::string& name) const {
    if (const auto json = Json::parse(fileText(name))) return *json;
    throw PlayError(name + " is missing or not JSON");
}

void GameTest::writeFile(const std::string& name, const std::string& text) const {
    std::ofstream(dataFolder() + "/" + name) << text;
}

} // namespace quorrin
