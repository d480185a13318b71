/*
 * Plays the game through its own screens to check the intro, story quests, daily quests with their
 * login rewards, the winter gift and achievements. A test typically fills a SavedGame, starts it,
 * taps through panels, then compares texts, open scenes and the managers' balances. Whatever a
 * test puts into the save has to be there before start(). QuestPlay holds the shared helpers;
 * StoryPlay adds a save placed at a chosen story task, and DailyPlay one whose daily quests stand
 * in a known order. Restarts through comeBack() show what is kept and that rewards are not paid
 * twice.
 */
#include "core/scripts.hpp"
#include "core/state/game_manager.hpp"
#include "core/switching/scene_change_manager.hpp"
#include "core/timing/countdown_text.hpp"
#include "customisation/chests/chest_manager.hpp"
#include "platform/storage/preferences.hpp"
#include "platform/text/strings.hpp"
#include "platform/widgets/button.hpp"
#include "platform/widgets/image.hpp"
#include "production/hub/idle_manager.hpp"
#include "production_management/ledger/production_continent_manager.hpp"
#include "production_management/machine/scm_element_manager.hpp"
#include "progression/boosts/boost_manager.hpp"
#include "quests/daily/daily_quest_manager.hpp"
#include "quests/daily/daily_quest_state.hpp"
#include "quests/daily/daily_texts.hpp"
#include "quests/story/quest_manager.hpp"
#include "quests/story/quest_tutorial.hpp"
#include "quests/story/story_tasks.hpp"
#include "quests/story/story_texts.hpp"
#include "shop_online/statistics/player_data_controller.hpp"
#include "support/game_test.hpp"
#include "support/saves/progress.hpp"

#include <fmt/core.h>

