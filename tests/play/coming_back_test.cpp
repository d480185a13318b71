/*
 * Follows what the player is paid for time away, through pauses, restarts, kills and damaged
 * files. A save with empty pockets is started, the clock moves on, and the welcome dialog is
 * answered in some way or cut off. The balance is then compared with seconds away times the
 * offline rate, a fifth of what the place earns while played. Sums are checked to within a
 * hundredth, because the scene goes on earning. The last tests are about which scene and which
 * version of a file the game comes back to.
 */
#include "city/happiness/happiness_controller.hpp"
#include "core/offline/welcome_back_panel_controller.hpp"
#include "core/scripts.hpp"
#include "core/state/game_manager.hpp"
#include "core/switching/scene_change_manager.hpp"
#include "platform/storage/preferences.hpp"
#include "production/hub/idle_manager.hpp"
#include "production_management/ledger/production_continent_manager.hpp"
#include "production_management/machine/scm_element_manager.hpp"
#include "progression/prestige/prestige.hpp"
#include "quests/daily/daily_quest_manager.hpp"
#include "quests/tasks/quest.hpp"
#include "shop_online/shop/shop_items_manager.hpp"
#include "support/game_test.hpp"
#include "support/saves/progress.hpp"

namespace quorrin {
namespace {

constexpr double tenHours = 36'000;

class ComingBack : public GameTest {
protected:
    /// With managers at work and empty pockets, so that what is paid stands out.
    void startEarning(int diamonds, const std::string& place = "A1") {
        SavedGame save(*this, Progress::MidGame, place);
        save.game.savedCashMoney = save.game.savedCandies = 0.0;
        save.game.savedSuperCashMoney = static_cast<double>(diamonds);
        // Marks the news as seen. Without this key UpdateScene opens after the welcome dialog, as
        // the test of the news shows.
        save.preferences.set("UpdateLog", 1);
        save.start();
    }

    void pauseFor(double seconds) {
        away(seconds);
        waitForScene("WelcomeBackScene");
        // The answers are not all there when the scene has just loaded: ButtonX1 comes later, so
        // tests that tap it need this wait.
        wait(1.2);
    }

    void waitForAnswer() {
        waitUntil([] { return !Scenes::isLoaded("WelcomeBackScene"); });
        wait(.1);
    }

    void relaunch(const std::string& expectedScene) {
        launch();
        waitForScene(expectedScene);
        wait(.3);
    }

