/*
 * Plays the panel of the candy machine in the two cities: unlocking and upgrading its elements,
 * paging between them, and reaching it from the low supply hint. The tests start in a city with a
 * chosen progress, buy through the buttons and follow the effect from the panel to the cash, the
 * candies and the pictures in the city. They share the fixture of the management tests, whose
 * setCash pays into the current location.
 */
#include "play/management_test.hpp"
#include "production_management/machine/scm_element_manager.hpp"

namespace quorrin {
namespace {

using MachinePanel = ManagementTest;

TEST_F(MachinePanel, UnlocksAndLevelsTheFactoryWhichThenPaysAndIsKept) {
    startAt(*this, Progress::TutorialDone, "Choclate_City");
    setCash(5e6);
    revealAndTap("SuperCandyMachine");
    EXPECT_EQ(text("UnlockCosts"), "238.9K");
    tap("UnlockButton");
    EXPECT_EQ(text("ProdcutionPerSec"), "7.19/s");
    EXPECT_EQ(text("ProdcutionUpdate"), "11.5/s");
    EXPECT_EQ(text("CostText"), "4.7M");
    EXPECT_TRUE(isShown("PumpTab/Mark"));
    tap("UpgradeButton");
    EXPECT_NEAR(cash(), 5e6 - 955'500 * (0.25 + 4 * 1.2188), 1);
    EXPECT_EQ(text("TotalProductionValue"), "11.5/s");
    EXPECT_FALSE(isShown("PumpTab/Mark"));

    const double candies = scripts<GameManager>()->getAmountOfSuperCandies();
    // Candies are paid in whole seconds: the extra 0.05 s lets the fourth payment arrive without
    // adding a part of a fifth.
    wait(4.05);
    EXPECT_NEAR(scripts<GameManager>()->getAmountOfSuperCandies() - candies, 4 * 11.49712, 1e-3);

    tap("UpgradeButton");
    EXPECT_EQ(scenes().back(), "NotEnoughCash");
    restart(*this);
    revealAndTap("SuperCandyMachine");
    EXPECT_EQ(text("ActualLevel"), "2");
}

TEST_F(MachinePanel, PagesWrapAndMilestonesChangeTheIceCreamMachine) {
    SavedGame save(*this, Progress::LateGame, "Icecream_City");
    // The machines of the late game are cleared, so every element has to be unlocked again from
    // the start.
    save.machines = {};
    save.start();
    revealAndTap("SuperCandyMachine");
    EXPECT_EQ(text("UnlockCosts"), "284.3K");
    // The panel opens on the factory, so the left arrow has to wrap round to the assembly line at
    // the far end.
    tap("SwipeArrowLeft");
    EXPECT_TRUE(isShown("AssemblyLinePage"));
    tap("UnlockButton");
    // Unlocking gives level 1, and the 24 upgrades for levels 1 to 24 lead to level 25.
    for (int level = 1; level < 25; ++level)
        tapNow("UpgradeButton");
    EXPECT_EQ(text("ProdcutionPerSec"), "251.19/s");
    EXPECT_FLOAT_EQ(fillOf("BoostBar"), 25.0f / 110);
    EXPECT_EQ(object("SCMElementImage").get<Image>()->sprite(), "machine/icecream/icon_assemblyLine_2");
    EXPECT_EQ(object("SuperCandyMachine/assemblyLine").get<Image>()->sprite(), "machine/icecream/assemblyLine_2");

    // Index 3 is the assembly line, the page still open. Writing 299 leaves a single real upgrade
    // to level 300, so the panel reaches its top state by the usual way.
    scripts<SCMElementManager>()->getSCMElementAtIndex(3).levelElement = 299;
    tap("UpgradeButton");
    EXPECT_TRUE(looksGrey("UpgradeButton"));
    // The top level has no price and no next rate to show.
    EXPECT_EQ(text("CostText"), "Max");
    EXPECT_FALSE(object("UpgradeButton").child("Icon")->isActiveInHierarchy());
    EXPECT_EQ(text("ProdcutionUpdate"), "");
    EXPECT_FALSE(object("NextRateArrow").isActiveInHierarchy());
    tap("SwipeArrowRight");
    EXPECT_TRUE(isShown("FactoryPage"));
}

TEST_F(MachinePanel, TheLowSupplyHintLeadsToTheMachineOrAnEmptyBuilding) {
    SavedGame save(*this, Progress::TutorialDone, "Choclate_City");
    // With the first entertainment building locked, the entertainment button leaves the player in
    // the city, while the food button opens the list of buildings.
    save.city(Location::Location1)._entertainmentsData[0].isUnlocked = false;
    save.start();
    const auto scenesAfter = [&](const char* button) {
        tap("LowProductionWarning");
        tap(button);
        return scenes();
    };
    EXPECT_THAT(scenesAfter("EntertainmentButton"), ElementsAre("Choclate_City"));
    EXPECT_THAT(scenesAfter("FoodButton"), ElementsAre("Choclate_City", "CityBuildingsScene"));
    // The list has to close first, because the next call taps the warning in the city again.
    back();
    EXPECT_THAT(scenesAfter("GoThereButton"), ElementsAre("Choclate_City", "SCMScene"));
}

} // namespace
} // namespace quorrin
