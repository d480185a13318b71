/*
 * Tests the balances of cash, candies and diamonds, then the names of scenes, the timers and the
 * texts. The balance tests run on the bare scenes of CoreTest and reach the manager through
 * game(), while the later ones need just a booted game or none at all. Refused payments log an
 * error, which the test has to claim with expectError().
 */
#include "core/core_test.hpp"
#include "core/state/game_scene_manager.hpp"
#include "core/texts/script_texts.hpp"
#include "core/timing/double_click_suppressor.hpp"
#include "core/timing/tick_timer.hpp"
#include "shop_online/statistics/diamond_reasons.hpp"

namespace quorrin {
namespace {

using Currencies = CoreTest;

TEST_F(Currencies, AShortfallThatTheDisplayHidesIsForgiven) {
    // Shown as 1.2M. A price of 1.25M reads 1.3M and is refused, but 1.249M also reads 1.2M, so it
    // is granted although 15'000 are lacking. The balance then stops at 0 and does not go
    // negative.
    giveSave([](GameSaveData& data) { data.savedCashMoney = 1.234e6; });
    enter("Choclate_City");
    EXPECT_FALSE(game().hasEnoughCashMoneyToRemove(1.25e6));
    game().removeCashMoney(1.25e6);
    expectError("Not enough money (1.2M) for removeCashMoney(1.3M)");
    EXPECT_EQ(game().getCashMoney(), 1.234e6);

    EXPECT_TRUE(game().hasEnoughCashMoneyToRemove(1.249e6));
    game().removeCashMoney(1.249e6);
    EXPECT_EQ(game().getCashMoney(), 0);
    frame();
    EXPECT_EQ(text("BankText"), "0");
}

TEST_F(Currencies, EachContinentHasItsOwn) {
    giveSave();
    enter("Choclate_City");
    // Pays into the other continent from here: the current balances stay as they are, and the 70
    // show once that city is open. Calls without a location follow the open scene.
    game().addCashMoneyForIceContinent(70);
    game().addSuperCandiesForIceContinent(9);
    EXPECT_EQ(game().getCashMoney(), 1000);
    EXPECT_EQ(game().getAmountOfSuperCandies(), 0);

    switcher().LoadScene("Icecream_City");
    waitForScene("Icecream_City");
    EXPECT_EQ(text("BankText"), "70");
    game().removeSuperCandies(4);
    EXPECT_EQ(game().getAmountOfSuperCandies(), 5);
    EXPECT_EQ(game().getCashMoney(Location::Location1), 1000);
    EXPECT_EQ(game().getCashMoney(Location::UnknownLocation), 0);
}

TEST_F(Currencies, DiamondPricesRoundHalvesToEven) {
    const auto item = ShopItemsForDiamonds::WELCOME_BACK_CITY;
    GameManager::setDiamonds(10);
    // 10.5 rounds to the even 10 and can be paid, 10.6 becomes 11 and cannot. Below, 2.5 costs 2
    // and 3.5 costs 4, which leaves 4; rounding halves up would leave 3.
    EXPECT_TRUE(GameManager::HasEnoughDiamondsToRemove(10.5));
    EXPECT_FALSE(GameManager::HasEnoughDiamondsToRemove(10.6));
    GameManager::removeDiamonds(10.6, item);
    expectError("Not enough diamonds");
    GameManager::removeDiamonds(2.5, item);
    GameManager::removeDiamonds(3.5, item);
    EXPECT_EQ(GameManager::getDiamonds(), 4);
}

TEST_F(Currencies, TheContinentBoostAddsUpAndSurvivesARestart) {
    enter("Choclate_City");
    game().addBoostContinent();
    game().addBoostContinent();
    quit();
    // Moves the clock while the game is closed, since the boost runs on then too. Two boosts make
    // 8 hours, and one has passed.
    options.clock += 3600 * ticksPerSecond;
    restart();
    enter("Choclate_City");
    EXPECT_NEAR(game().getRemainingBoostTimeForContinentInSeconds(), 7 * 3600, 2);
}

TEST(SceneIds, MapToContinentsAndNames) {
    // Ids that are not recognised, even the empty one, fall back to the first continent. Case
    // matters in them.
    for (const char* id : {"A1", "C2", "F3", "Choclate_City", "a2", ""})
        EXPECT_EQ(locationOf(id), Location::Location1) << id;
    EXPECT_EQ(locationOf("Icecream_City"), Location::Location2);
    EXPECT_EQ(locationOf("C3"), Location::Location3);
    EXPECT_EQ(GameManager::getSceneNameFromSceneId("B2"), "Scene_B2");
    EXPECT_EQ(GameManager::getSceneNameFromSceneId("Icecream_City"), "Icecream_City");
    EXPECT_EQ(GameManager::getSceneNameFromSceneId("City"), "");
    EXPECT_EQ(GameSceneManager::getSceneIdFromSceneName("Scene_B12"), "B12");
    // The two conversions do not undo each other for cities: this yields "City", for which the
    // lookup above gives an empty name.
    EXPECT_EQ(GameSceneManager::getSceneIdFromSceneName("Choclate_City"), "City");
    EXPECT_EQ(GameSceneManager::getSceneIdFromSceneName("Scene_B"), "Scene_B");
}

using Timing = GameTest;

TEST_F(Timing, ADroppedTapDoesNotProlongTheGuard) {
    // True means that the tap may pass, false that it is dropped.
    EXPECT_TRUE(DoubleClickSuppressor::suppress());
    wait(1);
    EXPECT_FALSE(DoubleClickSuppressor::suppress());
    wait(0.3);
    // 1.3 seconds after the tap that passed, but only 0.3 after the dropped one. It would fail if
    // the dropped tap had started the guard again.
    EXPECT_TRUE(DoubleClickSuppressor::suppress());
    wait(0.3);
    EXPECT_FALSE(DoubleClickSuppressor::suppress());
}

TEST_F(Timing, ATimerTicksAfterOneToTwoDurationsAndThenEveryOne) {
    TickTimer timer(0.3f);
    wait(0.28);
    EXPECT_FALSE(timer.tick());
    // 0.63 seconds have passed by the next check, just over two durations, so the first tick must
    // have come. After it, 0.28 seconds are too few and 0.33 enough.
    wait(0.35);
    EXPECT_TRUE(timer.tick());
    wait(0.28);
    EXPECT_FALSE(timer.tick());
    wait(0.05);
    EXPECT_TRUE(timer.tick());
}

using CodeTexts = GameTest;

TEST_F(CodeTexts, AMissingKeyShowsItselfAndEveryTipExists) {
    // The key comes back inside a visible text instead of an empty label, and the error is logged
    // besides.
    EXPECT_EQ(ScriptTexts::Localize("NoSuchKey"), "(english: NoSuchKey)");
    expectError("NoSuchKey");
    for (int tip = 0; tip <= 12; ++tip)
        EXPECT_TRUE(ScriptTexts::HasKey("Tipp" + std::to_string(tip)));
}

} // namespace
} // namespace quorrin
