/*
 * Plays tasks of the daily quest pool by tapping in the running game, then compares the counters,
 * rewards and balances. today() lays the tasks into the save in a known order, so that a task is
 * found by the number of its box. The helpers goTo(), progress() and collect() first close
 * whatever panels are open and open the quest list again. The tests end in expectAFreshDay(),
 * which moves on a day and looks for leftover progress.
 */
#include "customisation/cards/outfit_and_ressource_save_data.hpp"
#include "customisation/outfits/outfit_catalogue.hpp"
#include "customisation/outfits/outfit_tutorial_state.hpp"
#include "management_test.hpp"
#include "platform/storage/preferences.hpp"
#include "production/hub/idle_manager.hpp"
#include "production_management/machine/scm_element_manager.hpp"
#include "quests/daily/daily_quest_manager.hpp"
#include "quests/daily/daily_quest_state.hpp"

#include <algorithm>
#include <fmt/core.h>

namespace quorrin {
namespace {

/// Each task of the daily pool, done as a player does it.
class DailyPool : public ManagementTest {
protected:
    /// The pool's rows, in its own order.
    enum Row { Boost, Iron, Golden, Zezo, CityBoost, Effects, Diamonds, Colour, Upgrade, Forge, Login, Supply };

    /// A day whose first ten rows fill the slots, but for the last, which `tenth` takes.
    SavedGame today(const std::string& sceneId = "A1", Row tenth = Forge) {
        SavedGame save(*this, Progress::MidGame, sceneId);
        save.quests.dailyRandomQuests = allRandomTasks();
        // With the default, Forge swaps with itself and nothing moves. `tenth` has to be Forge,
        // Login or Supply: an earlier row such as Iron would go to box 10 while inBox() still
        // looked for it in box 2.
        std::swap(save.quests.dailyRandomQuests[Forge], save.quests.dailyRandomQuests[tenth]);
        save.quests.dailyQuestDate = save.quests.weeklyTimer = options.clock;
        save.preferences.set("ManagerInfo", 1);
        return save;
    }

    // Rows past Forge share the tenth box, since today() swaps them into it: Boost (0) gives
    // ContentBox01, and Supply (11) is cut to 9 and gives ContentBox10.
    static std::string inBox(Row row, const char* name) {
        return fmt::format("ContentBox{:02}/RunningQuest/{}", std::min(row, Forge) + 1, name);
    }

    void closePanels() {
        // The limit of six ends the loop even when a scene stays open.
        for (int tries = 0; tries < 6 && scenes().size() > 1; ++tries)
            back();
    }

    void openQuests() {
        closePanels();
        wait(.4);
        tap("QuestButton");
        wait(.4);
    }

    void goTo(Row row) {
        openQuests();
        revealAndTap(inBox(row, "GoToButton"));
    }

    std::string progress(Row row) {
        openQuests();
        return text(inBox(row, "ProgressBar/BarText"));
    }

    /// Collects, and checks the amount that the box promised.
    void collect(Row row, double reward) {
        openQuests();
        EXPECT_EQ(text(inBox(row, "ContentBoxReward/Text")), IdleNumber(reward).ToString()) << row;
        revealAndTap(inBox(row, "CompleteButton"));
    }

    // Half of the idle income over that many seconds: 1350 gives 675 times the rate. The rate is
    // read before collect() opens the list, so whatever changes the income belongs before this
    // call.
    static double cashReward(int seconds) { return seconds * .5 * scripts<IdleManager>()->CalculateIdleCash(); }

