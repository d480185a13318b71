/*
 * Plays the production tutorial and checks that the guide and his pointing hands come at the right
 * time, one at a time. Some tests lead a new player through all stages, others start from a save
 * set to one stage and check what begins or ends it. Stages move on by taps, by time, by cash or
 * by what the save already holds, so most tests set one of these and wait a little before looking.
 * The last tests leave the stages and check the hints of the production scene with the same
 * fixture.
 */
#include "core/scripts.hpp"
#include "core/state/game_manager.hpp"
#include "core/state/scene_info.hpp"
#include "core/tutorial/tutorial_controller.hpp"
#include "platform/scene/display_list.hpp"
#include "production/hub/idle_manager.hpp"
#include "production_management/tutorial/tutorial_stages.hpp"
#include "support/game_test.hpp"
#include "support/hands_in_sight.hpp"
#include "support/saves/new_player.hpp"
#include "support/saves/progress.hpp"

namespace quorrin {
namespace {

// Holds a simulated new player and a record of trouble with the hands. The record stays empty
// unless a test calls watchHands, so checking it without that call proves nothing.
class Tutorial : public GameTest {
protected:
    static int stage() { return TutorialController::getTutorialStageForProdScene(); }
    static void setCash(double amount) { scripts<GameManager>()->setCashMoney(Location::Location1, amount); }
    bool zezoSpeaks() const { return isShown("ZezoTutorialPanel"); }
    /// Whether it is drawn where the player can see it, and not faded out.
    bool isSeen(std::string_view path) const {
        // The object itself may draw nothing, so everything drawn is traced up through its
        // parents. One visible descendant is enough. This is stricter than isShown, which can hold
        // for a hand that is faded out.
        const Object& shown = object(path);
        bool seen = false;
        DisplayList().forEach([&](const Object& drawn, const Stamp& stamp) {
            for (const Object* above = &drawn; above; above = above->parent().get())
                if (above == &shown) seen |= stamp.tint.a > .05f;
        });
        return seen;
    }

    // Returns the save without starting it, so that the caller can still change it before start.
    SavedGame atStage(int stage, Progress progress = Progress::TutorialDone, const std::string& sceneId = "A1") {
        SavedGame save(*this, progress, sceneId);
        save.game.productionTutorialStage = stage;
        return save;
    }

    /// From now on, looks at the hands in every frame and keeps the first trouble with them in each stage.
    void watchHands() {
        afterFrame = [this] {
            if (const std::string trouble = handsInSight().trouble(); !trouble.empty())
                handTroubles.try_emplace(stage(), trouble);
        };
    }

