#include "customisation/outfits/outfit_manager.hpp"
#include "play/management_test.hpp"
#include "production_management/ledger/production_continent_manager.hpp"

#include <cmath>

namespace quorrin {
namespace {

using LevelDialog = ManagementTest;

/// What the first house's first levels cost together.
double priceOfFirstLevels(int levels) {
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
    EXPECT_FLOAT_EQ(fillOf("BoostBar"), 1.0f / 9);

    tap("BuyLevelButton");
    EXPECT_NEAR(cash(), 10'000 - 14.3, 1e-9);
    tap("FactorMax");
    EXPECT_EQ(text("FactorValue"), "x8");
    EXPECT_TRUE(isShown("FactorMaxBackground"));
    EXPECT_FALSE(isShown("Factor1Background"));
    tap("BuyLevelButton");
    EXPECT_NEAR(cash(), 10'000 - priceOfFirstLevels(9), 1e-6);
    EXPECT_EQ(GameManager::getDiamonds(), 502);
    EXPECT_EQ(scripts<ProductionContinentManager>()->getTotalWorkersInContinent(), workers + 1);
    EXPECT_EQ(text("NextBoostValue"), "25");

    tap("Factor10");
    tap("BuyLevelButton");
    EXPECT_EQ(text("Level/LevelText"), " Level 20");
    EXPECT_EQ(fileJson("Scene_A1_save.json")["savedFloorIdles"][0]["idleLevel"].dump(), "19");

    tap("HeaderBar/ExitButton");
    reveal("Floor0/LevelFastButton");
    hold(0.5, "Floor0/LevelFastButton");
    EXPECT_EQ(text("Floor0/LevelFastButton/LevelNumber"), "Level 21") << "holding buys single levels again";
}

// The floor's own button prices what the panel's choice buys, so it says how many levels that is, but for one.
TEST_F(LevelDialog, TheFloorsButtonSaysHowManyLevelsItsPriceBuys) {
    start(camp(1, false));
    setCash(10'000);
    const std::string button = "Floor0/LevelFastButton";
    reveal(button);
    EXPECT_FALSE(isShown(button + "/LevelCount"));
    struct Choice {
        const char* amountButton;
        const char* count;
    };
    for (const Choice& choice : {Choice{"Factor10", "x10"}, Choice{"FactorMax", "x9"}}) {
        SCOPED_TRACE(choice.amountButton);
        tap("Floor0/LevelButton");
        tap(choice.amountButton);
        const std::string price = text("CashNeededValue");
        tap("HeaderBar/ExitButton");
        EXPECT_EQ(text(button + "/LevelCount"), choice.count);
        EXPECT_EQ(text(button + "/LevelCost"), price);
    }
    tap(button);
    EXPECT_FALSE(isShown(button + "/LevelCount")) << "a tap buys one level and sets the choice back to one";
}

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
    EXPECT_EQ(text("FactorValue"), "x1");
    EXPECT_TRUE(looksGrey("BuyLevelButton"));

    setCash(60);
    wait(0.7);
    EXPECT_EQ(text("FactorValue"), "x3");
    EXPECT_EQ(text("CashNeededValue"), "49.8");
    tap("BuyLevelButton");
    EXPECT_NEAR(cash(), 60 - priceOfFirstLevels(3), 1e-6);
}

TEST_F(LevelDialog, ShowsProductionWithItsGainAndTheOutfit) {
    start(camp(1, true));
    revealAndTap("Floor0/LevelButton");
    EXPECT_EQ(text("ProductionValue"), "3.8/s"); // 20 / (1.875 / 1.5 + 4)
    EXPECT_EQ(text("ProductionUpgradeValue"), "+0.38/s");
    EXPECT_EQ(text("WorkerName"), "-");
    back();

    OutfitManager::setActiveOutfitForIdleType(IdleType::Floor, scripts<OutfitManager>()->getAllOutfits().at(1));
    tap("Floor0/LevelButton");
    EXPECT_EQ(text("WorkerName"), "Miner");
    EXPECT_EQ(text("WorkerLevel"), "Level 1");
}

TEST_F(LevelDialog, NothingIsLeftToBuyAtTheHighestLevel) {
    SavedGame save = camp(1, false);
    save.scenes["A1"].savedFloorIdles[0].idleLevel = 799;
    save.game.savedCashMoney = 1e200;
    save.preferences.set("Language", "Russian");
    start(save);
    revealAndTap("Floor0/LevelButton");
    EXPECT_EQ(text("FactorValue"), "Макс");
    EXPECT_EQ(text("CashNeededValue"), "");
    EXPECT_EQ(text("ProductionUpgradeValue"), "");
    EXPECT_EQ(fillOf("BoostBar"), 1);
    EXPECT_TRUE(looksGrey("BuyLevelButton"));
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
    EXPECT_THAT(titlesAfter("NextButton", 4), ElementsAre("Candy House 2", "Ship", "Train", "Candy House 1"));
    EXPECT_THAT(titlesAfter("PreviousButton", 3), ElementsAre("Train", "Ship", "Candy House 2"));

    start(camp(0, false));
    revealAndTap("CarToHarbourStation");
    EXPECT_THAT(titlesAfter("NextButton", 2), ElementsAre("Ship", "Train"));
    EXPECT_THAT(titlesAfter("PreviousButton", 2), ElementsAre("Ship", "Train"));
}

} // namespace
} // namespace quorrin
