// The shipped program killed again and again while it saves. Each start after a kill must load what the last finished
// save holds, and lose only what came after it.
#include "platform/desktop/desktop_device.hpp"
#include "sturdy/folder_watch.hpp"
#include "sturdy/trial.hpp"
#include "support/saves/progress.hpp"
#include "window/real_window.hpp"

#include <cmath>
#include <fstream>
#include <random>
#include <set>

namespace quorrin {
namespace {

constexpr int killsInShortRun = 10, killsInLongRun = 200;

/// What the save files hold that only grows while nobody spends: balances and floor levels, by name.
using Holdings = std::map<std::string, double>;

class RealWindowKills : public RealWindow {
protected:
    /// A player in mid-game, whose managers earn, so that every save differs from the one before.
    void prepare() {
        options.clock = localClock() - std::int64_t{3600} * ticksPerSecond;
        SavedGame save(*this, Progress::MidGame, "A2");
        save.game.savedCashMoney = save.game.savedIceCashMoney = 1000;
        save.write();
        kill();
        // On a real disk each sync takes a while, as on a player's machine, so that kills fall in the midst of writes.
        if (!mkdtemp(disk.data())) throw PlayError("cannot make a folder in " + disk);
        std::filesystem::copy(dataFolder(), disk);
        std::filesystem::create_directory_symlink(disk, scratchFile("data"));
    }
    ~RealWindowKills() override {
        std::error_code ignored;
        if (!disk.ends_with("XXXXXX")) std::filesystem::remove_all(disk, ignored);
    }

    Holdings holdings(std::vector<std::string>& faults) const {
        Holdings held;
        const Json game = saved("Game_save.json");
        for (const char* balance : {"savedCashMoney", "savedIceCashMoney", "savedSuperCashMoney", "savedCandies"}) {
            const Json& amount = game[balance]["value"];
            const double value = amount.asDouble();
            if (!amount.isNumber() || std::isnan(value) || value < 0)
                faults.push_back(fmt::format("{} is {}", balance, amount.dump()));
            held[balance] = value;
        }
        for (const char* scene : {"A1", "B1", "A2"}) {
            const Json floors = saved(fmt::format("Scene_{}_save.json", scene))["savedFloorIdles"];
            for (int floor = 0; floor < floors.size(); ++floor)
                held[fmt::format("{} floor {}", scene, floor)] = floors[floor]["idleLevel"].asDouble();
        }
        return held;
    }

    bool hasFileEndingIn(const std::string& ending) const {
        for (const auto& entry : std::filesystem::directory_iterator(scratchFile("data")))
            if (entry.path().string().ends_with(ending)) return true;
        return false;
    }

    std::vector<std::string> errorLines() const {
        std::vector<std::string> lines;
        for (const std::string& line : split(output("log"), '\n'))
            if (contains(line, "(Error)")) lines.push_back(line);
        return lines;
    }

    /// Moves the open scene's last save back, as if the player had been away so long: the next start pays for it.
    void beAway(std::chrono::seconds away) {
        const std::string scene = scratchFile("data/Scene_A2_save.json");
        Json saved = Json::parse(readWholeFile(scene).value_or("")).value_or(Json());
        if (!saved.isObject()) return;
        saved.set("savedDateTimeTicks", saved["savedDateTimeTicks"].asInt64() - away.count() * ticksPerSecond);
        std::ofstream(scene) << saved.dump();
    }

    /// Hides and shows the window over and over, and each time it hides the game saves everything.
    void keepLeaving(std::stop_token stop) {
        while (!stop.stop_requested()) {
            xdotool("windowunmap " + window, "leaving");
            std::this_thread::sleep_for(50ms);
            xdotool("windowmap " + window, "leaving");
            std::this_thread::sleep_for(150ms);
        }
    }

    std::string disk = (std::filesystem::temp_directory_path() / "quorrin-kills-XXXXXX").string();
};

TEST_F(RealWindowKills, AKilledGameLosesNothingButWhatCameAfterItsLastSave) {
    prepare();
    // The program runs in real time, so the same seed would not bring the same kills back: each run draws its own.
    std::mt19937 chance(std::random_device{}());
    std::vector<std::string> faults;
    startServer();

    // A clean start and a few saves show which error lines belong to any start.
    open();
    {
        std::jthread leaving([&](std::stop_token stop) { keepLeaving(stop); });
        std::this_thread::sleep_for(3s);
    }
    ASSERT_EQ(game->end(SIGKILL), -1);
    const std::vector<std::string> cleanErrors = errorLines();
    Holdings lastSaved = holdings(faults);
    ASSERT_THAT(faults, testing::IsEmpty());

    const auto startAndCheck = [&](int start) {
        open();
        for (const std::string& line : errorLines())
            if (std::ranges::find(cleanErrors, line) == cleanErrors.end())
                faults.push_back(fmt::format("start {}: {}", start, line));
        if (hasFileEndingIn(".corrupt")) faults.push_back(fmt::format("start {} set a file aside", start));
    };
    int killsInMidWrite = 0;
    const int kills = isLongRun() ? killsInLongRun : killsInShortRun;
    for (int kill = 0; kill < kills && faults.size() < 10; ++kill) {
        if (kill == 0 || chance() % 3 == 0) beAway(600s);
        FolderWatch watch(scratchFile("data"));
        if (chance() % 8 == 0) {
            // Now and then the game falls while it starts, before its scene stands.
            game.emplace(command(), scratchFile("log"));
            std::this_thread::sleep_for(std::chrono::milliseconds(chance() % 2000));
            game->end(SIGKILL);
        } else {
            startAndCheck(kill);
            std::jthread leaving([&](std::stop_token stop) { keepLeaving(stop); });
            // Most kills fall in the midst of a save: each file is written, synced and renamed in turn.
            if (chance() % 4 == 0) {
                std::this_thread::sleep_for(std::chrono::milliseconds(chance() % 1500));
            } else {
                watch.awaitChanges(10s);
                for (int left = chance() % 40, seen = 1; left > 0 && seen > 0; left -= seen)
                    seen = watch.awaitChanges(10s);
            }
            game->end(SIGKILL);
        }
        killsInMidWrite += hasFileEndingIn(".tmp");
        const Holdings now = holdings(faults);
        for (const auto& [what, amount] : lastSaved)
            if (now.contains(what) && now.at(what) < amount)
                faults.push_back(fmt::format("kill {}: {} fell from {} to {}", kill, what, amount, now.at(what)));
        lastSaved = now;
    }
    startAndCheck(kills);
    EXPECT_EQ(game->end(SIGTERM), 0) << output("log");
    EXPECT_THAT(faults, testing::IsEmpty());
    EXPECT_GT(lastSaved["savedIceCashMoney"], 1000) << "nothing was paid for the time away, so little was saved";
    fmt::print("{} kills left a file half written; the cash went from 1000 to {}\n", killsInMidWrite,
               lastSaved["savedIceCashMoney"]);
}

} // namespace
} // namespace quorrin