    /// The next day, no task may begin with what was done for it today.
    void expectAFreshDay() {
        // One day in seconds. The second restart loads what the first one left, so the zeros have
        // to hold in the save too.
        restart(*this, 86'400);
        restart(*this);
        wait(.5);
        for (const auto& quest : DailyQuestManager::getActiveRandomQuests())
            EXPECT_EQ(quest->questTask.currentAmount.getValue(), 0) << quest->questTask.description;
    }
};

TEST_F(DailyPool, ProductionBoostsAndTheDiamondsThatTheyCost) {
    today().start();
    goTo(Boost);
    // A boost costs 20 diamonds, so one purchase moves two tasks: after the third they stand at
    // 3/5 and 60/100. The restart makes the counters come from the save. The fifth purchase
    // completes both tasks, which are then collected.
    for (int boosts = 1; boosts <= 5; ++boosts) {
        tap("DiamondsButton");
        waitForScene("Congratulations");
        if (boosts == 5) break;
        closePanels();
        restart(*this);
        EXPECT_EQ(progress(Boost), fmt::format("{}/5", boosts));
        EXPECT_EQ(progress(Diamonds), fmt::format("{}/100", 20 * boosts));
        goTo(Boost);
    }
    collect(Boost, 25);
    collect(Diamonds, cashReward(1350));
    EXPECT_EQ(GameManager::getDiamonds(), 5000 - 100 + 25);
    expectAFreshDay();
}

TEST_F(DailyPool, ChestsCountByTheirKind) {
    SavedGame save = today();
    // Just enough for both tasks: one rare chest must leave Golden at 0/1, and MultipleRareButton
    // has to open the other two for Iron to reach 3/3.
    save.game.chestInfo = {.RareChests = 3, .EpicChests = 1};
    save.start();
    goTo(Iron);
    tap("RareButton");
    EXPECT_EQ(progress(Iron), "1/3");
    EXPECT_EQ(progress(Golden), "0/1");
    goTo(Golden);
    tap("EpicButton");
    back();
    tap("MultipleRareButton");
    collect(Iron, cashReward(1350));
    collect(Golden, cashReward(1800));
    expectAFreshDay();
}

TEST_F(DailyPool, ZezosBonusesAndManagersEffects) {
    today().start();
    revealAndTap("Floor0/FloorManager/EffectPanel");
    revealAndTap("Floor1/FloorManager/EffectPanel");
    waitUntil([&] { return canTap("ZezoOffer"); }, 600, "Zezo");
    tap("ZezoOffer");
    tap("BonusButton");
    wait(6);
    restart(*this);
    // Both tasks stay unfinished, so the next day is also checked against counters that were never
    // collected.
    EXPECT_EQ(progress(Effects), "2/25");
    EXPECT_EQ(progress(Zezo), "1/5");
    expectAFreshDay();
}

TEST_F(DailyPool, OutfitsAndTheForge) {
    OutfitAndRessourceSaveData wardrobe;
    wardrobe.savedAmountOfRessources.assign(Ressource::kindCount, 500);
    wardrobe.savedOutfitData = OutfitCatalogue::completed({});
    wardrobe.savedOutfitData[0]->isUnlocked = true;
    wardrobe.savedOutfitData[0]->level = 6;
    wardrobe.outfitTutorialCounter = OutfitTutorialState::done;
    wardrobe.save();
    today().start();

    goTo(Upgrade);
    tap("Outfit0");
    tap("CraftButton");
    for (const char* colour : {"Color0", "Color1"}) {
        goTo(Colour);
        tap("Outfit0");
        tap("PrimaryColorButton");
        tap(fmt::format("PrimaryColorScrollView/{}/Button", colour));
        tap("SelectColorButton");
    }
    collect(Upgrade, cashReward(1800));
    collect(Colour, cashReward(900));

    goTo(Forge);
    tap("GotItButton");
    tap("Card03");
    tap("Material2");
    tap("ForgeButton");
    tap("TimeReduceWithDiamondsButton");
    tap("Stage3/CollectButton");
    EXPECT_EQ(progress(Forge), "1/2");
    expectAFreshDay();
}

TEST_F(DailyPool, BoostAndSuppliesCountInTheIceCreamCityToo) {
    today("Icecream_City", Supply).start();
    scripts<SCMElementManager>()->getSCMElementAtIndex(0).unlocked = true;
    tap("BoostButton/Button");
    tap("PlayButton");
    waitForScene("Congratulations");
    closePanels();
    EXPECT_EQ(progress(Supply), "0/12");
    closePanels();
    revealAndTap("FoodStations/Gingerbread");
    tap("24Hours");
    tap("FillButton");

    const float rate = Preferences::getFloat("IdleSuperCandy");
    // A rate of 0 would make the rewards 0 and the division below meaningless.
    ASSERT_GT(rate, 0);
    collect(CityBoost, 1800 * rate);
    // With the purse emptied, the balance shows the Supply reward. Divided by the rate it reads as
    // seconds of income: 900, with 15 either way for what is made meanwhile.
    scripts<GameManager>()->setSuperCandies(Location::Location2, 0);
    collect(Supply, 900 * rate);
    EXPECT_NEAR(scripts<GameManager>()->getAmountOfSuperCandies() / rate, 900, 15) << "the machine runs on meanwhile";
    expectAFreshDay();
}

} // namespace
} // namespace quorrin
