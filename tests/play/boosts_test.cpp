/*
 * Plays the boosts of income as a player would, through the video, diamond, potion, city and night
 * panels, and checks their factors, times and labels. Most tests take the plain income first and
 * divide the later income by it, which gives the factor in force whatever the save earns. Time is
 * moved on with wait and restart, so the expected times allow for the seconds that the taps
 * themselves use up.
 */
#include "city/state/city_manager.hpp"
#include "core/scripts.hpp"
#include "core/state/game_manager.hpp"
#include "core/switching/scene_change_manager.hpp"
#include "core/tutorial/tutorial_controller.hpp"
#include "platform/services/local_notifications.hpp"
#include "production/hub/idle_manager.hpp"
#include "production_management/machine/scm_element_manager.hpp"
#include "progression/boosts/boost_manager.hpp"
#include "progression/skills/skill_tree_manager.hpp"
#include "shop_online/shop/shop_items_manager.hpp"
#include "support/game_test.hpp"
#include "support/saves/progress.hpp"

namespace quorrin {
namespace {

class BoostPlay : public GameTest {
protected:
    // Computed at the call, so a value kept in plain before the first boost stays a fixed measure
    // for later ratios.
    static double idleCash() { return scripts<IdleManager>()->CalculateIdleCash(); }
    static float secondsLeft() { return scripts<IdleManager>()->getRemainingBoostTimeInSeconds(); }

    // Needs the panel with the button to be open. Waiting for the Congratulations scene makes a
    // purchase that did not go through fail here, and back() returns to the panel for the next
    // one.
    void buyAndDismiss(const char* button) {
        tap(button);
        waitForScene("Congratulations");
        back();
    }

