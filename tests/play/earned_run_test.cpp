#include "core/state/game_manager.hpp"
#include "play/story_player.hpp"
#include "quests/story/quest_manager.hpp"
#include "quests/story/story_stages.hpp"
#include "support/game_test.hpp"
#include "support/saves/progress.hpp"

#include <fmt/core.h>

#include <cstdlib>

namespace quorrin {
namespace {

using namespace std::chrono_literals;

/// The longest that the player stays away at a time.
constexpr double comeBackAfter = 8 * 3600;

/// A player who is handed nothing: from an empty folder through the tutorials, then the story, living on what it
/// earns and coming back after some hours whenever it cannot pay. It prints the game time at which it reached what,
/// and stops at a price that its saving does not reach.
class EarnedRun : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        fmt::print("What a player who earns everything reaches, in days of game time:\n");
        player.onMilestone = [](const StoryPlayer::Milestone& milestone) {
            fmt::print("  day {:7.2f}  {}\n", milestone.days, milestone.what);
            std::fflush(stdout);
        };
    }

    void playTutorials() {
        NewPlayer newcomer(*this);
        newcomer.longestBreak = comeBackAfter;
        newcomer.passOpening();
        newcomer.finishTutorials();
        player.reached(
            fmt::format("the tutorials, B1 and the first prestige; chocolate stage {} done", QuestManager::getStage()));
        restart(*this);
    }

    /// The stages of the line that the player is on, with a restart after each.
    void playLine() {
        const StoryStages& stages = StoryStages::of(GameManager::getCurrentLocation());
        for (int stage = QuestManager::getStage() + 1; stage <= StoryStages::count; ++stage) {
            player.playTo(stages.firstTaskOf(stage));
            restart(*this);
            ASSERT_EQ(QuestManager::getStage(), stage);
            ASSERT_THAT(takeErrors(), testing::IsEmpty()) << "in stage " << stage;
        }
    }

    StoryPlayer player{*this, StoryPlayer::Purse::Earned};
};

TEST_F(EarnedRun, AsFarAsItGoesInTwentyMinutes) {
    if (!std::getenv("QUORRIN_LONG")) GTEST_SKIP() << "part of scripts/test --long";
    playTutorials();
    player.deadline = std::chrono::steady_clock::now() + 20min;
    try {
        ASSERT_NO_FATAL_FAILURE(playLine());
        player.travelTo("Icecream_City");
        ASSERT_NO_FATAL_FAILURE(playLine());
    } catch (const StoryPlayer::OutOfTime& stop) {
        fmt::print("{}\n", stop.what());
        return;
    } catch (const StoryPlayer::OutOfReach& stop) {
        fmt::print("{}\n", stop.what());
    }
    // As far as the timeline in docs/architecture.md goes.
    EXPECT_GE(QuestManager::storyQuestCounterChocolate(), StoryStages::of(Location::Location1).firstTaskOf(14));
}

} // namespace
} // namespace quorrin