    NewPlayer player{*this};
    std::map<int, std::string> handTroubles;
};

// Goes through the whole tutorial in one session, with checks at a few stages, then restarts to
// see that the end was saved.
TEST_F(Tutorial, ANewPlayerIsLedFromTheTitleToTheFirstPrestige) {
    watchHands();
    player.passOpening();
    // These controls are earned later, so a new player must not see them yet.
    for (const char* later : {"BoostButton", "QuickInfoPanel", "BottomNavBar/MapButton", "BarBottomFake", "CarManager"})
        EXPECT_FALSE(isShown(later)) << later;

    player.playToStage(2);
    EXPECT_EQ(text("ProgressText"), "25/50");
    player.playToStage(10);
    EXPECT_LT(player.longestWaitForAHint(), 20);
    const IdleManager& hub = *scripts<IdleManager>();
    EXPECT_EQ(hub.productionIdlesProps[0].idleLevel, 9);
    EXPECT_TRUE(hub.productionIdlesProps[0].hasManager() && hub.carIdleProps.hasManager() &&
                hub.harbourIdleProps.hasManager());
    EXPECT_TRUE(isShown("Floor1/FloorLockedSymbol/UnlockWithCashButton"));

    player.playToStage(17);
    waitForScene("MapScene", 1);

    player.finishTutorials();
    EXPECT_THAT(handTroubles, testing::IsEmpty()) << "one hand at a time, and one while a hint says to follow it";
    restart(*this);
    EXPECT_EQ(stage(), 20);
    EXPECT_TRUE(scripts<GameManager>()->getSceneInfo("B1", false));
    EXPECT_EQ(scripts<GameManager>()->getSceneInfo("A1", false)->PrestigeCounter, 1);
    for (const Seen& seen : look())
        EXPECT_THAT(seen.path, testing::Not(HasSubstr("Fake"))) << "every button has been earned";
}

TEST_F(Tutorial, AReaderSeesOneHandAtATimeAndOneWhileAHintSaysToFollowIt) {
    // One who stops to read at every new step and looks a while before each tap, so that what stands waiting, the
    // train, the ship and a reward, puts up a hand of its own.
    player.lookSeconds = 3;
    // Runs at each step forward. The long pause gives waiting things time to put up their own
    // hands, where they could clash with that of the lesson.
    player.onProgress = [this] { wait(20); };
    watchHands();
    player.passOpening();
    player.finishTutorials();
    EXPECT_THAT(handTroubles, testing::IsEmpty()) << "the first trouble of each stage";
}

// Two hands want the player here, and the cash decides which one is seen: with 150 the one at the
// manager, with nothing the one at the train.
TEST_F(Tutorial, TheTrainsOwnHandWaitsWhileTheLessonPointsAtItsManager) {
    player.passOpening();
    player.playToStage(tutorial::TrainManager);
    setCash(150);
    wait(15);
    // Shows that the train's hand is up at all. Otherwise the next check would pass for a hand
    // that was never there.
    ASSERT_TRUE(isShown("TrainArrow")) << "the chocolate has waited for the train";
    EXPECT_FALSE(isSeen("TrainArrow"));
    EXPECT_TRUE(isSeen("ClickManagerTrainArrow"));

    // Without the cash for a manager the lesson asks for a trip, which the train's own hand shows.
    setCash(0);
    wait(.5);
    EXPECT_TRUE(isSeen("TrainArrow"));
    EXPECT_EQ(handsInSight().hands.size(), 1);
}

TEST_F(Tutorial, TheLevellingHandWaitsWhileTheCashFallsShort) {
    SavedGame save = atStage(tutorial::Levels);
    save.buildScene("A1", 1, 0, false);
    save.start();
    player.listenToGuide();
    // Emptied after the guide has spoken and before the panel opens, so the panel first appears
    // with a level that cannot be paid.
    setCash(0);
    revealAndTap("Floor0/LevelButton");
    EXPECT_TRUE(looksGrey("BuyLevelButton"));
    EXPECT_FALSE(isShown("UpgradeFactorPanel/TutArrow"));
    setCash(10'000);
    wait(1);
    EXPECT_FALSE(looksGrey("BuyLevelButton"));
    EXPECT_TRUE(isShown("UpgradeFactorPanel/TutArrow"));
}

// Restarts the game at each step forward. The stage may rise during a restart, since a new start
// can find a step already done, but it must never fall back.
TEST_F(Tutorial, GoesOnAfterARestartAtEveryStep) {
    player.passOpening();
    player.onProgress = [this] {
        // Read before the restart, because stage() reports the running game and would give the new
        // value afterwards.
        const int before = stage();
        restart(*this);
        EXPECT_GE(stage(), before);
    };
    player.finishTutorials();
}

TEST_F(Tutorial, APlayerWhoSpendsEverythingIsShownHowToEarnMore) {
    player.passOpening();
    // Takes all cash away at two stages and plays on. The wait for a hint is measured over the
    // whole run, so being poor must not leave the player without one for 20 seconds.
    for (const int poorStage : {4, 6}) {
        player.playToStage(poorStage);
        setCash(0);
    }
    player.playToStage(8);
    EXPECT_LT(player.longestWaitForAHint(), 20);
}

TEST_F(Tutorial, TheBoostStageEndsByItselfAfterThirtySeconds) {
    atStage(9).start();
    player.listenToGuide();
    // 29 seconds are just short of the limit and 30.5 just past it, so the pair of checks pins the
    // end of the stage to about half a minute.
    wait(29);
    EXPECT_EQ(stage(), 9);
    wait(1.5);
    EXPECT_EQ(stage(), 10);
    EXPECT_TRUE(isShown("QuickInfoPanel"));
}

// The stage has two ways to end, a visit to the boost or its time limit. After a visit, the old
// limit must not end the stage that follows.
TEST_F(Tutorial, ABoostStageEndedByAVisitLeavesTheGoalsStageToThePlayer) {
    SavedGame save = atStage(tutorial::VideoBoost, Progress::NewGame);
    save.game.savedCashMoney = 10'000;
    save.start();
    player.listenToGuide();
    tap("BoostButton/Button");
    back();
    wait(1);
    ASSERT_EQ(stage(), tutorial::StoryGoals);
    player.listenToGuide();
    // Longer than the thirty seconds of the stage before, so a timer still running from it would
    // show.
    wait(40);
    EXPECT_EQ(stage(), tutorial::StoryGoals) << "the boost stage's thirty seconds are over, but not the goals' lesson";
    EXPECT_TRUE(isShown("QuickInfoPanel/QuestPanel/TutArrow"));
    EXPECT_FALSE(isShown("TutorialPanel11")) << "one pointer at a time";
}

TEST_F(Tutorial, TheHandsOfTheGoalsWaitUntilZezoHasSpoken) {
    atStage(tutorial::StoryGoals - 1, Progress::NewGame).start();
    player.listenToGuide();
    // Lets the boost stage run out by itself, which brings in the goals with the guide still
    // speaking.
    wait(31);
    ASSERT_EQ(stage(), tutorial::StoryGoals);
    ASSERT_TRUE(zezoSpeaks());
    EXPECT_FALSE(isSeen("QuickInfoPanel/QuestPanel/TutArrow")) << "one pointer at a time";
    player.listenToGuide();
    wait(.5);
    EXPECT_TRUE(isSeen("QuickInfoPanel/QuestPanel/TutArrow"));

    // The goal that asks for more Rodive brings his word on beds, and a hand at the counter of them.
    SavedGame beds = atStage(tutorial::Finished);
    beds.buildScene("A1", 4, 30, true);
    beds.quests.storyQuestCounterChocolate = 8;
    beds.start();
    ASSERT_TRUE(zezoSpeaks());
    EXPECT_FALSE(isSeen("InhabitantsTutArrow"));
    player.listenToGuide();
    wait(.5);
    EXPECT_TRUE(isSeen("InhabitantsTutArrow"));
    // It points at them from the room below the diamonds, clear of the settings and of the counters above.
    const Rect hand = object("InhabitantsTutArrow").screenRect();
    // The hand may overlap its own counter but none of these three, so an empty intersection is
    // asked for here and a non-empty one below.
    for (const char* neighbour : {"SettingsButton", "DiamondsTextField", "CashTextField"})
        EXPECT_TRUE(hand.intersection(object(neighbour).screenRect()).empty()) << neighbour;
    EXPECT_FALSE(hand.intersection(object("InhabitantsTextField").screenRect()).empty());
    // A panel opened over the scene would dim it; it waits for the panel to close.
    tap("SettingsButton");
    EXPECT_FALSE(isSeen("InhabitantsTutArrow"));
    back();
    EXPECT_TRUE(isSeen("InhabitantsTutArrow"));
}

TEST_F(Tutorial, TheFreeCashReminderWaitsWhileTheBarriersPanelIsOpen) {
    SavedGame save(*this, Progress::MidGame);
    save.buildScene("A1", 5, 60, true);
    save.start();
    // The reminder has to be in sight first, or its absence behind the panel would mean nothing.
    ASSERT_TRUE(isSeen("CashTutArrow"));
    revealAndTap("Blockade1");
    ASSERT_TRUE(isShown("BlockadePanel"));
    EXPECT_FALSE(isSeen("CashTutArrow")) << "it would stand dimmed behind the panel";
    back();
    EXPECT_TRUE(isSeen("CashTutArrow"));
}

TEST_F(Tutorial, TheShopOpensLateAndIsPointedAtUntilTheGiftIsTaken) {
    atStage(13).start();
    // The shop is still closed after 28 seconds and open after 30. Until then neither the guide
    // nor the button may appear.
    wait(28);
    EXPECT_FALSE(zezoSpeaks() || isShown("BottomNavBar/Shop"));
    wait(2);
    ASSERT_TRUE(player.listenToGuide());
    tap("BottomNavBar/Shop");
    back();
    wait(.1);
    // Looking into the shop is not enough: the gift was not taken, so the stage stays and its
    // panel keeps pointing.
    EXPECT_EQ(stage(), 13);
    EXPECT_TRUE(isShown("TutorialPanel13"));
}

// The save already counts the city as visited, so stage 16 is over at the start and the map opens
// on top of the production scene.
TEST_F(Tutorial, AnEarlierVisitToTheCityEndsTheWaitForIt) {
    atStage(16).start();
    EXPECT_EQ(stage(), 17);
    EXPECT_THAT(scenes(), ElementsAre("Scene_A1", "MapScene"));
}

// Stage 18 ends with a second production scene and stage 19 with a prestige. Before that, each
// keeps silent until there is enough cash for its step.
TEST_F(Tutorial, TheLastStagesWaitForCashAndAnyPrestigeEndsThem) {
    atStage(18).start();
    EXPECT_FALSE(zezoSpeaks());
    setCash(7.68e19);
    // The cash is looked at once per frame, so one has to pass before the guide can react.
    frame();
    ASSERT_TRUE(player.listenToGuide());
    EXPECT_EQ(player.pointedAt()->name(), "MapButton");

    // Called for its effect, not its result: it gives the player B1 without a trip to the map.
    // Stage 18 must end although its hand was never followed.
    scripts<GameManager>()->getSceneInfo("B1", true);
    wait(.1);
    EXPECT_EQ(stage(), 19);
    EXPECT_FALSE(zezoSpeaks() || player.pointedAt());
    setCash(2.33e22);
    frame();
    ASSERT_TRUE(player.listenToGuide());
    EXPECT_EQ(player.pointedAt()->name(), "PrestigeButton");
    setCash(1e24);
    player.followHand();
    waitForScene("PrestigeScene");
    tap("PrestigeButton");
    waitUntil([] { return stage() == 20; }, 10, "the end of the tutorial");

    SavedGame twice = atStage(19);
    // A count above one must end the stage as well, not only the first prestige.
    twice.sceneInfo("A1").PrestigeCounter = 2;
    twice.start();
    EXPECT_EQ(stage(), 20);
    EXPECT_TRUE(isShown("BottomNavBar/PrestigeButton"));
}

TEST_F(Tutorial, ZezoMentionsTheDailyQuestsOnce) {
    SavedGame save = atStage(20);
    // Replaces all preferences of the save, so no earlier mention of the quests can be noted
    // there.
    save.preferences = Json::object().set("PrivacyAgreement", 1).set("UpdatedToNewQuestCounter", "true");
    save.start();
    // The guide speaks between 3.5 and 4.5 seconds after the start. The 6 seconds after the
    // restart cover that span, so silence there means he does not repeat himself.
    wait(3.5);
    EXPECT_FALSE(zezoSpeaks());
    wait(1);
    EXPECT_THAT(text("ExplanationText"), HasSubstr("Quests"));
    restart(*this);
    wait(6);
    EXPECT_FALSE(zezoSpeaks());
}

TEST_F(Tutorial, OtherScenesPointToTheFirstPrestigeOncePerVisit) {
    SavedGame save = atStage(19, Progress::MidGame, "B1");
    save.game.tutAfterFirstProd = 0;
    save.start();
    ASSERT_TRUE(player.listenToGuide());
    wait(1);
    EXPECT_FALSE(zezoSpeaks());
    // The hand stays after the guide has finished and goes only when A1 has its first prestige.
    EXPECT_EQ(player.pointedAt()->name(), "MapButton");

    scripts<GameManager>()->getSceneInfo("A1", false)->PrestigeCounter = 1;
    wait(.1);
    EXPECT_EQ(TutorialController::getStageAfterFirstProdScene(), 1);
    EXPECT_FALSE(player.pointedAt());
}

using ProductionHints = Tutorial;

// Makes each of the three links the slowest in turn, then checks that the mark shows at once and
// that only the workers of that link tire, after 27 to 30 seconds.
TEST_F(ProductionHints, ALaggingLinkGetsAMarkAndExhaustedWorkers) {
    const auto exhaustedCrews = [] {
        const IdleManager& hub = *scripts<IdleManager>();
        std::string crews;
        for (const auto& [name, crew] : {std::pair{"houses", &hub.getAllActiveWorkingRodive()},
                                         {"train", &hub.getAllActiveConductors()},
                                         {"harbour", &hub.getAllActiveTransportRodive()}})
            if (crew->front()->child("Emotion")->isActive()) crews += name;
        return crews;
    };
    for (const std::string lagging : {"houses", "train", "harbour"}) {
        SavedGame save(*this, Progress::MidGame);
        // One house at the lowest level makes the houses lag. In the other two rounds they stay as
        // the save has them, and the train or harbour drops to level 0 against 100.
        if (lagging == "houses") save.buildScene("A1", 1, 0, true);
        save.scenes["A1"].SavedCarIdleProps.idleLevel = lagging == "train" ? 0 : 100;
        save.scenes["A1"].SavedBaseIdleProps.idleLevel = lagging == "harbour" ? 0 : 100;
        save.start();
        EXPECT_TRUE(isShown("ImbalanceMark"));
        wait(27);
        EXPECT_EQ(exhaustedCrews(), "");
        wait(3);
        EXPECT_EQ(exhaustedCrews(), lagging);
    }

    startAt(*this, Progress::TutorialDone); // Without managers all three earn the same: nothing.
    EXPECT_FALSE(isShown("ImbalanceMark"));
}

TEST_F(ProductionHints, TheArrowLeadsToAnAffordableHouseOnce) {
    startAt(*this, Progress::MidGame);
    tap("NextFloorArrow");
    wait(4);
    // Asks for more than being shown: the arrow must have brought the button to where it can be
    // tapped.
    EXPECT_TRUE(canTap("Floor8/FloorLockedSymbol/UnlockWithCashButton"));
    EXPECT_FALSE(isShown("NextFloorArrow"));
    EXPECT_TRUE(isShown("PrestigeExclamationMark"));

    // With everything built and four prestiges done, neither the arrow nor the mark has anything
    // left to point to.
    SavedGame complete(*this, Progress::LateGame);
    complete.sceneInfo("A1").PrestigeCounter = 4;
    complete.start();
    EXPECT_FALSE(isShown("NextFloorArrow") || isShown("PrestigeExclamationMark"));
}

TEST_F(ProductionHints, TheDailyRewardFollowsCalendarDays) {
    startAt(*this, Progress::TutorialDone);
    const Ticks midnight = startOfDay(Time::clock());
    // A reward taken at the first tick of today is not due again, one taken a single tick earlier
    // is. It is the change of date that counts, not 24 hours gone by.
    for (const auto& [collected, isDue] : {std::pair{midnight, false}, {midnight - 1, true}}) {
        GameManager::setDailyRewardDate(collected);
        frame();
        EXPECT_EQ(isShown("DailyRewardButton"), isDue);
    }
}

} // namespace
} // namespace quorrin