namespace quorrin {
namespace {

// In seconds, the unit that comeBack() takes.
constexpr double day = 86'400;

class QuestPlay : public GameTest {
protected:
    static double cash() { return scripts<GameManager>()->getCashMoney(); }
    // The order matters to callers, who pick counts by position: 0 is the common chest, 3 the
    // legendary one.
    static std::vector<int> chests() {
        const ChestManager& owned = *scripts<ChestManager>();
        return {owned.commonchests, owned.rarechests, owned.epicchests, owned.legendarychests};
    }
    // Two open scenes means the base scene and the congratulations. A panel that granted the
    // reward and stayed open beneath would make three and fail here.
    void closeCongratulations() {
        waitForScene("Congratulations");
        EXPECT_EQ(scenes().size(), 2u);
        tap("CloseButton");
    }
    /// Comes back later, and sends away whatever greets the player.
    void comeBack(double secondsAway = 0) {
        // A restart happens even with zero seconds away, which is how the tests check what was
        // saved. The welcome scene may not appear, and then there is nothing to close.
        restart(*this, secondsAway);
        if (!Scenes::isLoaded("WelcomeBackScene")) return;
        waitUntil([this] { return canTap("ButtonX1"); });
        tap("ButtonX1");
        wait(.5);
        if (Scenes::isLoaded("UpdateScene")) back();
    }
};

using Intro = QuestPlay;

// Without a tap the first sentence types itself: under 40 characters after half a second, complete
// five seconds later. From page 2 on, the tap on the screen completes the text, so the last page
// can be read in full with no wait.
TEST_F(Intro, ATapCompletesASentenceAndTheNextMovesOn) {
    launch();
    waitForScene("SecurityDialog");
    tap("AgreeButton");
    wait(.5);
    EXPECT_THAT(text("StoryText"), testing::StartsWith("Welcome"));
    EXPECT_LT(text("StoryText").size(), 40u);
    wait(5);
    EXPECT_THAT(text("StoryText"), testing::EndsWith("enjoying their lives."));
    for (int page = 2; page <= 5; ++page) {
        tap("ContinueButton");
        tap("Story/Screen");
        EXPECT_TRUE(isShown(fmt::format("StoryPanel{}", page)));
        EXPECT_FALSE(isShown(fmt::format("StoryPanel{}", page - 1)));
    }
    EXPECT_THAT(text("StoryText"), testing::EndsWith("old prosperity."));
    // The tutorial key must not exist while the last page is still open; leaving that page writes
    // it and loads the first scene.
    EXPECT_FALSE(Preferences::hasKey("TutorialActive"));
    tap("ContinueButton");
    waitForScene("Scene_A1");
    EXPECT_EQ(Preferences::getInt("TutorialActive"), 1);
}

class StoryPlay : public QuestPlay {
protected:
    // The task is a zero-based index, the same one getStoryQuestTaskAtIndex() takes. The save is
    // handed back unstarted so that a test can still build scenes or set preferences in it.
    SavedGame atTask(int task, Progress progress = Progress::TutorialDone, const std::string& sceneId = "A1") {
        SavedGame save(*this, progress, sceneId);
        save.quests.storyQuestCounterChocolate = task;
        return save;
    }
    // The two seconds leave time for the scrolling or the change of scene that the button sets
    // off, so callers can check the result directly.
    void goThere() {
        tap("QuickInfoPanel");
        tap("Go2Button");
        wait(2);
    }
    // Collecting takes two taps: the first opens the quest's panel, the second pays. In between, a
    // finished task must no longer offer the way to it.
    void collect() {
        tap("CollectPanel/CollectButton");
        EXPECT_FALSE(canTap("Go2Button"));
        tap("InfoPanel/CollectButton");
    }
};

// Index 17 is the eighth and last task of stage 2: the panel shows 7 of 8 done, so that stage runs
// from index 10 to 17. Collecting it moves the counter to 18 and makes the stage ready to finish.
TEST_F(StoryPlay, AStagesLastQuestIsFoundDoneAndPaidAcrossARestart) {
    SavedGame save = atTask(17, Progress::MidGame);
    // Nine houses stand, hence "9/10". Floors are counted from zero, so the lock tapped below on
    // Floor9 belongs to the tenth house, the one the task still lacks.
    save.buildScene("A1", 9, 60, true);
    save.start();
    const int woodenChests = chests()[0];
    tap("QuickInfoPanel");
    EXPECT_EQ(text("InfoPanel/InfoText"), "Buy 10\u00a0candy houses");
    EXPECT_EQ(text("QuestProgressText"), "9/10");
    EXPECT_EQ(text("StageText"), "2");
    EXPECT_EQ(text("ProgressText"), "7/8");
    EXPECT_FALSE(isShown("InfoPanel/CollectButton"));
    tap("Go2Button");
    wait(2);
    tap("Floor9/FloorLockedSymbol/UnlockWithCashButton");
    wait(3);

    // Restarting between the purchase and the collecting proves that a fulfilled but unpaid quest
    // is still there to be collected.
    comeBack();
    collect();
    EXPECT_THAT(scenes(), ElementsAre("Scene_A1"));
    EXPECT_EQ(chests()[0], woodenChests + 1);

    // The second restart checks the payment itself: the chest is still there, no second one came,
    // and the counter has stayed at the next task.
    comeBack();
    EXPECT_EQ(chests()[0], woodenChests + 1);
    EXPECT_EQ(QuestManager::storyQuestCounterChocolate(), 18);
    tap("FinishButton");
    EXPECT_EQ(scenes().back(), "CustomizeCandy");
    comeBack();
    EXPECT_FALSE(isShown("FinishStage"));
    tap("QuickInfoPanel");
    EXPECT_EQ(text("StageText"), "3");
}

// The reward is 120 seconds of the idle rate, so a rate of 50 would pay 6,000. Cash is set to zero
// just before the paying tap, leaving the balance to show the reward, and the tenth of tolerance
// covers what production earns meanwhile.
TEST_F(StoryPlay, ACashQuestPaysTwoMinutesOfIdleCash) {
    atTask(1, Progress::MidGame).start();
    tap("CollectPanel/CollectButton");
    scripts<GameManager>()->setCashMoney(Location::Location1, 0);
    const double reward = 120 * scripts<IdleManager>()->CalculateIdleCash();
    tap("InfoPanel/CollectButton");
    EXPECT_NEAR(cash(), reward, reward * .1);
    EXPECT_EQ(QuestManager::storyQuestCounterChocolate(), 2);
}

TEST_F(StoryPlay, GoThereScrollsToTheTask) {
    // Each pair is a task's index and a control that can be tapped once the view has scrolled to
    // that task.
    const std::pair<int, const char*> targets[] = {
        {4, "CarToHarbourStation/LevelFastButton"}, {5, "Harbour/LevelFastButton"}, {9, "Blockade1"}};
    for (const auto& [task, target] : targets) {
        SavedGame save = atTask(task);
        save.buildScene("A1", 5, 10, false);
        save.start();
        // Scrolling to a floor first moves the target out of reach. The assertion after it makes
        // sure of that, as otherwise the final check could pass without any scrolling.
        reveal("Floor2/LevelButton");
        ASSERT_FALSE(canTap(target)) << target;
        goThere();
        EXPECT_TRUE(canTap(target)) << target;
    }
}

// A single scene in the list means that travelling replaces the scene instead of laying one over
// it. Tasks 13 and 4 cover both directions, and task 159 belongs to a scene this save has not
// unlocked, so its button must not react.
TEST_F(StoryPlay, GoThereTravelsButNotToALockedScene) {
    atTask(13).start();
    goThere();
    EXPECT_THAT(scenes(), ElementsAre("Choclate_City"));

    atTask(4, Progress::TutorialDone, "Choclate_City").start();
    goThere();
    EXPECT_THAT(scenes(), ElementsAre("Scene_A1"));

    atTask(159).start();
    tap("QuickInfoPanel");
    EXPECT_FALSE(canTap("Go2Button"));
}

TEST_F(StoryPlay, GoThereOpensThePanelThatTheTaskNeeds) {
    const std::pair<TaskType, const char*> panels[] = {{TaskType::UPGRADE_LOCATION, "PrestigeScene"},
                                                       {TaskType::UPGRADE_SCM, "SCMScene"}};
    for (const auto& [type, panel] : panels) {
        int task = 0;
        // Finds the first task of the wanted type, so the test does not depend on its index.
        // Should no task have that type, value() throws at the end of the list and the search
        // cannot run on for ever.
        while (getStoryQuestTaskAtIndex(task, Location::Location1).value().taskType != type)
            ++task;
        // Starting in the task's own scene leaves no travelling to do, so the button leads
        // straight to the panel.
        SavedGame save =
            atTask(task, Progress::TutorialDone, getStoryQuestTaskAtIndex(task, Location::Location1)->scene);
        save.preferences.set("StageFinished", 1);
        save.start();
        goThere();
        EXPECT_EQ(scenes().back(), panel);
    }
}

// Unlike tasks tied to a place, this one needs no travel: the inventory opens over the city, which
// stays loaded beneath.
TEST_F(StoryPlay, GoThereLeadsToTheChestsFromAnywhere) {
    atTask(6, Progress::TutorialDone, "Choclate_City").start();
    goThere();
    EXPECT_THAT(scenes(), ElementsAre("Choclate_City", "ChestInventoryScene"));
}

// The panel is opened a second time because the arrow has to stay away after the button's first
// use, not just vanish along with the closing panel.
TEST_F(StoryPlay, TheFirstQuestPointsAtItsButtonUntilItIsUsed) {
    SavedGame save = atTask(0);
    save.buildScene("A1", 1, 0, false);
    save.start();
    tap("QuickInfoPanel");
    EXPECT_TRUE(isShown("Go2Button/TutArrow"));
    tap("Go2Button");
    tap("QuickInfoPanel");
    EXPECT_FALSE(isShown("Go2Button/TutArrow"));
}

// Both locations are walked until an index yields no task. No picture is compared; one that cannot
// be loaded shows up as an error among those collected at the end.
TEST_F(StoryPlay, EveryTaskHasAPicture) {
    for (Location line : {Location::Location1, Location::Location2})
        for (int i = 0; const auto task = getStoryQuestTaskAtIndex(i, line); ++i)
            Scenes::persistent().instantiate(image(StoryTexts::getPictureForTask(*task)));
    EXPECT_THAT(takeErrors(), testing::IsEmpty());
}

TEST_F(StoryPlay, TheShortDialogPaysAndTakesTheArrowsAway) {
    SavedGame save = atTask(5);
    save.buildScene("A1", 1, 0, false);
    save.start();
    // The level is written straight into the manager instead of being bought with a tap, and the
    // short wait gives the arrows time to follow. Arrow 2 has to outlast this, so that its later
    // disappearance can be credited to the dialog.
    scripts<QuestTutorial>()->activateTutArrows(2);
    scripts<IdleManager>()->carIdleProps.idleLevel = 1;
    wait(.1);
    EXPECT_FALSE(isShown("QuestTutArrow3"));
    EXPECT_TRUE(isShown("QuestTutArrow2"));

    // The dialog is started by hand with the active quest, so the test need not fulfil task 5
    // first. Its single collect button pays one common chest and closes the scene.
    const auto story = scripts<QuestManager>();
    story->startRoutine(SceneChangeManager::LoadSceneAndStartDialog<std::shared_ptr<Quest>>(
        "FinishedQuest", story->getActiveQuestForContinent()));
    waitForScene("FinishedQuest");
    tap("Panel/CollectButton");
    EXPECT_FALSE(isShown("QuestTutArrow2"));
    EXPECT_THAT(chests(), ElementsAre(1, 0, 0, 0));
    EXPECT_THAT(scenes(), ElementsAre("Scene_A1"));
}

class DailyPlay : public QuestPlay {
protected:
    /// A day whose quests are, from the top: city supplies, the login reward, forging, upgrading and colouring
    /// outfits, spending diamonds, managers' effects, the city boost, Zezo, and a golden chest.
    SavedGame today(const std::string& sceneId = "A1") {
        SavedGame save(*this, Progress::MidGame, sceneId);
        save.quests.dailyRandomQuests = allRandomTasks();
        // Turns the pool round so that its last task lands in box 1. Tests address quests by box
        // number, so a change in the pool's order or size shifts what they tap.
        std::ranges::reverse(save.quests.dailyRandomQuests);
        // Day and week both begin at the test's clock. A test that wants another time must
        // therefore set options.clock before calling today().
        save.quests.dailyQuestDate = save.quests.weeklyTimer = options.clock;
        return save;
    }
    // Box numbers start at 1 and are padded to two digits: box 2 with "GoToButton" gives
    // "ContentBox02/RunningQuest/GoToButton".
    static std::string inBox(int box, const char* name) {
        return fmt::format("ContentBox{:02}/RunningQuest/{}", box, name);
    }
    void openQuests() { tap("QuestButton"); }
    // The default label is the count, such as "3/10"; "DailyResetNumberText" reads the time left
    // until the reset instead.
    std::string bar(const std::string& name, const char* label = "DailyActivityNumberText") {
        return text(name + "/QuestStageProgressBar/" + label);
    }
};

TEST_F(DailyPlay, ThreeQuestsEarnTheFirstChestOnce) {
    SavedGame save = today();
    // Makes boxes 3 and 4 ready to complete from the start. Box 2 becomes the third quest by
    // claiming the login reward.
    save.quests.materialsForged = save.quests.outfitsUpgraded = 2;
    save.start();
    const int diamonds = GameManager::getDiamonds();
    const int woodenChests = chests()[0];
    wait(.5);
    EXPECT_TRUE(isShown("BottomNavBar/QuestButton/Image"));
    openQuests();
    EXPECT_EQ(text(inBox(2, "ProgressBar/BarText")), "0/1");
    revealAndTap(inBox(2, "GoToButton"));
    EXPECT_THAT(scenes(), ElementsAre("Scene_A1", "DailyReward"));
    tap("ClaimButton");
    closeCongratulations();

    comeBack();
    openQuests();
    revealAndTap(inBox(3, "CompleteButton"));
    // One 25 comes from the first day's login reward, the other from box 3.
    EXPECT_EQ(GameManager::getDiamonds(), diamonds + 25 + 25);
    // Half an hour at half the idle rate: a rate of 10 would pay 1,800 × 0.5 × 10 = 9,000. The box
    // must promise the same sum that is then paid.
    const double reward = 1800 * .5 * scripts<IdleManager>()->CalculateIdleCash();
    EXPECT_EQ(text(inBox(4, "ContentBoxReward/Text")), IdleNumber(reward).ToString());
    scripts<GameManager>()->setCashMoney(Location::Location1, 0);
    revealAndTap(inBox(4, "CompleteButton"));
    EXPECT_NEAR(cash(), reward, reward * .05);
    wait(.5);
    EXPECT_TRUE(isShown("ContentBox04/FinishedQuest"));
    // Two quests are not enough for the first chest, so it must still be grey before the third is
    // completed.
    EXPECT_TRUE(looksGrey("CommonChestReward"));
    revealAndTap(inBox(2, "CompleteButton"));
    wait(.5);
    EXPECT_EQ(PlayerDataController::records().total.totalSpecialQuestsCompletedForChocContinent, 3);
    EXPECT_EQ(bar("TopBar"), "3/10");
    EXPECT_EQ(bar("BottomBar"), "3/70");
    EXPECT_TRUE(looksGrey("RareChestReward"));
    tap("CommonChestReward");
    closeCongratulations();

    comeBack();
    openQuests();
    EXPECT_EQ(chests()[0], woodenChests + 1);
    EXPECT_TRUE(looksGrey("CommonChestReward"));
    EXPECT_EQ(text(inBox(3, "ContentBoxDescription")), "Done! A new quest comes tomorrow.");
    EXPECT_FALSE(isShown(inBox(3, "GoToButton")));
}

TEST_F(DailyPlay, TheBoostShortcutOpensItsPanelButNotInACity) {
    for (const std::string sceneId : {"A1", "Choclate_City"}) {
        SavedGame save = today(sceneId);
        // Puts the pool back in its own order, which brings the boost quest to box 1.
        save.quests.dailyRandomQuests = allRandomTasks();
        save.start();
        openQuests();
        tap(inBox(1, "GoToButton"));
        // In the city no panel may open, so the city itself stays on top. The quest panel closes
        // in both cases.
        EXPECT_EQ(scenes().back(), sceneId == "A1" ? "BoostScene" : sceneId);
        EXPECT_FALSE(Scenes::isLoaded("QuestScene"));
    }
}

TEST_F(DailyPlay, ShortcutsReplaceTheQuestPanel) {
    for (const auto& [box, panel] :
         {std::pair{6, "ShopScene"}, {10, "ChestInventoryScene"}, {3, "TailoringScene"}, {5, "TailoringScene"}}) {
        today().start();
        openQuests();
        revealAndTap(inBox(box, "GoToButton"));
        EXPECT_THAT(scenes(), ElementsAre("Scene_A1", panel));
    }
}

// Both quests are ready, and the second tap follows the first at once. It must neither complete
// box 4 nor use it up: the quest stays there for a later tap.
TEST_F(DailyPlay, AQuickSecondTapLeavesItsQuestOnOffer) {
    SavedGame save = today();
    save.quests.materialsForged = save.quests.outfitsUpgraded = 2;
    save.start();
    openQuests();
    tap(inBox(3, "CompleteButton"));
    tapNow(inBox(4, "CompleteButton"));
    EXPECT_FALSE(isShown("ContentBox04/FinishedQuest"));
    EXPECT_TRUE(canTap(inBox(4, "CompleteButton")));
}

TEST_F(DailyPlay, InACityRewardsGoByTheWholeContinent) {
    SavedGame save = today();
    save.quests.outfitsUpgraded = 1;
    save.start();
    openQuests();
    revealAndTap(inBox(1, "GoToButton"));
    waitForScene("Choclate_City");
    // A rate kept from elsewhere is not what the machine of this city makes.
    Preferences::setFloat("IdleSuperCandy", 2);
    // Index 0 is box 1. Its task is marked as fulfilled directly, sparing the test the supplies it
    // asks for.
    DailyQuestManager::getActiveRandomQuests()[0]->questTask.fulfilled = true;
    openQuests();
    GameManager& money = *scripts<GameManager>();
    money.setCashMoney(Location::Location1, 0);
    revealAndTap(inBox(4, "CompleteButton"));
    const double reward =
        1800 * scripts<ProductionContinentManager>()->getTotalIdleCashForContinent(0, "Choclate_City");
    // Guards the next check: with a reward of zero the tolerance would be zero too, and an unpaid
    // quest would pass.
    EXPECT_GT(reward, 0);
    EXPECT_NEAR(cash(), reward, reward * .01);

    money.setSuperCandies(Location::Location1, 0);
    const double candies = 900 * scripts<SCMElementManager>()->getIdleSuperCandyProduction().getValue();
    // At the stored rate of 2 the reward would be 1,800 candies. Requiring more shows that the
    // machine's own rate was used.
    EXPECT_GT(candies, 900 * 2);
    revealAndTap(inBox(1, "CompleteButton"));
    EXPECT_NEAR(money.getAmountOfSuperCandies(), candies, candies * .01);
}

// The clock starts on the 14th, a minute before midnight. The wait leads into the 15th and resets
// the daily count; five days later, on the 20th, the week still holds at 70/70; one more day
// brings the 21st and an empty weekly bar. A week thus ends at the seventh midnight, which is why
// "6d:0h:00m" is left at first.
TEST_F(DailyPlay, MidnightBringsNewQuestsAndTheSeventhANewWeek) {
    options.clock = DateTime{2031, 3, 14, 23, 59}.ticks();
    SavedGame save = today();
    save.quests.materialsForged = 2;
    // One short of the 70 that the legendary chest needs, so completing box 3 unlocks it.
    save.quests.weeklyQuestCounter = 69;
    save.start();
    const int legendaryChests = chests()[3];
    openQuests();
    EXPECT_THAT(bar("TopBar", "DailyResetNumberText"), testing::StartsWith("0h:00m:5"));
    EXPECT_EQ(bar("BottomBar", "DailyResetNumberText"), "6d:0h:00m");
    EXPECT_TRUE(looksGrey("LegendaryChestReward"));
    tap(inBox(3, "CompleteButton"));
    wait(.5);
    tap("LegendaryChestReward");
    closeCongratulations();
    EXPECT_EQ(chests()[3], legendaryChests + 1);

    wait(60);
    openQuests();
    EXPECT_EQ(bar("TopBar"), "0/10");
    comeBack(5 * day);
    openQuests();
    EXPECT_EQ(bar("BottomBar"), "70/70");
    EXPECT_TRUE(looksGrey("LegendaryChestReward"));
    // A shortcut in all ten boxes shows that none of the new quests has inherited progress or
    // completion from the old day.
    for (int box = 1; box <= 10; ++box)
        EXPECT_TRUE(isShown(inBox(box, "GoToButton"))) << box;

    comeBack(day);
    openQuests();
    EXPECT_EQ(bar("BottomBar"), "0/70");
    EXPECT_FALSE(Preferences::hasKey("LegendaryChestCollected"));
}

// The whole text must match: a capitalised first word and at least one more, with no doubled or
// trailing spaces. The non-breaking space is an alternative of its own because it takes two bytes
// in UTF-8, which a bracket expression could match separately.
TEST_F(DailyPlay, EveryTaskOfThePoolHasWords) {
    for (const QuestTask& task : allRandomTasks())
        EXPECT_THAT(DailyTexts::localizeDescription(task), testing::MatchesRegex("[A-Z][a-z]+(( |\u00a0)[^ ]+)+"))
            << task.description;
}

TEST_F(DailyPlay, TheLoginCyclePaysFourteenDaysAndBeginsAgain) {
    today().start();
    const int diamonds = GameManager::getDiamonds();
    std::vector<int> expectedChests = chests();
    // Fifteen claims cover the fourteen days and the first day again. The three-day gap before the
    // fifth claim shows that staying away does not restart the cycle.
    for (int claim = 0; claim < 15; ++claim) {
        comeBack(claim == 4 ? 3 * day : day);
        waitUntil([this] { return canTap("DailyRewardButton"); }, 10, "the reward's button");
        tap("DailyRewardButton");
        wait(.5);
        // Claim 13 gives Day14 and claim 14 gives Day1 again. The card's centre must lie inside
        // the scroll view, so the list has to scroll to today by itself.
        const Rect shownDay = object(fmt::format("Day{}/Today", claim % 14 + 1)).screenRect();
        EXPECT_TRUE(object("Panel/ScrollView").screenRect().contains(shownDay.centre())) << claim;
        tap("ClaimButton");
        // The stage is the next day's zero-based index: 1 after the first claim, 0 after the
        // fourteenth, then 1 again.
        EXPECT_EQ(fileJson("Game_save.json")["dailyRewardStage"].dump(), std::to_string((claim + 1) % 14));
        closeCongratulations();
    }
    // Coming back on the same day must not offer another reward; the wait gives the button a fair
    // chance to appear wrongly.
    comeBack();
    wait(5);
    EXPECT_FALSE(isShown("DailyRewardButton"));
    // Seven claims pay diamonds, the final 25 being the first day's reward again. One chest of
    // each kind and the four boosts below account for the other eight.
    EXPECT_EQ(GameManager::getDiamonds(), diamonds + 25 + 40 + 50 + 60 + 75 + 100 + 25);
    for (int& count : expectedChests)
        ++count;
    EXPECT_EQ(chests(), expectedChests);
    std::vector<std::string> boosts;
    for (const BoostInfo& boost : BoostManager::getInstance().getAvailableBoostsList())
        boosts.push_back(fmt::format("{} {} x{} {}", boost.amount, boost.name, boost.factor, boost.durationInSeconds));
    EXPECT_THAT(boosts, testing::UnorderedElementsAre("1 1d2x x2 86400", "1 30m5x x5 1800", "1 10m20x x20 600",
                                                      "1 1m100x x100 60"));
}

// Each card names its day as the language writes a day's number, its words above and below the number.
TEST_F(DailyPlay, TheLoginRewardNamesEachDayAsItsLanguageWritesIt) {
    for (const auto& [language, written] :
         {std::pair{"English", "Day 5"}, {"German", "Tag 5"}, {"Russian", "День 5"}, {"Chinese", "第 5 天"}}) {
        SavedGame save = today();
        save.preferences.set("Language", language);
        save.start();
        scripts<SceneChangeManager>()->LoadSceneAdditive("DailyReward");
        wait(.5);
        std::string words;
        // Joins the card's labels in the order look() lists them, leaving out the reward's own
        // text. For Chinese, the words above and below the number become "第 5 天".
        for (const Seen& seen : look())
            if (contains(seen.path, "/Day5/") && !contains(seen.path, "RewardText") && !seen.text.empty())
                words += (words.empty() ? "" : " ") + seen.text;
        EXPECT_EQ(words, written) << language;
    }
}

// Below a day, minutes and seconds are padded but hours are not: 14,709.35 seconds give
// "4h:05m:09.3s". From a day on, the seconds are dropped.
TEST(Countdown, ShowsTenthsBelowADay) {
    EXPECT_EQ(countdownTextWithTenths(4 * 3600 + 5 * 60 + 9.35), "4h:05m:09.3s");
    EXPECT_EQ(countdownTextWithTenths(3 * day + 4 * 3600 + 5 * 60), "3d:4h:05m");
}

// No time is left on the countdown, yet the gift can still be taken. Choosing one outfit locks the
// other, and after a restart the button is gone.
TEST_F(QuestPlay, TheWinterGiftCanBeTakenOnce) {
    startAt(*this, Progress::LateGame);
    tap("SeasonalButton");
    EXPECT_EQ(text("TimeLeftText"), "Time left: 0h:00m:00.0s");
    tap("ReindeerOutfit/SelectButton");
    EXPECT_EQ(scenes().back(), "CardScene");
    EXPECT_FALSE(object("SantaOutfit/SelectButton").get<Button>()->isInteractable());
    comeBack();
    EXPECT_FALSE(isShown("SeasonalButton"));
}

TEST_F(QuestPlay, AchievementsUnlockAndPayTheirPointsOnce) {
    // Also used after the restart, since the list has to be opened afresh there.
    const auto openList = [this] {
        tap("SettingsButton");
        tap("AchievementsButton");
    };
    startAt(*this, Progress::TutorialDone);
    // Each key press advances TestTitle by one, and two leave it a step short at 2/3. The third
    // comes after the restart, so the entry can be claimed only if the first two were saved.
    key("a");
    key("a");
    openList();
    EXPECT_EQ(text("TestTitle/Title"), "TestTitle 2/3");
    EXPECT_TRUE(looksGrey("Entries/TestTitle"));
    tap("Entries/Earn 1k Cash");
    EXPECT_FALSE(isShown("Entries/Earn 1k Cash"));

    comeBack();
    openList();
    // A paid entry leaves the list when tapped but returns in grey once the list is reopened.
    EXPECT_TRUE(looksGrey("Entries/Earn 1k Cash"));
    key("a");
    tap("Entries/TestTitle");
    EXPECT_EQ(text("TextPoints"), "Points: 20");
}

} // namespace
} // namespace quorrin
