/*
 * Plays through Zezo's offers in a running scene: when one appears, how long it stays and how it
 * is chosen. The tutorial stage is set after the scene has loaded, and time is then advanced by
 * waiting. For the choice, a local server answers the ranking request, and the result is read from
 * the Bonus preference.
 */
#include "core/scripts.hpp"
#include "core/tutorial/tutorial_controller.hpp"
#include "platform/storage/preferences.hpp"
#include "platform/storage/settings.hpp"
#include "production/hub/idle_manager.hpp"
#include "progression/zezo/zezo_bonus_controller.hpp"
#include "support/game_test.hpp"
#include "support/loopback_server.hpp"

namespace quorrin {
namespace {

using Zezo = ZezoBonusController;

struct ZezoOffers : GameTest {
    Zezo& zezo() { return *scripts<Zezo>(); }
    void enterAtStage(int stage) {
        Scenes::load("Scene_A1");
        wait(0.2);
        TutorialController::setTutorialStageForProdScene(stage);
        object("ZezoTutorialPanel").hide(); // A new game opens with his welcome.
    }
    void waitForOffer() {
        waitUntil([&] { return isShown("ZezoOffer"); }, 101, "Zezo");
    }
    // The answer and the address are in place before the scene loads, so that the request made
    // there finds them. The last second leaves time for the answer to arrive.
    void askServer(LoopbackServer::Answer answer) {
        server.on("/dev/requestitemlist", std::move(answer));
        Settings::set("zezoRankingUrl", server.url());
        enterAtStage(20);
        wait(1);
    }
    LoopbackServer server;
};

TEST_F(ZezoOffers, TheFirstIsCashAfterAMinuteAndStaysTwentySeconds) {
    enterAtStage(20);
    wait(59);
    EXPECT_FALSE(isShown("ZezoOffer"));
    // This reaches about 79 seconds, just inside the offer's stay from 60 to 80; the two seconds
    // further down pass its end.
    wait(20);
    EXPECT_TRUE(canTap("ZezoOffer"));
    EXPECT_EQ(Preferences::getString("Bonus"), "Cash");
    wait(2);
    EXPECT_FALSE(isShown("ZezoOffer"));

    // The interval is in milliseconds. Stopping two seconds short keeps the next offer away, so
    // its appearance below can be put down to the clock going back an hour.
    wait(Zezo::getZezoFrequenzy() / 1000 - 2);
    EXPECT_FALSE(isShown("ZezoOffer"));
    away(-3600);
    wait(0.1);
    EXPECT_TRUE(isShown("ZezoOffer")) << "a clock set back must not keep him away";
}

TEST_F(ZezoOffers, ProductionBoostsEndTogetherAfterAMinute) {
    enterAtStage(20);
    zezo().addTrainBoost();
    wait(59);
    // Added a second before the train boost runs out, the floor boost still ends with it: both
    // share one end, which a later boost does not move.
    zezo().addFloorBoost();
    EXPECT_TRUE(zezo().isTrainBoostActive());
    wait(2);
    EXPECT_FALSE(zezo().isTrainBoostActive() || zezo().isFloorBoostActive());
}

TEST_F(ZezoOffers, AGoodRankingDecidesTheOffer) {
    // Ids and scores may be strings or numbers, and a score may be missing. All nine ids are
    // present, and item 7 has the one score above zero, so the draw has to end there.
    askServer({.body = R"({"personalizedRanking":[{"itemId":"7","score":1.0},{"itemId":"0","score":"0"},{"itemId":1},
        {"itemId":2},{"itemId":3},{"itemId":4},{"itemId":5},{"itemId":6},{"itemId":8}]})"});
    const auto request = server.requests().at(0);
    EXPECT_EQ(request.header("Content-Type"), "application/json");
    EXPECT_THAT(request.body, testing::StartsWith(R"({"UserId": "4","CountryCode":")"));
    EXPECT_THAT(Json::parse(request.body)->keys(), ElementsAre("UserId", "CountryCode", "OrganicUser", "DiamondsSpent",
                                                               "TotalSessions", "AverageReactionTime"));
    EXPECT_NE(Zezo::getTimeSinceZezoBonusRefreshed(), 0);

    // Marks the opening cash offer as given; otherwise it would come before the ranking has a say.
    Preferences::setInt("FirstBonus", 1);
    waitForOffer();
    EXPECT_EQ(Preferences::getString("Bonus"), "ShipBoost");
    EXPECT_EQ(text("Parcel/AmountText"), "x1000");
}

TEST_F(ZezoOffers, AFailedRequestGivesEveryOfferTheSameChance) {
    askServer(LoopbackServer::serverError());
    EXPECT_THAT(Zezo::getZezoBonusPreferences(), ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8));
    EXPECT_EQ(Zezo::getTimeSinceZezoBonusRefreshed(), 0);
}

TEST_F(ZezoOffers, TheLocalRuleHelpsTheBacklogButNeverTwiceRunning) {
    // A valid JSON string instead of a ranking hands the choice to the local rule.
    askServer({.body = R"("Use standard")"});
    Preferences::setInt("FirstBonus", 1);
    scripts<IdleManager>()->harbourIdleProps.setTrainEntranceMoney(1e9);
    waitForOffer();
    EXPECT_EQ(Preferences::getString("Bonus"), "ShipBoost");
    zezo().resetTimer();
    // waitForOffer returns at once while an offer is on screen, so the first one gets time to
    // leave.
    wait(1);
    waitForOffer();
    // The backlog is still there, yet an id below 6 rules out ShipBoost, which is item 7.
    EXPECT_LT(Preferences::getInt("LastZezoBonus"), 6);
}

} // namespace
} // namespace quorrin