    static double candies() { return scripts<GameManager>()->getAmountOfSuperCandies(); }
    static double cash() { return scripts<GameManager>()->getCashMoney(); }
    /// A fifth of A1's rate, at the happiness that the time away has left.
    static double offlineRate() {
        // Read this after the time away, when the happiness has already dropped. front() relies on
        // A1 being the first scene of the list.
        ProductionSceneData scene = scripts<ProductionContinentManager>()->getAllProductionScenesForContinent().front();
        return productionRate(scene.productionType, scripts<HappinessController>()->getHappinessFactor()) / 5;
    }
};

TEST_F(ComingBack, EachAnswerPaysItsFactor) {
    struct Case {
        std::vector<const char*> taps;
        const char* amountLabel;
        int factor, diamondsLeft;
    };
    // In the third case the video is closed before its end, which pays the single amount and not
    // the double. The fivefold answer is the one that costs diamonds, all 50 of them.
    const Case cases[] = {{{"ButtonX1"}, "MoneyAmount", 1, 50},
                          {{"ButtonX2"}, "x2Text", 2, 50},
                          {{"ButtonX2", "RewardedVideo/CloseButton"}, "MoneyAmount", 1, 50},
                          {{"ButtonX5"}, "x5Text", 5, 0}};
    // A new save for each answer, so the balance starts at zero again and holds just the one
    // payment.
    for (const Case& answer : cases) {
        startEarning(50);
        pauseFor(tenHours);
        const double expected = answer.factor * tenHours * offlineRate();
        EXPECT_EQ(text("RemainingBoostText"), " You were away for 10h 00m 00s");
        EXPECT_EQ(text(answer.amountLabel), IdleNumber(expected).ToString());
        for (const char* button : answer.taps)
            tap(button);
        waitForAnswer();
        // The scene goes on earning beneath the dialog.
        EXPECT_NEAR(cash(), expected, expected / 100);
        EXPECT_EQ(GameManager::getDiamonds(), answer.diamondsLeft);
    }
}

TEST_F(ComingBack, TheVideoCountsForTheDailyQuestThatAsksForIt) {
    startEarning(0);
    scripts<SceneChangeManager>()->LoadSceneAdditive("QuestScene"); // Draws the day's quests.
    wait(1);
    pauseFor(600);
    const auto& quests = DailyQuestManager::getActiveRandomQuests();
    ASSERT_FALSE(quests.empty());
    // The day's quests are drawn at random, so their tasks are overwritten: the first asks for the
    // doubled offline time and the others for something this test does not do.
    for (const auto& quest : quests)
        quest->questTask.taskType = quest == quests[0] ? TaskType::SPECIAL_DOUBLE_OFFLINE_TIME : TaskType::LEVEL_TRAIN;
    tap("ButtonX2");
    waitForAnswer();
    EXPECT_EQ(GameManager::getWelcomeBackBoostCounter(), 1);
}

TEST_F(ComingBack, TooFewDiamondsKeepTheOfferOpenAndTheBackKeyTakesItPlain) {
    startEarning(49);
    away(tenHours);
    waitForScene("WelcomeBackScene");
    // Checked as soon as the scene is there, which is why pauseFor with its extra wait is not
    // used.
    EXPECT_FALSE(isShown("ButtonX1"));
    tap("ButtonX5");
    EXPECT_THAT(scenes(), ElementsAre("Scene_A1", "WelcomeBackScene", "NotEnoughDiamonds"));
    // The first back closes the notice about the diamonds, the second answers the welcome dialog
    // with the plain amount.
    back();
    back();
    waitForAnswer();
    EXPECT_NEAR(cash() / (tenHours * offlineRate()), 1, .01);
    EXPECT_EQ(GameManager::getDiamonds(), 49);
}

TEST_F(ComingBack, ACityPaysThreefoldAndItsVideoCanBeBoughtOff) {
    startEarning(0, "Choclate_City");
    ShopItemsManager::setRemoveAds(true);
    scripts<SCMElementManager>()->getSCMElementAtIndex(0).unlocked = true;
    pauseFor(tenHours);
    EXPECT_EQ(text("ButtonX2/Text1"), "Earn x3");
    tap("ButtonX2");
    wait(.2);
    // Three for the city's factor and a fifth for being away: a machine that makes 10 a second
    // would give 3 * 36'000 * 10 / 5 = 216'000.
    const double expected = 3 * tenHours * scripts<SCMElementManager>()->getIdleSuperCandyProduction() / 5;
    EXPECT_NEAR(scripts<GameManager>()->getAmountOfSuperCandies(), expected, expected / 100);
}

TEST_F(ComingBack, ARestartHoursLaterPaysAndShowsTheNewsOnce) {
    options.settings["discordUrl"] = "https://chat.example/quorrin";
    startEarning(70);
    // Makes the news due again, as startEarning has marked it as seen.
    Preferences::deleteKey("UpdateLog");
    restart(*this, tenHours);
    const double expected = tenHours * scripts<ProductionContinentManager>()->getIdleCashValueForScene("A1") / 5;
    EXPECT_THAT(scenes(), ElementsAre("Scene_A1", "WelcomeBackScene"));
    wait(1);
    tap("ButtonX1");
    waitForScene("UpdateScene");
    EXPECT_NEAR(cash(), expected, expected / 100);
    tap("CommunityButton");
    EXPECT_THAT(device().openedUrls, ElementsAre("https://chat.example/quorrin"));

    // Ten seconds are too short for a welcome, and the news has been shown, so the scene stands
    // alone and the earlier payment is not repeated.
    restart(*this, 10);
    EXPECT_THAT(scenes(), ElementsAre("Scene_A1"));
    EXPECT_NEAR(cash(), expected, expected / 100);
    EXPECT_EQ(GameManager::getDiamonds(), 70);
}

TEST_F(ComingBack, ACitysOfferIsPaidOnceHoweverItsDialogEnds) {
    // Leaves the city with the dialog unanswered and comes back. The question left open is
    // reported as an error, which is expected here.
    const auto travelAway = [&] {
        scripts<SceneChangeManager>()->UnloadAllAdditiveScenesBeforeLoadingScene("Scene_A1");
        waitForScene("Scene_A1");
        expectError("Missing answer");
        scripts<SceneChangeManager>()->LoadScene("Choclate_City");
        waitForScene("Choclate_City");
        wait(.3);
    };
    const std::function<void()> endings[] = {[&] { kill(); }, [&] { quit(); }, [&] { tap("ButtonX1"); }, travelAway};
    for (const auto& end : endings) {
        startEarning(0, "Choclate_City");
        scripts<SCMElementManager>()->getSCMElementAtIndex(0).unlocked = true;
        pauseFor(tenHours);
        // Has to be read before the ending, since a kill or quit leaves no machine to ask.
        const double offer = tenHours * scripts<SCMElementManager>()->getIdleSuperCandyProduction() / 5;
        end();
        // The first visit shows that the offer was paid, the second that it is not paid again.
        for (int visit = 0; visit < 2; ++visit) {
            // A kill or quit has already stopped the game, while the other two endings leave it
            // running, as does the first visit.
            if (isRunning()) kill();
            relaunch("Choclate_City");
            // `end` refers to an element of the array, so the difference of the addresses is its
            // index.
            EXPECT_NEAR(candies(), offer, offer / 100) << "ending " << &end - endings << ", visit " << visit;
        }
    }
}

TEST_F(ComingBack, TwoReturnsToACityInOneMomentMakeOneOfferOfBoth) {
    startEarning(0, "Choclate_City");
    scripts<SCMElementManager>()->getSCMElementAtIndex(0).unlocked = true;
    const double rate = scripts<SCMElementManager>()->getIdleSuperCandyProduction() / 5;
    tap("MapButton");
    // The second absence follows at once, before the first offer is waited for. One dialog must
    // cover both, 72'000 seconds in all, and no second one may lie on top of it.
    away(tenHours);
    pauseFor(tenHours);
    EXPECT_THAT(scenes(), ElementsAre("Choclate_City", "WelcomeBackScene"));
    tap("ButtonX1");
    waitForAnswer();
    EXPECT_NEAR(candies(), 2 * tenHours * rate, 2 * tenHours * rate / 100);
}

TEST_F(ComingBack, AKillUnderTheDialogAndAQuitWhileMinimisedLoseNothing) {
    startEarning(0);
    pauseFor(tenHours);
    const double offer = tenHours * offlineRate();
    kill();
    relaunch("Scene_A1");
    EXPECT_NEAR(cash(), offer, offer / 100);

    // Minimised by hand and never resumed: the clock moves on and the game quits in that state.
    // The ten hours must still count at the next launch, so the time of leaving has to be kept at
    // the pause.
    engine().pause();
    options.clock = addSeconds(options.clock, tenHours);
    quit();
    relaunch("WelcomeBackScene");
    EXPECT_THAT(text("RemainingBoostText"), HasSubstr("10h 00m"));
}

TEST_F(ComingBack, DiamondsSpentInTheLastFrameStillBuyTheirFactor) {
    startEarning(50);
    pauseFor(tenHours);
    const double expected = 5 * tenHours * offlineRate();
    // Calls the handler directly and restarts without running a frame in between. The 50 diamonds
    // and the amount they buy must reach the save together.
    Scenes::findComponent<WelcomeBackPanelController>()->OnButtonX5Clicked();
    restart(*this);
    EXPECT_NEAR(cash(), expected, expected / 100);
    EXPECT_EQ(GameManager::getDiamonds(), 0);
}

TEST_F(ComingBack, APrestigeCutShortEmptiesItsOwnSceneAndNoOther) {
    startAt(*this, Progress::MidGame);
    wait(1);
    // A copy of the floors, taken before the reset, to compare with the file once this run is
    // gone.
    const std::vector floorsOfA1 = scripts<IdleManager>()->productionIdlesProps;
    Prestige::resetScene("B1", 1);
    // Killed right after the reset, so nothing later in this run can complete it. The next launch
    // opens B1 with its prestige counted once.
    kill();
    relaunch("Scene_B1");
    EXPECT_EQ(scripts<IdleManager>()->getPrestigeCounterForScene(), 1);
    EXPECT_EQ(fileJson("Scene_A1_save.json")["savedFloorIdles"][0]["idleLevel"].asInt64(), floorsOfA1[0].idleLevel);

    kill();
    // Ten more hours pass while B1 is empty. The counter must stay at 1, so the reset is not
    // carried out a second time.
    options.clock = addSeconds(options.clock, tenHours);
    relaunch("Scene_B1");
    EXPECT_EQ(scripts<IdleManager>()->getPrestigeCounterForScene(), 1);
    EXPECT_THAT(scenes(), ElementsAre("Scene_B1")) << "an emptied scene earns nothing";
}

TEST_F(ComingBack, AFileThatNamesNoSceneLeadsToTheFirst) {
    SavedGame save(*this, Progress::TutorialDone);
    save.game.savedActiveSceneId = "C1";
    // Only written here and not started, because the scene that opens is A1 and not the one named
    // in the save.
    save.write();
    relaunch("Scene_A1");
    EXPECT_EQ(cash(), 1e6);
}

TEST_F(ComingBack, EveryDamagedFileIsSetAsideAndTheVersionBeforeServes) {
    startAt(*this, Progress::TutorialDone);
    // A second run writes the files again, which leaves an earlier version for the game to fall
    // back on.
    restart(*this, 10);
    quit();
    const char* files[] = {"Game_save.json", "Scene_A1_save.json", "Continents_save.json"};
    for (const char* name : files)
        writeFile(name, fileText(name).substr(0, 200));

    launch();
    waitForScene("Scene_A1");
    wait(1);
    // Makes a std::string of each name, so that ".corrupt" can be added to it with +.
    for (const std::string name : files) {
        expectError(name);
        EXPECT_EQ(fileText(name + ".corrupt").size(), 200u);
    }
    // The values of the TutorialDone save, so the earlier version was read and not a new game
    // begun.
    EXPECT_EQ(cash(), 1e6);
    EXPECT_EQ(GameManager::getDiamonds(), 500);
    EXPECT_TRUE(scripts<IdleManager>()->productionIdlesProps[2].unlocked);
}

} // namespace
} // namespace quorrin
