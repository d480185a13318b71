/*
 * Plays the managers of houses, train and ship: hiring, seating and selling them, using their
 * effect, and the cash that a scene earns while it is closed. A seat is opened from the scene, its
 * panel is worked by taps, and back returns to the scene for the next seat. A hire takes an empty
 * seat at once, while one made for a filled seat joins the spare ones in the tab of its kind.
 */
#include "core/state/game_scene_manager.hpp"
#include "core/switching/scene_change_manager.hpp"
#include "platform/storage/preferences.hpp"
#include "play/management_test.hpp"

namespace quorrin {
namespace {

using Managers = ManagementTest;

// The two hires cost 100 and 200, which leaves 700, and the sale returns 100. The next price is
// still 400 at the other house, so houses share one price and a sale does not lower it.
TEST_F(Managers, HousesShareADoublingPriceAndTheTrainsGrowsFivefold) {
    start(camp(2, false));
    setCash(1000);
    revealAndTap("Floor0/FloorManager");
    EXPECT_EQ(text("TitlePanel/Text"), "Candy House 1 Manager");
    EXPECT_FALSE(isShown("ManagerBoosts/Capacity"));
    tap("HireButton");
    const std::string first = text("ManagerPanel/Name");
    tap("HireButton");
    EXPECT_EQ(text("ManagerPanel/Name"), first);
    EXPECT_TRUE(isShown("Manager0")) << "the panel turns to the newcomer's tab";
    EXPECT_EQ(cash(), 700);
    tap("Manager0/SellButton");
    EXPECT_EQ(cash(), 800);
    EXPECT_FALSE(isShown("Manager0"));
    back();

    revealAndTap("Floor1/FloorManager");
    EXPECT_EQ(text("HireButton/Price"), "400");
    // The first hire still sits in the other house, so each tab is searched to show that a seated
    // manager is not listed here.
    for (const char* tab : {"CostReduction", "EarnSpeed", "MoveSpeed"}) {
        tap(tab);
        EXPECT_FALSE(isShown("Manager0")) << "the other house's manager is not on offer";
    }
    back();

    revealAndTap("CarManager");
    tap("HireButton");
    EXPECT_EQ(text("HireButton/Price"), "500");
    // One short of the price is enough to refuse the hire, and a refused hire must not raise the
    // price.
    setCash(499);
    tap("HireButton");
    EXPECT_EQ(scenes().back(), "NotEnoughCash");
    EXPECT_EQ(text("HireButton/Price"), "500");
}

TEST_F(Managers, SpareOnesAreListedNewestFirstAndCanTakeTheSeat) {
    SavedGame save = camp(1, true);
    ManagerList& managers = save.scenes["A1"].savedFloorIdleManagerList;
    for (const char* name : {"Older", "Newer"}) {
        // A new object is made for each name. Pushing the same pointer again would rename the
        // seated manager too.
        managers.push_back(std::make_shared<ManagerObject>(*managers.front()));
        managers.back()->managerName = name;
    }
    start(save);
    revealAndTap("Floor0/FloorManager");
    tap("MoveSpeed");
    EXPECT_EQ(text("Manager0/Name"), "Newer");
    EXPECT_EQ(text("Manager0/EffectValueAndType"), "2x Moving speed");
    EXPECT_EQ(text("Manager0/AssignButton"), "Assign");

    // The list runs from the newest to the oldest. Once Older takes the seat, the manager who held
    // it comes back as the last entry, and that is the one sold next.
    tap("Manager1/AssignButton");
    EXPECT_EQ(text("ManagerPanel/Name"), "Older");
    tap("Manager1/SellButton");
    EXPECT_EQ(text("ManagerPanel/Name"), "Older") << "selling an earlier hire leaves the seat alone";

    tap("ManagerPanel/AssignButton");
    EXPECT_FALSE(isShown("AssignedManagerPanel/ManagerPanel"));
    // The only house has no manager now, so the scene earns nothing while away. Seating one brings
    // the earnings back at once, and selling the seated one ends them again.
    EXPECT_EQ(scripts<GameSceneManager>()->getIdleCash(), 0);
    tap("Manager0/AssignButton");
    EXPECT_GT(scripts<GameSceneManager>()->getIdleCash(), 0);
    tap("ManagerPanel/SellButton");
    EXPECT_EQ(scripts<GameSceneManager>()->getIdleCash(), 0);
    EXPECT_EQ(text("Manager0/Name"), "Older");
}

TEST_F(Managers, AnEffectRunsRestsAndIsReadyAgain) {
    const std::string badge = "Floor0/FloorManager/EffectPanel";
    // Opens and closes the dialog for each reading, so the badge in the scene can be tapped again
    // afterwards.
    const auto production = [&] {
        tap("Floor0/LevelButton");
        const std::string shown = text("ProductionValue");
        back();
        return shown;
    };
    start(camp(1, true));
    revealAndTap(badge);
    EXPECT_EQ(production(), "4.3/s"); // 20 / (1.875 / 3 + 4)
    EXPECT_FALSE(canTap(badge));
    // The effect has run out and the rest of five minutes has begun; the few seconds already gone
    // leave 4m5x on the badge.
    wait(60);
    EXPECT_EQ(production(), "3.8/s");
    EXPECT_THAT(text(badge + "/Text"), testing::StartsWith("4m5"));
    wait(300);
    EXPECT_TRUE(canTap(badge));
}

TEST_F(Managers, AreExplainedOnceByThemselves) {
    // Starts without camp, because camp sets the ManagerInfo preference beforehand.
    startAt(*this, Progress::TutorialDone);
    revealAndTap("CarManager");
    // On that visit a hand shows where the explanation is found again, once it is out of the way; it does not come
    // back once read.
    wait(1);
    EXPECT_FALSE(isShown("ExplainInfoArrow"));
    tap("ExplainPanel/GotItButton");
    EXPECT_TRUE(isShown("ExplainInfoArrow"));
    back();
    tap("CarManager");
    EXPECT_FALSE(isShown("ExplainPanel"));
    EXPECT_FALSE(isShown("ExplainInfoArrow"));
    EXPECT_EQ(Preferences::getInt("ManagerTutArrowClicked"), 1);
    tap("RecruitPanel/InfoButton");
    EXPECT_TRUE(isShown("ExplainPanel"));
}

TEST_F(Managers, KeepAClosedSceneEarning) {
    start(camp(1, false));
    for (const char* seat : {"Floor0/FloorManager", "CarManager", "ShipManager"}) {
        revealAndTap(seat);
        tap("HireButton");
        back();
    }
    scripts<SceneChangeManager>()->LoadScene("Choclate_City");
    waitForScene("Choclate_City");
    // The city is the open scene by now, so the camp spends the 1000 seconds closed and must be
    // credited for them.
    restart(*this, 1000);
    // The factor is read while the game runs, since the scripts are gone after the quit. At a
    // factor of 1 the rate is 20 / 5.5 / 5, about 0.73 per second or 729 in all; two seconds are
    // added for the running game, with three of tolerance.
    const double happiness = scripts<HappinessController>()->getFactorForIdleCashCalculation();
    quit();

    // The house is the weakest link, and a closed scene earns a fifth.
    const double perSecond = happiness * 20 / (happiness * 1.5 + 4) / 5;
    const Json record = fileJson("Continents_save.json")["ProductionSceneDatas"][0];
    EXPECT_NEAR(std::stod(record["idleCashValue"]["value"].dump()), 1002 * perSecond, 3 * perSecond);
}

} // namespace
} // namespace quorrin
