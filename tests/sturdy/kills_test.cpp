#include "core/scripts.hpp"
#include "core/state/game_manager.hpp"
#include "platform/storage/preferences.hpp"
#include "production/hub/idle_manager.hpp"
#include "sturdy/folder_watch.hpp"
#include "sturdy/trial.hpp"
#include "support/game_test.hpp"
#include "support/saves/progress.hpp"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <random>
#include <unistd.h>

namespace quorrin {
namespace {

constexpr int shards = 4;
constexpr int killsInShortRun = 24, killsInLongRun = 200;

/// The same count is kept in the game's file, the scene's file and the preferences.
std::array<int, 3> counts() {
    return {GameManager::getDiamonds(),
            static_cast<int>(scripts<IdleManager>()->productionIdlesProps.back().basketMoney),
            Preferences::getInt("Count")};
}

void setCounts(int count) {
    GameManager::setDiamonds(count);
    scripts<IdleManager>()->productionIdlesProps.back().basketMoney = count;
    Preferences::setInt("Count", count);
}

class Kills : public testing::TestWithParam<int>, public Harness {
protected:
    /// Starts as a player would, and checks that the last finished save, or the one after it, is there.
    void startAndCheck(Trial& trial, int lastSaved) {
        restart(*this);
        for (const std::string& line : takeErrors())
            trial.fault("error line: " + line);
        const auto loaded = counts();
        for (const int count : loaded)
            if (count != lastSaved && count != lastSaved + 1)
                trial.fault(fmt::format("save {} was finished, but {} was loaded", lastSaved, count));
        // One save is a set of files: a kill between two of them must not mix two saves.
        if (std::ranges::adjacent_find(loaded, std::not_equal_to()) != loaded.end())
            trial.fault(fmt::format("the game, the scene and the preferences come from the saves {}, {} and {}",
                                    loaded[0], loaded[1], loaded[2]));
        if (scripts<IdleManager>()->productionIdlesProps[7].idleLevel != 119) trial.fault("the floors are lost");
    }

    /// Each step is the number of a save that has been finished.
    void saveAs(Trial& trial, int count) {
        setCounts(count);
        away(1);
        trial.step(std::to_string(count));
    }

    bool hasFileEndingIn(const std::string& ending) const {
        for (const auto& entry : std::filesystem::directory_iterator(dataFolder()))
            if (entry.path().string().ends_with(ending)) return true;
        return false;
    }
};

TEST_P(Kills, LoseNothingButWhatCameAfterTheLastSave) {
    std::mt19937 chance(GetParam());
    int lastSaved = 0, killsInMidWrite = 0;
    ASSERT_EQ(Trial([&](Trial& trial) { startAt(*this, Progress::MidGame), saveAs(trial, lastSaved); }).faults(), "");

    for (int kills = (isLongRun() ? killsInLongRun : killsInShortRun) / shards; kills > 0; --kills) {
        options.clock = addSeconds(options.clock, 60);
        FolderWatch watch(dataFolder());
        Trial game([&](Trial& trial) {
            startAndCheck(trial, lastSaved);
            for (int count = lastSaved + 1;; ++count)
                saveAs(trial, count);
        });
        // Writing is over in microseconds, so a kill at a random time would hardly ever meet it.
        while (game.steps().empty() && watch.awaitChanges() > 0) {
        }
        for (int left = 1 + chance() % 100, seen = 1; left > 0 && seen > 0; left -= seen)
            seen = watch.awaitChanges();
        game.kill();
        ASSERT_EQ(game.faults(), "");
        ASSERT_FALSE(game.steps().empty());
        lastSaved = std::stoi(game.steps().back());
        killsInMidWrite += hasFileEndingIn(".tmp");
    }
    EXPECT_EQ(Trial([&](Trial& trial) { startAndCheck(trial, lastSaved); }).faults(), "");
    EXPECT_FALSE(hasFileEndingIn(".corrupt"));
    fmt::print("{} kills left a file half written\n", killsInMidWrite);
}

INSTANTIATE_TEST_SUITE_P(Sturdy, Kills, testing::Range(0, shards));

} // namespace
} // namespace quorrin
