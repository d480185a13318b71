/*
 * Checks the verdicts on three production links as a plain function, then the panels that show
 * such figures in a running game. The panel tests prepare a save, start it, tap a text field to
 * open the panel and compare its labels. Saved values have to be changed before the start, and the
 * list of open scenes shows that a panel has closed.
 */
#include "play/management_test.hpp"
#include "production_management/overview/link_verdicts.hpp"
#include "ui/pieces.hpp"

namespace quorrin {
namespace {

using Overview = ManagementTest;

TEST(LinkVerdicts, OnlyAClearlyWeakestLinkIsMarked) {
    using enum LinkVerdict;
    // 70 beside 100 and 90 is marked, while 80 in the same place below is not.
    EXPECT_THAT(judgeLinks({100, 70, 90}), ElementsAre(Strong, Weak, None));
    EXPECT_THAT(judgeLinks({100, 50, 0}), ElementsAre(Strong, None, Weak));
    EXPECT_THAT(judgeLinks({0, 0, 0}), ElementsAre(Weak, Weak, Weak));
    // No mark at all, not even Strong, when the lowest rate is too close to the next or shared, as
    // in 100, 0, 0.
    for (const std::array<double, 3> rates : {std::array{100.0, 80.0, 90.0}, {100, 10, 100}, {100, 0, 0}})
        EXPECT_THAT(judgeLinks(rates), testing::Each(None));
}

TEST_F(Overview, ShowsTheLinksAndEachHouseAndLeadsToThem) {
    const auto colorOf = [&](const char* label) { return object(label).get<Label>()->style().color; };
    SavedGame save = camp(3, true);
    // Without a manager the third house offers hiring and stays out of the shares: 20 / 1020 is
    // 1.96%, 1000 / 1020 is 98.04%.
    save.scenes["A1"].savedFloorIdles[2].managerIndex = IdlePropsBaseClass::noManager;
    start(save);
    tap("IdleCashTextField");
    EXPECT_EQ(text("BaseValue"), "39.6/s");     // 515 / (2 * (4 + 2.5))
    EXPECT_EQ(text("ElevatorValue"), "18.8/s"); // 600 / (2 * (4 / 0.5 + 8))
    EXPECT_EQ(text("FloorValue"), "194.3/s");   // (20 + 1000) / 5.25
    // The slowest link sets the total: the least of 39.6, 18.8 and 194.3.
    EXPECT_EQ(text("TotalValue"), "18.8/s");
    EXPECT_EQ(colorOf("ElevatorValue"), theme::loss);
    EXPECT_EQ(colorOf("FloorValue"), theme::gain);
    EXPECT_EQ(text("HappinessValue"), "x1");
    EXPECT_EQ(colorOf("HappinessValue"), theme::ink);

    EXPECT_EQ(text("FloorRow0/PanelCaption"), "Candy House 1\nLevel 1");
    EXPECT_EQ(text("FloorRow0/IdleValuePanel/IdleValue"), "0.76/s");
    EXPECT_EQ(text("FloorRow0/IdleValuePanel/IdlePercent"), "1.96%");
    EXPECT_EQ(text("FloorRow1/IdleValuePanel/IdlePercent"), "98.04%");
    EXPECT_TRUE(isShown("FloorRow2/HireManager"));
    EXPECT_FALSE(isShown("FloorRow3"));

    EXPECT_TRUE(isShown("Panel/Info/Image"));
    tap("Panel/Info");
    tap("InfoPanel/GotItButton");
    EXPECT_FALSE(isShown("Panel/Info/Image"));

    tap("FloorsButton");
    EXPECT_THAT(scenes(), ElementsAre("Scene_A1"));
    // The panel closes at once, but the third house's button is checked only after five seconds.
    wait(5);
    EXPECT_TRUE(canTap("Floor2/LevelButton"));
}

TEST_F(Overview, TheInhabitantsPanelCountsTheScenesWorkers) {
    SavedGame save(*this, Progress::TutorialDone, "B1");
    save.buildScene("B1", 2, 8, false);
    save.scenes["B1"].savedFloorIdles[1].idleLevel = 9;
    save.scenes["B1"].SavedBaseIdleProps.idleLevel = 14;
    save.start();
    tap("InhabitantsTextField");
    // Compared with the scene's own label, so both must agree whatever the number.
    EXPECT_EQ(text("TotalRodiveText"), text("InhabitantsText"));
    EXPECT_EQ(text("ProductionRodiveText"), "13");
    EXPECT_EQ(text("HarborRodiveText"), "3");
    EXPECT_EQ(text("TrainRodiveText"), "2");
    tap("TitlePanel/ExitButton");
    EXPECT_THAT(scenes(), ElementsAre("Scene_B1"));
}

} // namespace
} // namespace quorrin
