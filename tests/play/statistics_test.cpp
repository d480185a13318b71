/*
 * Plays sessions against a test server and checks the counters, requests and log events that come
 * of them. withAccount() prepares a save that belongs to user 7, the test starts it and plays, and
 * uploadedSession() then ends the session by staying away and reads the upload. Whatever is to be
 * counted must therefore happen before that last call.
 */
#include "platform/services/push.hpp"
#include "progression/zezo/zezo_bonus_controller.hpp"
#include "support/online_test.hpp"
#include "support/saves/progress.hpp"

namespace quorrin {
namespace {

class Statistics : public OnlineTest {
protected:
    // The save is returned neither written nor started, so a test can still change it before
    // start() or write().
    SavedGame withAccount(Progress progress) {
        server.on("statistic_app_start", {.body = R"({"status":"updated"})"});
        SavedGame save(*this, progress);
        save.preferences.set("userid", "7").set("secret", secret).set("ManagerInfo", 1).set("FirstBonus", 1);
        return save;
    }

    /// Stays away long enough to end the session, and gives what the server hears of it.
    Json uploadedSession() {
        away(301);
        return Json::parse(awaitRequest("uploadplayerdata").body).value()["Data"];
    }
};

TEST_F(Statistics, WhatThePlayerDoesReachesTheServer) {
    SavedGame save = withAccount(Progress::TutorialDone);
    // Each element is one level short of its first boost.
    save.buildScene("A1", 1, 8, true);
    save.scenes["A1"].SavedBaseIdleProps.idleLevel = 18;
    save.quests.storyQuestCounterChocolate = 1;
    save.start();
    // One tap for each link of production, which is why the three boostProgress counters must end
    // at exactly 1.
    for (const std::string element : {"Floor0", "CarToHarbourStation", "Harbour"})
        revealAndTap(element + "/LevelFastButton");
    revealAndTap("Floor0/FloorManager/EffectPanel");
    revealAndTap("Floor1/FloorLockedSymbol/UnlockWithCashButton");
    wait(60);
    tap("CollectPanel/CollectButton");
    tap("InfoPanel/CollectButton");
    tap("BottomNavBar/Shop");
    back();
    tap("BoostButton/Button");
    tap("DiamondsButton");
    back(); // The congratulations.
    back();

    ZezoBonusController::setZezoBonusScores({0, 0, 0, 1, 0, 0, 0, 0, 0});
    ZezoBonusController::setInterpolationPeriod(10'000);
    // An offer already on the screen may date from before the scores were set. It has to go first,
    // so that the one tapped is new.
    waitUntil([&] { return !isShown("ZezoOffer"); }, 120);
    waitUntil([&] { return isShown("ZezoOffer"); }, 120);
    tap("ZezoOffer");
    tap("BonusButton");
    // The 7 is the user id from withAccount(), and the closing 6 is the placement that the
    // RV_Finish event must name too.
    EXPECT_EQ(awaitRequest("statistic_ads").target, "/api/V1/statistic_ads/7/open-sesame/6");

    const Json session = uploadedSession();
    EXPECT_EQ(session["_userID"].asString(), "7");
    const Json total = session["_totalCountersDataForm"];
    for (const char* counter :
         {"productionProgress", "boostProgressProduction", "boostProgressTrain", "boostProgressShip",
          "totalManagersActivated", "openShopCounter", "totalDiamondsPurchases", "zezoBonusTotal"})
        EXPECT_EQ(total[counter].asInt64(), 1) << counter;
    // Spending and earning are separate totals: these 20 are not taken off the 37 earned.
    EXPECT_EQ(total["totalDiamondsSpent"].asDouble(), 20);
    EXPECT_EQ(total["amountOfDiamondsEarned"].asDouble(), 2 + 5 + 5 + 25);
    EXPECT_GT(total["totalCashEarnedForChocContinent"].asDouble(), 0);
    // The search runs on the dumped text, so the three fields must stand side by side in this
    // order.
    EXPECT_THAT(session["_advertisementDataForm"]["allZezoBonusesForSession"].dump(),
                HasSubstr(R"("zezoBonus":1,"offerTaken":true,"interpolationPeriod":10)"));
    for (const char* event :
         {"Progress {FloorUnlocked=A1_Floor1}", "QuestProgress {QuestProgress=1}", "RV_Finish {Placement=6}"})
        EXPECT_EQ(timesLogged(std::string("event ") + event), 1) << event;
}

TEST_F(Statistics, APushOpenedOnTheStartScreenMarksTheSession) {
    struct TappablePush : Push {
        // Keeps the callback instead of waiting for a real notification; calling tap later plays
        // the opening of one.
        void initialise(const std::string&, std::function<void()> onOpened) override { tap = std::move(onOpened); }
        void setShownInForeground(bool) override {}
        std::function<void()> tap;
    };
    withAccount(Progress::TutorialDone).write();
    boot();
    // Has to come between boot() and the loading of the start screen, so that initialise() reaches
    // this object. Were tap still empty, calling it would throw.
    const TappablePush& push = provide<Push, TappablePush>();
    Scenes::load("StartAnimation");
    wait(.5);
    push.tap();
    waitForScene("Scene_A1");
    wait(1);
    // The dump tells the boolean from a string, which would come with quotes.
    EXPECT_EQ(uploadedSession()["_cameFromPushNotification"].dump(), "true");
}

} // namespace
} // namespace quorrin
