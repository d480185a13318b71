/*
 * Opens the barriers that block the street of scene B1 and checks what they cost, how long they
 * take to fall and how the wait can be cut short. Most tests start from openFirstBarrier, which
 * leaves the barrier's panel open, and go on with its buttons or with direct calls to the
 * controller. Progress is read from the barrier number, which moves up by one when a barrier
 * falls.
 */
#include "core/scripts.hpp"
#include "core/state/game_manager.hpp"
#include "core/state/game_scene_manager.hpp"
#include "core/timing/countdown_text.hpp"
#include "production/barriers/barrier_terms.hpp"
#include "production/barriers/blockade_controller.hpp"
#include "shop_online/shop/shop_items_manager.hpp"
#include "support/game_test.hpp"
#include "support/saves/progress.hpp"

namespace quorrin {
namespace {

// Floors are numbered from 0, so Floor5 is the sixth house, the first one behind the barrier.
constexpr auto sixthHouse = "Floor5/FloorLockedSymbol/UnlockWithCashButton";

class Barrier : public GameTest {
protected:
    // Five houses without managers earn nothing by themselves, so the cash changes only through
    // what a test does.
    void openFirstBarrier(double cash, int tutorialStage = 20) {
        SavedGame save(*this, Progress::TutorialDone, "B1");
        save.buildScene("B1", 5, 0, false);
        save.game.savedCashMoney = cash;
        save.game.productionTutorialStage = tutorialStage;
        save.start();
        revealAndTap("Blockade1");
    }

    void expectSixthHouseOnOffer() {
        EXPECT_FALSE(isShown("Blockade1"));
        EXPECT_FALSE(isShown("BlockadePanel"));
        reveal(sixthHouse);
        EXPECT_TRUE(canTap(sixthHouse));
    }

    static double cash() { return scripts<GameManager>()->getCashMoney(); }
    static int number() { return scripts<GameSceneManager>()->getBlockadeNr(); }
};

TEST(BarrierTerms, PricesWaitsAndTimeTexts) {
    EXPECT_DOUBLE_EQ(barrierCashPrice(2, Location::Location1, 1), 1.53e16 * 1.3);
    // The third argument divides both the price and the wait: 18,000 seconds / 1.38 gives the
    // 13,043.48 below.
    EXPECT_DOUBLE_EQ(barrierCashPrice(5, Location::Location2, 1.2), 1.47e53 * 1.19 * 1.3 / 1.2);
    EXPECT_FLOAT_EQ(barrierWaitSeconds(2, 1.38f), 13043.48f);
    // Six is the number reached once all five barriers are gone, so there is nothing left to wait
    // for.
    EXPECT_EQ(barrierWaitSeconds(6, 1), 0);
    EXPECT_EQ(countdownText(3600), "1h:00m:00s");
    EXPECT_EQ(countdownText(86400), "1d:0h:00m");
}

TEST_F(Barrier, ExactlyThePriceIsNotEnough) {
    // The price is 3.12e8, and the cash has to exceed it.
    openFirstBarrier(2.4e8 * 1.3);
    EXPECT_FALSE(canTap("UnblockButton"));
    EXPECT_FALSE(isShown("Floor5"));
    back();
    EXPECT_FALSE(isShown("BlockadePanel"));
    EXPECT_THAT(scenes(), ElementsAre("Scene_B1"));
}

TEST_F(Barrier, AVideoHalvesTheSkipPriceAndTheNextBarrierShowsItsOwnPrice) {
    openFirstBarrier(4e8);
    tap("UnblockButton");
    EXPECT_DOUBLE_EQ(cash(), 4e8 - 3.12e8);
    EXPECT_EQ(text("DiamondsButton/PriceText"), "40");
    // Without ads the tap is credited at once, so the price can be read straight after it: 40
    // falls to 20, and 500 diamonds to 480.
    ShopItemsManager::setRemoveAds(true);
    tap("VideoButton");
    EXPECT_EQ(text("DiamondsButton/PriceText"), "20");
    tap("DiamondsButton");
    EXPECT_EQ(GameManager::getDiamonds(), 480);
    EXPECT_EQ(text("Blockade2/LoadingBarBackground/Text"), IdleNumber(1.53e16 * 1.3).ToString());
    expectSixthHouseOnOffer();
}

TEST_F(Barrier, TwoVideosStartAWaitAndTheCrossBringsTheReminderForward) {
    SavedGame save(*this, Progress::MidGame, "B1");
    save.buildScene("B1", 10, 0, false);
    save.start();
    revealAndTap("Blockade2");
    tap("UnblockButton");
    for (int video = 0; video < 2; ++video) {
        // After the first video the button has to come back, both tappable and in colour, before
        // the second can start.
        waitUntil([&] { return canTap("VideoButton") && !looksGrey("VideoButton"); });
        tap("VideoButton");
        EXPECT_EQ(text("TimeReduceText"), "PLAYING");
        wait(8);
        if (isShown("RewardedVideo/CloseButton")) tap("RewardedVideo/CloseButton");
    }
    wait(1);
    EXPECT_THAT(text("BlockadeTimeText"), testing::StartsWith("3h:59m"));
    EXPECT_THAT(text("PlaytimeText"), testing::StartsWith("0h:59m"));
    EXPECT_TRUE(looksGrey("VideoButton"));

    // Read before the panel closes, as closing is what rewrites the file. The check sees that the
    // reminders changed, not their new time.
    const std::string reminders = fileText("notifications.json");
    tap("BlockadePanel/TitlePanel/CloseButton");
    EXPECT_NE(fileText("notifications.json"), reminders);
}

TEST_F(Barrier, FallsWhenItsTimeIsUp) {
    openFirstBarrier(4e8);
    tap("UnblockButton");
    tap("Stage2/OKButton");
    // 3590 seconds and the one after it fall just short of an hour, and the ten that follow go
    // past it.
    options.clock = addSeconds(options.clock, 3590);
    wait(1);
    EXPECT_EQ(number(), 1);
    wait(10);
    EXPECT_EQ(number(), 2);
}

TEST_F(Barrier, EarlyInTheTutorialItIsPaidOnceAndNeverPaysOut) {
    openFirstBarrier(1e9, 11);
    tap("UnblockButton");
    // Called directly to pay a second time for the same barrier; the cash must still be down by a
    // single price.
    scripts<BlockadeController>()->UnblockStage();
    EXPECT_DOUBLE_EQ(cash(), 1e9 - 3.12e8);
    options.clock = addSeconds(options.clock, 9000);
    wait(1);
    // By now the barrier has fallen by itself, so this late skip must neither take diamonds nor
    // bring down the second one.
    scripts<BlockadeController>()->onDiamondsButtonClicked();
    EXPECT_EQ(GameManager::getDiamonds(), 500);
    EXPECT_EQ(number(), 2);
}

TEST_F(Barrier, TheRemoverClearsTheOneInTheWayAndAllOthers) {
    // With no cash at all, the removal can't have been paid for.
    openFirstBarrier(0);
    ShopItemsManager::setBlockadeRemover(true);
    scripts<BlockadeController>()->removeAllBlockades();
    wait(1);
    EXPECT_EQ(number(), 6);
    expectSixthHouseOnOffer();
}

} // namespace
} // namespace quorrin
