/*
 * Checks the rating prompt, the forest panel, the feedback screen and the store's review flow, all
 * from a game past its tutorial. The prompt is loaded directly, while the other panels are reached
 * through the settings. Results are read from stored preferences, the open scenes and the device's
 * list of opened addresses, which grows throughout a test, so its order and length count.
 */
#include "core/scripts.hpp"
#include "core/switching/scene_change_manager.hpp"
#include "platform/storage/preferences.hpp"
#include "shop_online/rating/feedback.hpp"
#include "shop_online/rating/rating_state.hpp"
#include "shop_online/rating/store_rating.hpp"
#include "support/game_test.hpp"
#include "support/saves/progress.hpp"

namespace quorrin {
namespace {

class Rating : public GameTest {
protected:
    // The addresses go into the options before the base set-up and the start, so the game already
    // has them when it runs.
    void SetUp() override {
        options.settings = {{"storePageUrl", "https://store.test"},
                            {"reforestationUrl", "https://trees.test"},
                            {"surveyUrl", "https://survey.test"}};
        GameTest::SetUp();
        startAt(*this, Progress::TutorialDone);
    }

    void prompt() {
        scripts<SceneChangeManager>()->LoadSceneAdditive("RateGame");
        wait(.5);
    }
};

TEST_F(Rating, EveryAnswerClosesThePromptAndNoneUndoesAFirmerOne) {
    // Each row holds the stored answer, the button tapped and the answer expected afterwards.
    // "Later" cannot weaken "declined", and declining cannot undo "true", but rating still
    // overrides a refusal.
    const char* const cases[][3] = {{"", "LaterButton", "later"},
                                    {"later", "DeclineButton", "declined"},
                                    {"declined", "LaterButton", "declined"},
                                    {"true", "DeclineButton", "true"},
                                    {"declined", "RateButton", "true"}};
    for (const auto& [before, button, after] : cases) {
        RatingState::setRatedGameString(before);
        prompt();
        tap(button);
        EXPECT_EQ(RatingState::getRatedGameString(), after);
        EXPECT_THAT(scenes(), ElementsAre("Scene_A1"));
    }
    // Exactly one address after five answers: the store opens for the rating button alone.
    EXPECT_THAT(device().openedUrls, ElementsAre("https://store.test"));
}

TEST_F(Rating, OddAccountsHearOfTheForest) {
    // Only "1235" is an odd number. An empty id and "x1", which merely ends in an odd digit, must
    // get the plain prompt.
    for (const std::string id : {"", "1234", "x1", "1235"}) {
        Preferences::setString("userid", id);
        prompt();
        EXPECT_EQ(isShown("RatePanelWithRainForest"), id == "1235");
        EXPECT_NE(isShown("RatePanel"), id == "1235");
        if (id == "1235") tap("WebsiteButton");
        back();
    }
    EXPECT_THAT(device().openedUrls, ElementsAre("https://trees.test"));
}

TEST_F(Rating, DeedsShowAsTreesWhenTheForestIsNextOpened) {
    tap("SettingsButton");
    tap("ForestButton");
    tap("RateTree/RateButton");
    // Still zero right after rating, because the count is refreshed when the panel is opened
    // again.
    EXPECT_EQ(text("RateTree/CountText"), "0");
    tap("PurchaseTree/ShopButton");
    tap("OneTimeOffer");
    tap("StoreSheet/BuyButton");
    tap("CloseButton");
    back();
    back();
    tap("ForestButton");
    EXPECT_TRUE(isShown("RateTree/AvailableTree"));
    EXPECT_EQ(text("PurchaseTree/CountText"), "1");
    EXPECT_TRUE(isShown("FinishedGameTree/UnavailableTree"));
}

TEST_F(Rating, TheSettingsLeadToTheSurveyAndThePlayersCard) {
    tap("SettingsButton");
    const auto settings = scenes();
    tap("FeedbackButton");
    const std::string firstSeen = Preferences::getString("FeedbackWaitTime");
    wait(2);
    // The wait is 72 hours from the first opening, so a few seconds later 71h 59m and fifty-odd
    // seconds remain.
    EXPECT_THAT(Scenes::findComponent<Feedback>()->CheckTime(), testing::StartsWith("71h 59m 5"));
    EXPECT_FALSE(Scenes::findComponent<Feedback>()->IsButtonReady());
    tap("SurveyButton");
    EXPECT_THAT(device().openedUrls, ElementsAre("https://survey.test"));
    EXPECT_EQ(Preferences::getInt("FeedbackSend"), 1);
    // Opening the screen again must keep the first time stamp, or each visit would start the wait
    // anew.
    tap("FeedbackButton");
    EXPECT_EQ(Preferences::getString("FeedbackWaitTime"), firstSeen);
    back();

    tap("PlayerInfoButton");
    tap("PlayerInfoPanel/TopBar/ExitButton");
    EXPECT_EQ(scenes(), settings);
}

// One second must be enough for the routine to finish, and its trace in the log shows that it
// really ran.
TEST_F(Rating, TheStoresReviewFlowRunsToItsEnd) {
    const RoutineHandle flow = scripts<SceneChangeManager>()->startRoutine(RequestReviews());
    wait(1);
    EXPECT_FALSE(flow.isRunning());
    EXPECT_THAT(logLines(), testing::Contains(HasSubstr("Review")));
}

} // namespace
} // namespace quorrin
