/*
 * Plays the game at random from a range of saved states and reports the faults, one trial for each
 * seed. The seeds are dealt out over the shards, and a long run gives each shard more of them with
 * longer games. The replay test plays a seed again to print its steps, or, if none is asked for,
 * plays one twice to prove that the steps repeat.
 */
#include "sturdy/random_player.hpp"
#include "support/game_test.hpp"
#include "support/saves/progress.hpp"

namespace quorrin {
namespace {

constexpr int shards = 20;
constexpr int actionsInShortRun = 400;
constexpr int actionsInLongRun = 200'000, actionsInLongGame = 2'000;

struct Start {
    /// None for an empty folder.
    std::optional<Progress> progress;
    const char* place = "A1";
};

// The seed picks by remainder, so seeds 3 and 23 both take the fourth start. Adding or moving an
// entry changes what an old seed plays.
constexpr Start starts[] = {{},
                            {Progress::TutorialDone},
                            {Progress::MidGame},
                            {Progress::MidGame, "Choclate_City"},
                            {Progress::LateGame, "F2"},
                            {Progress::NewGame},
                            {Progress::TutorialDone, "Choclate_City"},
                            {Progress::MidGame, "A2"},
                            {Progress::MidGame, "B1"},
                            {Progress::LateGame, "Icecream_City"}};

/// The seed decides everything: the files, the game's chance and the player's.
void playGame(Trial& trial, unsigned seed, int actions) {
    Harness game;
    game.options.seed = seed;
    game.options.echoLog = std::getenv("QUORRIN_ECHO") != nullptr;
    if (const Start& start = starts[seed % std::size(starts)]; start.progress)
        SavedGame(game, *start.progress, start.place).write();
    game.launch();
    RandomPlayer player(game, trial, seed);
    player.play(actions);
    player.findWayOn();
    // Quitting comes before the last look at the errors, so that those it causes count too.
    game.quit();
    for (const std::string& line : game.takeErrors())
        trial.fault("error line: " + line);
}

class RandomPlay : public testing::TestWithParam<int> {};

TEST_P(RandomPlay, BreaksNothing) {
    const int games = isLongRun() ? actionsInLongRun / actionsInLongGame : shards;
    const int actions = isLongRun() ? actionsInLongGame : actionsInShortRun;
    // A long run has 200,000 / 2,000 = 100 games, of which shard 3 plays 3, 23, 43, 63 and 83; in
    // a short run each shard plays just its own number.
    for (int seed = GetParam(); seed < games; seed += shards) {
        const std::string faults = Trial([&](Trial& trial) { playGame(trial, seed, actions); }).faults();
        EXPECT_TRUE(faults.empty()) << faults << "To see it again with every step: QUORRIN_REPLAY=" << seed
                                    << " quorrin-tests --gtest_filter=RandomPlayReplay.*";
    }
}

INSTANTIATE_TEST_SUITE_P(Sturdy, RandomPlay, testing::Range(0, shards));

TEST(RandomPlayReplay, TheSameSeedTakesTheSameSteps) {
    const char* wanted = std::getenv("QUORRIN_REPLAY");
    // A replay takes the long game's 2,000 actions. A short game's 400 are the beginning of these,
    // up to its final way back.
    const auto stepsTaken = [&] {
        Trial trial([&](Trial& own) {
            playGame(own, wanted ? std::atoi(wanted) : 2, wanted ? actionsInLongGame : actionsInShortRun / 2);
        });
        EXPECT_EQ(trial.faults(), "");
        return trial.steps();
    };
    if (!wanted) {
        EXPECT_EQ(stepsTaken(), stepsTaken());
        return;
    }
    int number = 0;
    for (const std::string& step : stepsTaken())
        fmt::print("{:5} {}\n", ++number, step);
}

} // namespace
} // namespace quorrin
