/*
 * Checks what a scene earns while the player is away, and that the sum is paid once. The fixture
 * hires a manager for the floor, the train and the ship, so that the scene earns unattended. Time
 * then passes through a pause or a moved clock, a dialog scene opens on top, and the answer stored
 * in Preferences sets the factor that is paid when the dialog unloads. A dialog that ends without
 * an answer leaves its sum to be paid later.
 */
#include "core/core_test.hpp"
#include "core/offline/offline_manager.hpp"
#include "platform/storage/preferences.hpp"
#include "production/floors/floor_idle.hpp"
#include "production/harbour/ship_idle.hpp"
#include "production/hub/idle_manager.hpp"
#include "production/train/car_idle.hpp"
#include "production_management/ledger/production_continent_manager.hpp"
#include "shop_online/shop/shop_items_manager.hpp"

namespace quorrin {
namespace {

/// The first scene with a manager on each link, so that it earns by itself.
class OfflineEarnings : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        giveSave();
        enter("Scene_A1");
        IdleManager& hub = *scripts<IdleManager>();
        hub.productionIdlesProps[0].unlocked = true;
        hub.getFloorIdle(0)->hireManagerAndReturnIndex(0);
        hub.getTrainIdle()->hireManagerAndReturnIndex(0);
        hub.getShipIdle()->hireManagerAndReturnIndex(0);
        switcher().LoadScene("Scene_A1");
        wait(0.5);
    }

    static double waiting() { return OfflineManager::calculatedOfflineEarnings(); }

    /// Closes the dialog with this answer, and gives what that pays.
    double answer(const std::string& factor) {
        waitForScene("WelcomeBackScene");
        // The balance is read before the dialog closes, so that the difference is what the answer
        // paid.
        const double before = game().getCashMoney();
        if (!factor.empty())
            Preferences::setString("FactorAnswerFromWelcomeBack", "DO_NOT_TRANSLATE_WelcomeBackAnswer:Factor" + factor);
        // Unloading triggers the payment, so the answer has to be stored by now. An empty factor
        // stores none, which ends in the error "Missing answer".
        switcher().UnloadScene();
        wait(0.1);
        return game().getCashMoney() - before;
    }
};

TEST_F(OfflineEarnings, APauseOfMoreThanTwoMinutesIsPaidByTheAnswer) {
    // The limit itself does not count: 120 seconds pay nothing, while 121 below do. A clock that
    // was set back pays nothing either.
    for (const double seconds : {120, -5000}) {
        away(seconds);
        wait(0.1);
        EXPECT_THAT(scenes(), ElementsAre("Scene_A1"));
        EXPECT_EQ(game().getCashMoney(), 1000);
    }

    const double perSecond = scripts<ProductionContinentManager>()->getIdleCashValueForScene("A1") / 5;
    ASSERT_GT(perSecond, 0);
    for (const int factor : {1, 2, 5}) {
        away(121);
        const double amount = waiting();
        // All 121 seconds are paid, not just the one beyond the two minutes.
        EXPECT_NEAR(amount, 121 * perSecond, 1e-6);
        EXPECT_EQ(Preferences::getString("WelcomeBack:EarningsX5"), IdleNumber(5 * amount).ToString());
        EXPECT_NEAR(answer(std::to_string(factor)), factor * amount, 1e-6);
        EXPECT_EQ(savedAmount("savedCashMoney"), game().getCashMoney());
    }
    EXPECT_EQ(Preferences::getString("WelcomeBackRemaingBoostText"), " You were away for 02m 01s");
}

TEST_F(OfflineEarnings, TheShopsProductPaysFiveTimesWhatIsShown) {
    ShopItemsManager::setAllTimeIdleCashBoost(true);
    away(600);
    const std::string shown = Preferences::getString("WelcomeBack:Earnings");
    // The dialog shows the sum without the product's factor, so a fivefold payment divided by 5
    // gives the shown text again. Texts are compared because the shown one is rounded.
    EXPECT_EQ(IdleNumber(answer("1") / 5).ToString(), shown);
}

TEST_F(OfflineEarnings, ADialogLeftUnansweredAtAQuitIsPaidOnceLater) {
    quit();
    options.clock += 3600 * ticksPerSecond;
    restart();
    enter("Scene_A1");
    EXPECT_THAT(scenes(), ElementsAre("Scene_A1", "WelcomeBackScene"));
    EXPECT_TRUE(OfflineManager::welcomeBackSceneIsAboutToStart());
    const double amount = waiting();
    ASSERT_GT(amount, 0);

    // The first visit pays the open sum without a dialog. The second must find the same balance,
    // or the sum would have been paid twice.
    for (int visit = 0; visit < 2; ++visit) {
        quit();
        restart();
        enter("Scene_A1");
        EXPECT_THAT(scenes(), ElementsAre("Scene_A1"));
        EXPECT_NEAR(game().getCashMoney(), 1000 + amount, 1e-6);
    }
}

TEST_F(OfflineEarnings, ADialogClosedFromOutsideIsPaidAtTheNextResume) {
    away(600);
    const double amount = waiting();
    EXPECT_EQ(answer(""), 0);
    expectError("Missing answer");
    // One second is too short to earn a dialog of its own, so what arrives here is the sum left
    // over from the 600 seconds.
    away(1);
    EXPECT_NEAR(game().getCashMoney(), 1000 + amount, 1e-6);
}

using IdleScene = CoreTest;

// Without managers an hour away earns nothing, so no dialog opens and the flag that announces one
// stays false.
TEST_F(IdleScene, OpensNoDialogAndDoesNotHoldUpTheTutorial) {
    giveSave();
    enter("Scene_A1");
    quit();
    options.clock += 3600 * ticksPerSecond;
    restart();
    enter("Scene_A1");
    EXPECT_THAT(scenes(), ElementsAre("Scene_A1"));
    EXPECT_FALSE(OfflineManager::welcomeBackSceneIsAboutToStart());
}

TEST(TimeAway, ShowsOnlyTheUnitsThatItHasReached) {
    // Parts of a second are cut off, so 59.9 gives 59s and 0.5 gives no text. Once a unit is
    // reached, the smaller ones are shown even at zero, as in 3600. 90'061 is 86'400 + 3600 + 60 +
    // 1.
    const std::pair<double, const char*> cases[] = {
        {0.5, ""}, {59.9, "59s"}, {3600, "01h 00m 00s"}, {3725, "01h 02m 05s"}, {90'061, "1d 01h 01m 01s"}};
    for (const auto& [seconds, label] : cases)
        EXPECT_EQ(OfflineManager::CalculateWelcomeBackTimeLabel(seconds), label);
}

} // namespace
} // namespace quorrin