    void openNightBoost() {
        // The map may already be on top, as when a panel opened from it has been closed, and then
        // its button must not be tapped.
        if (scenes().back() != "MapScene") tap("MapButton");
        tap("NightBoostButton");
        waitForScene("BoostSceneContinent");
        wait(.5);
    }
};

TEST_F(BoostPlay, VideosRaiseTheSceneToFourTimesAndTopItUp) {
    startAt(*this, Progress::MidGame);
    const double plain = idleCash();
    tap("BoostButton/Button");
    // The panel's figure per second is five times idleCash: the x2 on offer gives 10 times plain,
    // and the x4 at the end of the steps gives 20.
    EXPECT_EQ(text("NextValueGO/Value"), IdleNumber(plain * 10).ToString() + "/s");

    tap("PlayButton");
    tap("RewardedVideo/CloseButton");
    wait(2);
    EXPECT_EQ(secondsLeft(), 0) << "a skipped video pays nothing";

    const struct {
        const char* offer;
        // The time left in total after each step, not the time that the step adds.
        double factor, seconds;
    } steps[] = {{"Boost x2", 2, 1800}, {"Boost x3", 3, 3600}, {"Boost x4", 4, 7200}};
    for (const auto& step : steps) {
        // The button is tapped once its text has moved on to the next offer, so that a step can't
        // buy under the previous one.
        waitUntil([&] { return text("PlayText") == step.offer; });
        buyAndDismiss("PlayButton");
        EXPECT_NEAR(idleCash() / plain, step.factor, 1e-6);
        EXPECT_NEAR(secondsLeft(), step.seconds, 30);
    }
    EXPECT_EQ(text("MaxValueGO/Value"), IdleNumber(plain * 20).ToString() + "/s");

    // Leaves about 5000 of the 7200 seconds; the purchase fills them up to the limit and no
    // further. The 1000 seconds added next bring the time to about 8200, above the limit, and a
    // purchase then must not cut it back to 7200.
    scripts<IdleManager>()->addBoost(-2200);
    buyAndDismiss("DiamondsButton");
    EXPECT_NEAR(secondsLeft(), 7200, 2);
    scripts<IdleManager>()->addBoost(1000);
    buyAndDismiss("DiamondsButton");
    EXPECT_GT(secondsLeft(), 8190) << "a top-up never shortens the boost";

    tap("TopBarHolder/ExitButton");
    EXPECT_EQ(service<LocalNotifications>().status(1), NotificationStatus::Scheduled);
}

TEST_F(BoostPlay, TwentyDiamondsBuyABoostThatSkillsLengthen) {
    startAt(*this, Progress::MidGame);
    SkillTreeManager& skills = SkillTreeManager::Instance();
    // Comes before the levels are raised, here as in the test of the limit below.
    skills.registerLanes();
    for (const char* name : {"VideoLength1", "VideoLength2", "VideoFactor1"})
        skills.incrementLevel(name, false);
    tap("PowerUp");
    EXPECT_EQ(text("TotalText"), "x1.2");
    back();

    // One short of the price, so the first tap leads to the notice; with 20 the same button sells
    // and leaves none.
    GameManager::setDiamonds(19);
    tap("BoostButton/Button");
    // 1800 s × 1.15 × 1.1 = 2277 s, or 37.95 minutes, shown rounded. The factor skill turns x3
    // into 3 × 1.2 = x3.6.
    EXPECT_EQ(text("x2GO/TimeText"), "38 min.");
    EXPECT_EQ(text("x3/BoostText"), "x3.6");
    tap("DiamondsButton");
    EXPECT_EQ(scenes().back(), "NotEnoughDiamonds");
    back();

    GameManager::setDiamonds(20);
    tap("DiamondsButton");
    EXPECT_NEAR(secondsLeft(), 1800 * 1.15 * 1.1, 1);
    kill();
    launch();
    waitForScene("Scene_A1");
    EXPECT_EQ(GameManager::getDiamonds(), 0) << "the payment is saved with the boost";
    EXPECT_GT(secondsLeft(), 2200);
}

TEST_F(BoostPlay, SkillsRaiseTheLimitOfATopUp) {
    startAt(*this, Progress::MidGame);
    SkillTreeManager::Instance().registerLanes();
    for (const char* name : {"VideoLimit1", "VideoLimit2"})
        SkillTreeManager::Instance().incrementLevel(name, false);
    tap("BoostButton/Button");
    for (int purchase = 0; purchase < 4; ++purchase)
        buyAndDismiss("DiamondsButton");
    // The limit grows to 7200 × 1.15 × 1.1 = 9108 seconds. Three purchases reach the plain limit,
    // and the fourth goes on to the raised one.
    EXPECT_NEAR(secondsLeft(), 7200 * 1.15 * 1.1, 3);
}

TEST_F(BoostPlay, BoostsStackAndRunOutWhileTheGameIsClosed) {
    startAt(*this, Progress::MidGame);
    // The same boost added twice ends up on one tile with the amount 2, as Owned0 shows below.
    BoostManager::getInstance().addBoostToList({"Long", 1, 5, 3600});
    BoostManager::getInstance().addBoostToList({"Long", 1, 5, 3600});
    BoostManager::getInstance().addBoostToList({"Short", 1, 10, 5});
    ShopItemsManager::setRemoveAds(true);
    const double plain = idleCash();
    tap("BoostButton/Button");
    buyAndDismiss("PlayButton");
    back();

    tap("PowerUp");
    EXPECT_FALSE(isShown("AvailableBoostScrollView/TutArrow"));
    // The video boost counts in the total above, so the panel lists it beside the potions.
    EXPECT_FALSE(isShown("NoActiveBoosts"));
    EXPECT_EQ(text("VideoBoostRunning/Factor"), "x2");
    EXPECT_FALSE(isShown("NightBoostRunning"));
    EXPECT_EQ(text("Owned0/Left"), "2");
    tap("Owned1/Button");
    tap("Owned0/Button");
    EXPECT_EQ(text("Owned0/Left"), "1");
    // The potions add up and the video multiplies their sum: (10 + 5) × 2 = 30.
    EXPECT_EQ(text("TotalText"), "x30");
    EXPECT_NEAR(idleCash() / plain, 30, 1e-5);
    tap("Owned0/Button");
    EXPECT_FALSE(isShown("Owned0"));
    wait(5);
    // The second Long was used while the first ran, so their times are listed together: 7200
    // seconds less the few that have passed. The Short is over after its five.
    EXPECT_THAT(text("Active0/TimeLeftPanel/TimeLeft"), testing::StartsWith("1h 59m 5"));
    EXPECT_FALSE(isShown("Active1"));

    // The video boost has 1800 seconds: after 1000 it still doubles the 5 to 10, after 2000 it is
    // gone. The 9000 seconds outlast the first Long, but the second starts whole on the return,
    // and 3700 then outlast its 3600.
    restart(*this, 1000);
    EXPECT_EQ(scripts<IdleManager>()->getTotalBoostsFactor(true), 10);
    restart(*this, 1000);
    EXPECT_EQ(scripts<IdleManager>()->getTotalBoostsFactor(true), 5) << "the video boost is over";
    restart(*this, 9000);
    EXPECT_EQ(scripts<IdleManager>()->getTotalBoostsFactor(true), 5) << "a waiting boost begins on the return";
    restart(*this, 3700);
    EXPECT_EQ(scripts<IdleManager>()->getTotalBoostsFactor(true), 1);
}

TEST_F(BoostPlay, TheDoubleIncomeBoughtForGoodIsListedWithTheRunningBoosts) {
    startAt(*this, Progress::MidGame);
    ShopItemsManager::setAllTimeCashBoost(true);
    tap("PowerUp");
    EXPECT_EQ(text("TotalText"), "x2");
    EXPECT_FALSE(isShown("NoActiveBoosts"));
    EXPECT_EQ(text("AllTimeBoostRunning/TimeLeftPanel/TimeLeft"), "∞");
}

TEST_F(BoostPlay, TheTutorialPointsAtTheFirstBoostUntilItRuns) {
    startAt(*this, Progress::MidGame);
    BoostManager::getInstance().addBoostToList({"Gift", 1, 2, 600});
    BoostManager::getInstance().addBoostToList({"Gift", 1, 2, 600});
    // The lesson on boosts, and the next one, in which the gift may still be unused.
    for (const int stage : {14, 15}) {
        TutorialController::setTutorialStageForProdScene(stage);
        scripts<SceneChangeManager>()->LoadSceneAdditive("BoosterScene");
        waitForScene("BoosterScene");
        EXPECT_TRUE(isShown("AvailableBoostScrollView/TutArrow")) << stage;
        tap("Owned0/Button");
        EXPECT_FALSE(isShown("AvailableBoostScrollView/TutArrow")) << stage;
        back();
        // One second longer than the gift lasts, so the next stage starts with no boost running
        // and the second gift unused.
        wait(601);
    }
}

TEST_F(BoostPlay, TheCityBoostTriplesTheMachineUntilItIsFull) {
    startAt(*this, Progress::MidGame, "Choclate_City");
    const auto machine = scripts<SCMElementManager>();
    machine->getSCMElementAtIndex(0).unlocked = true;
    // Setting the flag alone does not bring the production up to date, and plain is the divisor of
    // the check below.
    machine->calcAndSetSCMProduction();
    const double plain = machine->getIdleSuperCandyProduction();
    tap("BoostButton/Button");
    buyAndDismiss("PlayButton");
    EXPECT_THAT(scenes(), ElementsAre("Choclate_City"));
    EXPECT_NEAR(machine->getIdleSuperCandyProduction() / plain, 3, 1e-6);

    // Five grants leave a little under twenty hours, so a sixth is sold.
    for (int grant = 2; grant <= 6; ++grant) {
        tap("ButtonWithoutAnimation");
        buyAndDismiss("DiamondsButton");
    }
    EXPECT_EQ(GameManager::getDiamonds(), 4900);
    tap("ButtonWithoutAnimation");
    EXPECT_EQ(text("PlayText"), "Full");
    // Six grants of four hours make 24, less the little time spent on the taps.
    EXPECT_THAT(text("BoostTimeGOs/ProgressBar/Text"), testing::StartsWith("23h 59m"));
    EXPECT_TRUE(looksGrey("PlayButton") && looksGrey("DiamondsButton"));
}

TEST_F(BoostPlay, TheNightBoostIsSoldAndFeltOnlyAtNight) {
    // One minute before the night ends at eight, so that the wait(60) below crosses into the day.
    // It is set before the game starts.
    options.clock = DateTime{2031, 3, 14, 7, 59}.ticks();
    startAt(*this, Progress::MidGame);
    const double plain = idleCash();
    openNightBoost();
    EXPECT_EQ(text("PlayText"), "Add 4\u00a0hours");
    // Tapped directly, without buyAndDismiss, as no Congratulations scene has to be closed between
    // these grants.
    for (int grant = 0; grant < 3; ++grant)
        tap("DiamondsButton");
    EXPECT_NEAR(idleCash() / plain, 2, 1e-6);
    EXPECT_EQ(text("PlayText"), "Full");
    EXPECT_TRUE(looksGrey("DiamondsButton"));
    back();
    tap("Map/A1");
    tap("PowerUp");
    EXPECT_TRUE(isShown("NightBoostRunning"));
    EXPECT_FALSE(isShown("NoActiveBoosts"));
    EXPECT_EQ(text("TotalText"), "x2");

    wait(60);
    EXPECT_EQ(scripts<IdleManager>()->getTotalBoostsFactor(true), 1);
    EXPECT_FALSE(isShown("NightBoostRunning")) << "by day it adds nothing, and the panel says so";
    EXPECT_TRUE(isShown("NoActiveBoosts"));
    back();
    openNightBoost();
    EXPECT_EQ(text("PlayText"), "Back at 20:00");
    EXPECT_TRUE(looksGrey("PlayButton") && looksGrey("DiamondsButton"));
    // Three grants of four hours, less the minute and some seconds gone by: the time runs on by
    // day although the factor is back to 1.
    EXPECT_THAT(text("BoostTimeGOs/ProgressBar/Text"), testing::StartsWith("11h 58m"));
}

} // namespace
} // namespace quorrin
