#pragma once

#include "platform/storage/json.hpp"
#include "support/harness.hpp"

#include <gmock/gmock.h>

#include <cctype>
#include <functional>
#include <string>

namespace quorrin {

using testing::ElementsAre;
using testing::HasSubstr;

/// The fixture of tests that need a run of the game. It begins booted on an empty folder, with no scene loaded.
/// An error line in the log that the test has not claimed with expectError fails it.
class GameTest : public testing::Test, public Harness {
protected:
    void SetUp() override { boot(); }
    void TearDown() override;

    /// Claims the error lines so far that contain `part`, of which there must be one at least.
    void expectError(const std::string& part);
    /// Loads a layout of the test's own as the base scene.
    void show(const Layout& layout, const std::string& sceneName = "Test");

    // The files of the data folder, read and written behind the game's back.
    bool fileExists(const std::string& name) const;
    std::string fileText(const std::string& name) const;
    Json fileJson(const std::string& name) const;
    void writeFile(const std::string& name, const std::string& text) const;

private:
    std::vector<std::string> unclaimed;
};

/// Where a player may stand in the game, by name for a test's trace, and how a test gets there.
struct Place {
    const char* name;
    std::function<void(GameTest&)> reach;
};

/// Names each case of a table after its `name`, kept to the letters and digits that a test's name may hold.
inline constexpr auto namedByItsName = [](const auto& info) {
    std::string name;
    for (const char c : std::string(info.param.name))
        if (std::isalnum(static_cast<unsigned char>(c))) name += c;
    return name;
};

} // namespace quorrin
