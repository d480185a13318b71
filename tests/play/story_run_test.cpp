#include "core/scripts.hpp"
#include "core/state/game_manager.hpp"
#include "play/story_player.hpp"
#include "quests/story/quest_manager.hpp"
#include "quests/story/story_stages.hpp"
#include "support/game_test.hpp"
#include "support/saves/progress.hpp"

#include <cstdlib>

namespace quorrin {
namespace {

class StoryRun : public GameTest {
protected:
    /// The tutorials are over, but the story is at its first task and next to nothing has been built.
    void SetUp() override {
        SavedGame save(*this, Progress::TutorialDone);
        save.quests = {};
        // The hints that come once in a game are still to be met on the way.
        save.preferences = Json::object().set("PrivacyAgreement", 1).set("UpdatedToNewQuestCounter", "true");
        save.game.ratedGame = "";
        save.buildScene("A1", 1, 0, false);
        save.buildCity(Location::Location1, 2, 1, 1);
        save.start();
    }

    /// Plays the line of the continent that the player is on, with a restart after every stage.
    void playStages(int count) {
        const StoryStages& stages = StoryStages::of(GameManager::getCurrentLocation());
        const int candiesBefore = player.candiesChosen();
        for (int stage = 1; stage <= count; ++stage) {
            player.playTo(stages.firstTaskOf(stage));
            restart(*this);
            ASSERT_EQ(QuestManager::getStage(), stage);
            ASSERT_EQ(player.candiesChosen() - candiesBefore, stage);
            ASSERT_THAT(takeErrors(), testing::IsEmpty()) << "in stage " << stage;
        }
    }

    void expectCalmEndIn(const std::string& place) {
        SCOPED_TRACE(place);
        player.travelTo(place);
        tap("QuickInfoPanel");
        wait(10);
        EXPECT_TRUE(isShown("StoryComplete"));
        EXPECT_FALSE(isShown("CollectPanel") || isShown("FinishStage"));
        EXPECT_EQ(scenes().size(), 1u);
    }

    StoryPlayer player{*this};
};

TEST_F(StoryRun, TheFirstStagesOfBothLines) {
    ASSERT_NO_FATAL_FAILURE(playStages(2));
    player.travelTo("Icecream_City");
    playStages(1);
    EXPECT_EQ(QuestManager::storyQuestCounterChocolate(), 18);
}

TEST_F(StoryRun, BothLinesToTheirEnds) {
    if (!std::getenv("QUORRIN_LONG")) GTEST_SKIP() << "part of scripts/test --long";
    ASSERT_NO_FATAL_FAILURE(playStages(StoryStages::count));
    expectCalmEndIn("F1");
    player.travelTo("Icecream_City");
    ASSERT_NO_FATAL_FAILURE(playStages(StoryStages::count));

    for (const char* place : {"F2", "Icecream_City", "Choclate_City", "F1", "A1"})
        expectCalmEndIn(place);
    EXPECT_EQ(QuestManager::storyQuestCounterChocolate(), 160);
    EXPECT_EQ(QuestManager::storyQuestCounterIcecream(), 162);
    EXPECT_EQ(scripts<GameManager>()->getAllScenesCurrentlyUnlocked().size(), 10u);
}

} // namespace
} // namespace quorrin
