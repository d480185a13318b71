/*
 * Takes boosts from the inventory through the queue to their end, and checks the separate timed
 * record used for videos. Starting a boost only queues it: BoostRunLoop is what sets boosts
 * running, retires finished ones and moves the factor, so the tests call it by hand after each
 * change of time.
 */
#include "platform/scene/messenger.hpp"
#include "progression/boosts/boost_manager.hpp"
#include "support/game_test.hpp"

namespace quorrin {
namespace {

struct Boosts : GameTest {
    BoostManager& boosts() { return BoostManager::getInstance(); }
    void start(const std::string& name, int factor, float seconds) {
        boosts().addBoostToList({name, 1, factor, seconds});
        boosts().startBoostInList(name);
    }
};

TEST_F(Boosts, StackByNameAndLeaveTheInventoryOneAtATime) {
    boosts().addBoostToList({"1hx2", 5, 2, 3600});
    // Only the name decides the stack. Each call adds one piece whatever amount it passes, and the
    // factor and length of the first entry stay.
    boosts().addBoostToList({"1hx2", 1, 50, 20});
    ASSERT_EQ(boosts().getAvailableBoostsList().size(), 1u);
    EXPECT_EQ(boosts().getBoostInfoFromAvailableBoostsList("1hx2")->amount, 2);

    // The third start finds nothing left, so just two boosts are queued.
    for (int i = 0; i < 3; ++i)
        boosts().startBoostInList("1hx2");
    EXPECT_TRUE(boosts().getAvailableBoostsList().empty());
    EXPECT_EQ(boosts().getRunnableBoostsWithSameFactor(2).size(), 2u);
    EXPECT_EQ(boosts().getBoostsFactor(), 1) << "nothing runs before the loop has passed";
}

TEST_F(Boosts, FactorsAddAndTheNextInLineStartsWithAFreshClock) {
    Tracked panel;
    int news = 0;
    Messenger::event("BIsC").add(&panel, [&] { ++news; });
    start("15mx4", 4, 900);
    start("15mx4", 4, 900);
    start("5mx10", 10, 300);
    boosts().BoostRunLoop();
    boosts().BoostRunLoop();
    // Different factors add up, 4 + 10. The second 4 waits for the first and does not count yet.
    EXPECT_EQ(boosts().getBoostsFactor(), 14);

    away(5000);
    // Both running boosts are long over, but the factor stays until the loop looks again.
    EXPECT_EQ(boosts().getBoostsFactor(), 14);
    boosts().BoostRunLoop();
    EXPECT_EQ(boosts().getBoostsFactor(), 4);
    // The waiting boost gets its full 900 seconds, although 5000 have passed since it was queued.
    EXPECT_EQ(boosts().getRunnableBoostsList().at(0).ToString(), "0h 15m 00s ");
    // Three passes of the loop but two messages, matching the changes to 14 and then to 4.
    EXPECT_EQ(news, 2);
}

TEST_F(Boosts, OneThatAPanelFoundOverDoesNotStartAgain) {
    start("20sx50", 50, 20);
    boosts().BoostRunLoop();
    away(21);
    // Reading the time left already finds the boost over. The pass that follows must remove it and
    // not take it for one still waiting to start.
    EXPECT_EQ(boosts().getRunnableBoostsList().at(0).getRemainingBoostTimeInSeconds(), 0);
    boosts().BoostRunLoop();
    EXPECT_FALSE(boosts().isAnyBoostRuning());
}

TEST_F(Boosts, AVideoRecordExtendsItsRunOrBeginsANewOne) {
    BoostInfo video("x2");
    video.addBoostDurationAndStartBoost(14400);
    away(1000);
    video.addBoostDurationAndStartBoost(14400);
    // 14400 - 1000 + 14400 = 27800, so the rest of the old run is kept.
    EXPECT_NEAR(video.getRemainingBoostTimeForCityInSeconds(), 27800, 1);

    away(100000);
    video.addBoostDurationAndStartBoost(1800);
    // The old run has ended, and the time since then is not taken off the new one.
    EXPECT_NEAR(video.getRemainingBoostTimeInSeconds(), 1800, 1);
    EXPECT_FALSE(video.timeEnded());
}

TEST_F(Boosts, AClockSetBackNeverMakesABoostLongerThanItIs) {
    BoostInfo video("x2");
    video.addBoostDurationAndStartBoost(1800);
    start("1hx2", 2, 3600);
    boosts().BoostRunLoop();
    away(600);
    away(-86400);
    // The clock now stands 85800 seconds before the start, yet the time left is capped at the full
    // length.
    EXPECT_NEAR(video.getRemainingBoostTimeInSeconds(), 1800, 1);
    boosts().BoostRunLoop();

    // Time counts from the set-back clock, so 3601 seconds end both boosts, even though the clock
    // is still far behind the original start.
    away(3601);
    EXPECT_EQ(video.getRemainingBoostTimeInSeconds(), 0);
    boosts().BoostRunLoop();
    EXPECT_FALSE(boosts().isAnyBoostRuning());
}

TEST(BoostTexts, RoundBeforeSplitting) {
    EXPECT_EQ(BoostInfo::TimeToString(3725), "1h 02m 05s ");
    EXPECT_EQ(BoostInfo::TimeToString(604800), "168h 00m 00s ");
    // Rounding comes first, so 59.6 becomes 60 and carries into the minutes.
    EXPECT_EQ(BoostInfo::TimeToString(59.6f), "0h 01m 00s ");
    // One day, hour, minute and second: 86400 + 3600 + 60 + 1.
    EXPECT_EQ(BoostInfo::TimeSpanToString(90061), "01:01:01:01");
}

} // namespace
} // namespace quorrin
