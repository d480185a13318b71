/*
 * Plays the dialog that levels up a house, the train or the ship: buying with the factors x1, x10
 * and Max, stepping from one element to the next, and reaching the top level. A test prepares a
 * save with camp, starts it at a fixed happiness and sets the cash where the amount matters. It
 * then taps widgets by name and compares the shown texts with the cash, the levels and the saved
 * file. Saved levels count from zero and shown ones from one, so a saved 799 is the shown level
 * 800.
 */
#include "core/texts/script_texts.hpp"
#include "customisation/outfits/outfit_manager.hpp"
#include "play/management_test.hpp"
#include "production/hub/idle_manager.hpp"
#include "production_management/ledger/production_continent_manager.hpp"

#include <cmath>
#include <tuple>

namespace quorrin {
namespace {

using LevelDialog = ManagementTest;

/// What the first house's first levels cost together.
double priceOfFirstLevels(int levels) {
    // Each level costs the one before it times the growth, so the sum is a geometric series: one
    // level gives 14.3, and three give 14.3 * (1 + 1.1537 + 1.3311), about 49.8.
    constexpr double firstPrice = 14.3, growth = 1.153717569;
    return firstPrice * (std::pow(growth, levels) - 1) / (growth - 1);
}

TEST_F(LevelDialog, BuysOneLevelThenUpToTheBoostLevelThenTen) {
    start(camp(1, false));
    setCash(10'000);
    const int workers = scripts<ProductionContinentManager>()->getTotalWorkersInContinent();
    revealAndTap("Floor0/LevelButton");
    EXPECT_EQ(text("HeaderBar/Text"), "Candy House 1");
    EXPECT_EQ(text("FactorValue"), "x1");
    EXPECT_EQ(text("CashNeededValue"), "14.3");
    EXPECT_EQ(text("NextBoostValue"), "10");
    EXPECT_EQ(text("AdditionalDiamondValue"), "+2");
    // Levels 1 to 9 lead up to the boost at 10, and the current level already counts, so level 1
    // fills one ninth.
    EXPECT_FLOAT_EQ(fillOf("BoostBar"), 1.0f / 9);

    tap("BuyLevelButton");
    EXPECT_NEAR(cash(), 10'000 - 14.3, 1e-9);
    tap("FactorMax");
    // The cash would pay for some thirty levels, but Max stops at the next boost: from level 2 to
    // level 10 are eight.
    EXPECT_EQ(text("FactorValue"), "x8");
    EXPECT_TRUE(isShown("FactorMaxBackground"));
    EXPECT_FALSE(isShown("Factor1Background"));
    tap("BuyLevelButton");
    // One level and then eight were bought, so together they must cost what the first nine cost.
    // This also shows that buying in bulk gives no discount.
    EXPECT_NEAR(cash(), 10'000 - priceOfFirstLevels(9), 1e-6);
    EXPECT_EQ(GameManager::getDiamonds(), 502);
    // Reaching level 10 brings the two diamonds promised above and one more worker.
    EXPECT_EQ(scripts<ProductionContinentManager>()->getTotalWorkersInContinent(), workers + 1);
    EXPECT_EQ(text("NextBoostValue"), "25");

    tap("Factor10");
    tap("BuyLevelButton");
    EXPECT_EQ(text("Level/LevelText"), " Level 20");
    // The file counts levels from zero, so the shown level 20 is stored as 19. It is read without
    // a pause or a quit before it, so the purchase must already be on the disk.
    EXPECT_EQ(fileJson("Scene_A1_save.json")["savedFloorIdles"][0]["idleLevel"].dump(), "19");

    tap("HeaderBar/ExitButton");
    reveal("Floor0/LevelFastButton");
    hold(0.5, "Floor0/LevelFastButton");
    EXPECT_EQ(text("Floor0/LevelFastButton/LevelNumber"), "Level 21") << "holding buys single levels again";
}

// Ten levels bought from level 1 pass the boost at 10, which sends the diamonds flying. Unloading
// the dialog in mid-flight must hand the flyer to the scene below, where it finishes and is then
// removed.
TEST_F(LevelDialog, ABoostsDiamondsFlyOverTheDialogAndOutliveIt) {
    start(camp(1, false));
    revealAndTap("Floor0/LevelButton");
    tap("Factor10");
    tap("BuyLevelButton");
    wait(0.1);
    EXPECT_TRUE(isShown("LevelScene/Flyer"));
    Scenes::unload("LevelScene");
    wait(0.1);
    EXPECT_TRUE(isShown("Scene_A1/Flyer"));
    wait(5);
    EXPECT_FALSE(tryObject("Flyer"));
}

TEST_F(LevelDialog, MaxFollowsTheCashAndChargesWhatItShows) {
    start(camp(1, false));
    setCash(0);
    revealAndTap("Floor0/LevelButton");
    tap("FactorMax");
    // Max never falls to x0: without cash it still names one level, and the grey button shows that
    // it cannot be paid.
    EXPECT_EQ(text("FactorValue"), "x1");
    EXPECT_TRUE(looksGrey("BuyLevelButton"));

    setCash(60);
    // Nothing is tapped here, so the open dialog has to notice the new cash by itself. Three
    // levels cost 49.83 and a fourth would bring the sum to about 71.8, so 60 buys three.
    wait(0.7);
    EXPECT_EQ(text("FactorValue"), "x3");
    EXPECT_EQ(text("CashNeededValue"), "49.8");
    tap("BuyLevelButton");
    // The label rounds to 49.8, while the charge must be the unrounded sum.
    EXPECT_NEAR(cash(), 60 - priceOfFirstLevels(3), 1e-6);
}

TEST_F(LevelDialog, ShowsProductionWithItsGainAndTheOutfit) {
    start(camp(1, true));
    revealAndTap("Floor0/LevelButton");
    EXPECT_EQ(text("ProductionValue"), "3.8/s"); // 20 / (1.875 / 1.5 + 4)
    EXPECT_EQ(text("ProductionUpgradeValue"), "+0.38/s");
    EXPECT_EQ(text("WorkerName"), "-");
    back();

    // The outfit changes while the dialog is closed, and the dialog reads it when it opens again.
    // The call to at(1) throws if there are fewer than two outfits.
    OutfitManager::setActiveOutfitForIdleType(IdleType::Floor, scripts<OutfitManager>()->getAllOutfits().at(1));
    tap("Floor0/LevelButton");
    EXPECT_EQ(text("WorkerName"), "Miner");
    EXPECT_EQ(text("WorkerLevel"), "Level 1");
}

// At the top the panel names no milestone, and its grey button says that it is the top; a tap says why nothing is
// bought. Short of the top, x10 may reach past it, and a tap says so.
TEST_F(LevelDialog, NothingIsLeftToBuyAtTheHighestLevel) {
    // The level is the saved one, counted from zero: 799 is the house's top of 800, and 2399 the
    // top of 2400 for the train and the ship. At 795 a house shows 796, and ten more would lead to
    // 806.
    struct Case {
        const char* panelButton;
        int level;
        const char* saying;
        const char* title;
    };
    const std::string words = ScriptTexts::Localize("BuyLevelsCaption");
    for (const Case& c :
         {Case{"Floor0/LevelButton", 799, "FloorTopLevel", "Цех 1"},
          Case{"CarToHarbourStation", 2399, "TrainTopLevel", "Поезд"}, Case{"Harbour", 2399, "ShipTopLevel", "Корабль"},
          Case{"Floor0/LevelButton", 795, "LevelTenPastTop", "Цех 1"}}) {
        SCOPED_TRACE(c.saying);
        SavedGame save = camp(1, false);
        // All three kinds of element get the same level, so one save serves whichever button the
        // case opens.
        save.scenes["A1"].savedFloorIdles[0].idleLevel = save.scenes["A1"].SavedCarIdleProps.idleLevel =
            save.scenes["A1"].SavedBaseIdleProps.idleLevel = c.level;
        // With this much cash, a grey button can come from the level alone and not from the price.
        save.game.savedCashMoney = 1e200;
        // The language is set before the start, so the later calls to Localize return the same
        // Russian texts that the panel shows.
        save.preferences.set("Language", "Russian");
        start(save);
        revealAndTap(c.panelButton);
        ASSERT_EQ(text("HeaderBar/Text"), c.title);
        const bool atTop = c.level != 795;
        if (!atTop) tap("Factor10");
        EXPECT_EQ(text("BuyLevelButton/Caption"), ScriptTexts::Localize(atTop ? "TopLevel" : "BuyLevelsCaption"));
        EXPECT_EQ(text("FactorValue"), atTop ? "" : "x10");
        EXPECT_FALSE(isShown("BuyLevelButton/Price")) << "nothing is to pay";
        EXPECT_EQ(text("ProductionUpgradeValue"), "");
        EXPECT_EQ(text("NextBoostText"), ScriptTexts::Localize(atTop ? "MaxLevelReached" : "TopLevel"));
        EXPECT_EQ(isShown("NextBoostValue"), !atTop);
        EXPECT_FALSE(isShown("BoostDiamond")) << "the top level pays no diamonds";
        EXPECT_FALSE(isShown("AdditionalDiamondValue"));
        EXPECT_FALSE(isShown("VovuvSymbol"));
        // The last stretch runs from 700 to 800. Level 796 is the 97th of the hundred levels
        // counted from 700.
        EXPECT_EQ(fillOf("BoostBar"), atTop ? 1 : 97.0f / 100);
        EXPECT_TRUE(looksGrey("BuyLevelButton"));
        const IdleManager& hub = *scripts<IdleManager>();
        // The levels are copied into the tuple at each call, so the two calls compare the state
        // before and after the tap.
        const auto levels = [&] {
            return std::tuple(hub.productionIdlesProps[0].idleLevel, hub.carIdleProps.idleLevel,
                              hub.harbourIdleProps.idleLevel);
        };
        const auto before = levels();
        // The grey button still takes the tap, and answers with a message instead of a purchase.
        tap("BuyLevelButton");
        EXPECT_EQ(scenes().back(), "MessageScene");
        EXPECT_EQ(text("MessageText"), ScriptTexts::Localize(c.saying));
        EXPECT_EQ(levels(), before) << "nothing is bought";
    }
}

// The last stretch leads to the top level, which pays nothing: the panel names it as the top, without diamonds.
TEST_F(LevelDialog, TheWayToTheTopPromisesNoDiamonds) {
    SavedGame save = camp(1, false);
    save.scenes["A1"].savedFloorIdles[0].idleLevel = 750;
    start(save);
    revealAndTap("Floor0/LevelButton");
    EXPECT_EQ(text("NextBoostText"), "Top level");
    EXPECT_EQ(text("NextBoostValue"), "800");
    EXPECT_FALSE(isShown("BoostDiamond"));
    // The step back from the first house wraps round to the train. It is still at its first level,
    // so the usual text and the diamond must return after the top level's wording.
    tap("PreviousButton");
    EXPECT_EQ(text("NextBoostText"), "Next boost at level");
    EXPECT_EQ(text("NextBoostValue"), "10");
    EXPECT_TRUE(isShown("BoostDiamond"));
}

TEST_F(LevelDialog, StepsThroughTheUnlockedElementsOnly) {
    const auto titlesAfter = [&](const char* button, int steps) {
        std::vector<std::string> titles;
        while (std::ssize(titles) < steps) {
            tap(button);
            titles.push_back(text("HeaderBar/Text"));
        }
        return titles;
    };
    start(camp(2, false));
    revealAndTap("Floor0/LevelButton");
    // Four steps make the full circle of two houses, ship and train, and end where they began.
    EXPECT_THAT(titlesAfter("NextButton", 4), ElementsAre("Candy House 2", "Ship", "Train", "Candy House 1"));
    EXPECT_THAT(titlesAfter("PreviousButton", 3), ElementsAre("Train", "Ship", "Candy House 2"));

    start(camp(0, false));
    revealAndTap("CarToHarbourStation");
    // Without a house just the train and the ship remain, so both directions give the same order.
    EXPECT_THAT(titlesAfter("NextButton", 2), ElementsAre("Ship", "Train"));
    EXPECT_THAT(titlesAfter("PreviousButton", 2), ElementsAre("Ship", "Train"));
}

} // namespace
} // namespace quorrin
