#include "core/bars/fake_navbar_controller.hpp"
#include "core/scripts.hpp"
#include "core/state/game_manager.hpp"
#include "core/state/scene_info.hpp"
#include "core/tutorial/tutorial_controller.hpp"
#include "core/view/find_objects_with_to_large_distance.hpp"
#include "customisation/chests/chest_manager.hpp"
#include "platform/scene/layout.hpp"
#include "platform/storage/preferences.hpp"
#include "platform/text/localisation.hpp"
#include "platform/widgets/button.hpp"
#include "platform/widgets/label.hpp"
#include "production_management/tutorial/tutorial_stages.hpp"
#include "quests/story/story_state.hpp"
#include "support/game_test.hpp"
#include "support/saves/new_player.hpp"
#include "support/saves/progress.hpp"

namespace quorrin {
namespace {

class Hud : public GameTest {
protected:
    using Ways = std::vector<std::pair<std::string, std::string>>;

    /// Each button opens its panel. The panels are blank here: what they do is tested with their features.
    void expectWays(const Ways& ways) {
        for (const auto& [button, panel] : ways) {
            // Assignment replaces an entry that is already there, so a panel listed for several
            // buttons, such as ShopScene, can be blanked again.
            Scenes::catalogue()[panel] = [] { return group("Blank"); };
            tap(button);
            wait(.2);
            // A failed assertion leaves only this helper: the remaining pairs are skipped and the
            // panel stays loaded, but the calling test goes on.
            ASSERT_EQ(scenes().back(), panel) << button;
            // Without this the next pair could pass on a leftover: CashTextField and
            // DiamondsTextField both lead to ShopScene, one straight after the other.
            Scenes::unload(panel);
            wait(.2);
        }
    }

    // Gives the names of the active direct children in their order, each followed by a space, so
    // two of them read "ShopFake PowerUpFake " and none gives "". Expected strings need that last
    // space and the same order.
    std::string shownFakes() const {
        std::string names;
        for (const Object* fake : object("BarBottomFake").children())
            if (fake->isActive()) names += fake->name() + " ";
        return names;
    }
};

TEST_F(Hud, AProductionSceneLeadsToItsPanels) {
    startAt(*this, Progress::LateGame);
    expectWays({{"BankText", "NumberExplanation"},
                {"CashTextField", "ShopScene"},
                {"DiamondsTextField", "ShopScene"},
                {"InhabitantsTextField", "VovuvExplanation"},
                {"ChestButton", "ChestInventoryScene"},
                {"SeasonalButton", "ChristmasQuest"},
                {"BottomNavBar/Shop", "ShopScene"},
                {"PowerUp", "BoosterScene"},
                {"TailoringButton", "TailoringScene"},
                {"CandyShopButton", "CustomizeCandy"},
                {"MapButton", "MapScene"}});
    // Prestige is not blanked here, so its load is waited for, and it is closed again before the
    // bar is used further.
    tap("BottomNavBar/PrestigeButton");
    waitForScene("PrestigeScene");
    back();
    // The button follows this preference while the scene runs, so one frame is enough to hide it.
    Preferences::setInt("ChristmasQuestFulfilled", 1);
    frame();
    EXPECT_FALSE(isShown("SeasonalButton"));

    tap("CityButton");
    waitForScene("Choclate_City");
    expectWays({{"BankText", "NumberExplanation"},
                {"BankTextField", "ShopScene"},
                {"ChestButton", "ChestInventoryScene"},
                {"SettingsButton", "SettingsScene"}});
}

TEST_F(Hud, TheQuestButtonOpensTheQuestsOnlyOnce) {
    for (const char* place : {"A1", "Choclate_City"}) {
        startAt(*this, Progress::MidGame, place);
        // try_emplace leaves a scene that the catalogue already has as it is and adds a blank one
        // only where there is none.
        Scenes::catalogue().try_emplace("QuestScene", [] { return group("Blank"); });
        for (int i = 0; i < 2; ++i) {
            wait(1);
            // Calling the handler directly lets the second press arrive even though the quest
            // panel is already open.
            object("QuestButton").get<Button>()->onClick();
        }
        wait(1);
        // The whole list is counted because a second copy on top would still leave QuestScene as
        // the last scene.
        EXPECT_EQ(std::ranges::count(scenes(), "QuestScene"), 1) << place;
    }
}

TEST_F(Hud, TheQuestPanelsCurrencyBarFollowsTheBalances) {
    SavedGame save(*this, Progress::TutorialDone);
    save.game.savedCashMoney = 250;
    save.game.savedSuperCashMoney = 20;
    save.game.savedCandies = 50'000;
    save.start();
    tap("BottomNavBar/QuestButton");
    // The cash grows after the panel has opened, so a bar filled in just once would fail: 250 +
    // 1250 = 1500, shown as 1.5K.
    scripts<GameManager>()->addCashMoney(1250);
    wait(.7);
    EXPECT_EQ(text("CurrencyBar/Cash"), "1.5K");
    EXPECT_EQ(text("CurrencyBar/Diamonds"), "20");
    EXPECT_EQ(text("CurrencyBar/SuperCandies"), "50K");
}

TEST_F(Hud, TheChestIsMarkedWhileOneWaits) {
    startAt(*this, Progress::NewGame);
    EXPECT_FALSE(isShown("ChestButton/Image"));
    scripts<ChestManager>()->addEpicChest();
    frame();
    EXPECT_TRUE(isShown("ChestButton/Image"));
    scripts<ChestManager>()->removeEpicChest();
    frame();
    EXPECT_FALSE(isShown("ChestButton/Image"));
}

TEST_F(Hud, StandInsGoAsTheTutorialAdvances) {
    startAt(*this, Progress::NewGame);
    // Sets the stage, lets the controller switch off what that stage no longer needs, and reads
    // the result at once, without a frame. What an earlier call switched off stays part of the
    // state that the next one starts from.
    const auto fakesAt = [&](int stage) {
        TutorialController::setTutorialStageForProdScene(stage);
        FakeNavbarController::disableFakeNavbarComponents();
        return shownFakes();
    };
    EXPECT_THAT(fakesAt(11), HasSubstr("IdleOverviewButtonFake"));
    EXPECT_EQ(fakesAt(13), "ShopFake PowerUpFake TailoringButtonFake CandyShopButtonFake QuestButtonFake "
                           "PrestigeButtonFake MapButtonFake ");
    StoryState::get().chocolate.counter = 6;
    EXPECT_EQ(fakesAt(14), "CandyShopButtonFake QuestButtonFake PrestigeButtonFake MapButtonFake ");
    TutorialController::setTutorialStageCity(1);
    EXPECT_EQ(fakesAt(19), "CandyShopButtonFake PrestigeButtonFake ");
    FakeNavbarController::setPrestigeCounter();
    EXPECT_EQ(fakesAt(19), "CandyShopButtonFake ");
}

// Each padlock of the bar says what opens its button, and doing just that opens it. `act` is what its English
// notice names; what a notice says of other buttons is held to their labels in every language with the hints.
TEST_F(Hud, EachPadlockOpensAsItsNoticeSays) {
    using Act = std::function<void(Hud&)>;
    // One row of the table: `fake` holds the place of `button`, the notice must equal the text
    // under `noticeKey` and contain `noticeSays`, `before` edits the save ahead of the start, and
    // `act` plays on in the running game.
    struct Padlock {
        const char* fake;
        const char* button;
        const char* noticeKey;
        const char* noticeSays;
        std::function<void(SavedGame&)> before;
        Act act;
    };
    // The stage is captured by value because the returned function runs long after this call has
    // ended. Below Finished the city's tutorial is put back to 0 too, undoing the 1 that the loop
    // sets.
    const auto atStage = [](int stage) {
        return [stage](SavedGame& save) {
            save.game.productionTutorialStage = stage;
            if (stage < tutorial::Finished) save.game.cityTutorialStage = 0;
        };
    };
    // 50 workers in 50 places leave no bed free, and the cash is ample for another house. With
    // seven houses, counted from Floor0, the next to unlock is Floor7.
    const auto fullBeds = [](SavedGame& save) {
        save.game.productionTutorialStage = tutorial::WayToCity;
        save.game.cityTutorialStage = 0;
        save.game.savedCashMoney = 1e25;
        save.buildScene("A1", 7, 30, true);
        save.ledgers[Location::Location1].totalHouseCapacity = 50;
        save.ledgers[Location::Location1].ProductionSceneDatas.front().totalAmountOfWorkers = 50;
    };
    // Two houses make Floor2 the third. The story count of 1 stays under the 3 that the goal's row
    // sets, so each of the two rows opens the overview by its own way.
    const auto twoHouses = [](SavedGame& save) {
        save.game.productionTutorialStage = tutorial::SecondHouse;
        save.buildScene("A1", 2, 9, false);
        save.quests.storyQuestCounterChocolate = 1;
    };
    // A count of 4 is one short of the 5 that opens tailoring. The city's stage is left as the
    // loop set it, so the story is what holds the button back, whatever the tutorial stage.
    const auto storyGoalsBehind = [](int stage) {
        return [stage](SavedGame& save) {
            save.quests.storyStageChocolate = 0;
            save.quests.storyQuestCounterChocolate = 4;
            save.game.productionTutorialStage = stage;
        };
    };
    const Act reachTailor = [](Hud& game) {
        StoryState::get().chocolate.counter = 5;
        game.frame();
    };
    const Padlock padlocks[] = {
        {"ShopFake", "BottomNavBar/Shop", "ShopInfoText", "tap + beside your cash", atStage(tutorial::Overview),
         [](Hud& game) {
             // The notice's advice is tried first: the field beside the cash must open the shop
             // while the bar's own button is still locked.
             game.tap("CashTextField");
             EXPECT_EQ(game.scenes().back(), "ShopScene");
             game.back();
             game.tap("IdleOverviewButton");
             game.back();
             game.wait(31);
             NewPlayer(game).listenToGuide();
         }},
        {"PowerUpFake", "BottomNavBar/PowerUp", "PowerUpInfoText", "after the shop's free gift",
         atStage(tutorial::Shop),
         [](Hud& game) {
             game.tap("CashTextField");
             game.revealAndTap("FreeGift/CollectButton");
             // Closes whatever the gift has put on top, however many scenes that is, down to the
             // one underneath.
             while (game.scenes().size() > 1)
                 game.back();
             game.wait(1);
         }},
        {"IdleOverviewButtonFake", "IdleOverviewButton", "IdleOverviewIncomeInfoText", "with your third candy house",
         twoHouses,
         [](Hud& game) {
             game.revealAndTap("Floor2/FloorLockedSymbol/UnlockWithCashButton");
             game.wait(4);
         }},
        {"IdleOverviewButtonFake", "IdleOverviewButton", "IdleOverviewIncomeInfoText", "or when a goal asks", twoHouses,
         [](Hud& game) {
             StoryState::get().chocolate.counter = 3;
             game.wait(3);
         }},
        {"MapButtonFake", "BottomNavBar/MapButton", "MapInfoText", "every bed is taken and you build", fullBeds,
         [](Hud& game) {
             // Building with all beds taken sets off the lesson. The guide is heard out before
             // pointedAt() is asked, and a failed assertion there ends this lambda, not the test.
             game.revealAndTap("Floor7/FloorLockedSymbol/UnlockWithCashButton");
             NewPlayer player(game);
             player.listenToGuide();
             // The tap on the newly opened button is the lesson's.
             ASSERT_EQ(player.pointedAt()->name(), "MapButton");
             player.followHand();
             game.waitForScene("MapScene");
         }},
        {"PrestigeButtonFake", "BottomNavBar/PrestigeButton", "PrestigeInfoText",
         "a second place is unlocked on the map", atStage(tutorial::SecondScene),
         [](Hud& game) {
             scripts<GameManager>()->getSceneInfo("B1", true);
             game.wait(.5);
         }},
        {"QuestButtonFake", "BottomNavBar/QuestButton", "QuestInfoText", "once you build a new house in the city",
         [](SavedGame& save) { save.game.cityTutorialStage = 0; },
         [](Hud& game) {
             // The house that Zezo asks for in the city is built; the player comes back to Camp Choc.
             SavedGame built(game, Progress::TutorialDone);
             // These are the loop's own starting values again; what differs from the game just
             // played is the city's stage, 1 instead of 0.
             built.quests.storyQuestCounterChocolate = 6;
             built.game.cityTutorialStage = 1;
             built.start();
         }},
        {"TailoringButtonFake", "TailoringButton", "TailoringInfoText", "Follow the story goals",
         storyGoalsBehind(tutorial::ZezoOffers), reachTailor},
        // The lessons may be over before the story has come so far: the padlock holds the place until then.
        {"TailoringButtonFake", "TailoringButton", "TailoringInfoText", "Follow the story goals",
         storyGoalsBehind(tutorial::DailyReward), reachTailor},
        {"TailoringButtonFake", "TailoringButton", "TailoringInfoText", "Follow the story goals",
         storyGoalsBehind(tutorial::Finished), reachTailor},
        {"CandyShopButtonFake", "CandyShopButton", "CandyShopInfoText", "Finish the first stage of the story",
         [](SavedGame& save) { save.quests.storyStageChocolate = 0; },
         [](Hud& game) {
             StoryState::get().chocolate.stage = 1;
             game.frame();
         }},
    };
    for (const Padlock& padlock : padlocks) {
        SCOPED_TRACE(padlock.noticeSays);
        SavedGame save(*this, Progress::TutorialDone);
        // Common ground for all rows, set before `before` runs so that a row can turn back just
        // what its padlock depends on.
        save.quests.storyQuestCounterChocolate = 6;
        save.game.cityTutorialStage = 1;
        padlock.before(save);
        save.start();
        NewPlayer(*this).listenToGuide();
        // An assertion, since a padlock that cannot be tapped makes the rest of the row pointless;
        // it also ends the rows after it.
        ASSERT_TRUE(canTap(padlock.fake));
        EXPECT_FALSE(canTap(padlock.button));
        tap(padlock.fake);
        EXPECT_EQ(text("FakeInfoText"), *Localisation::find(padlock.noticeKey));
        EXPECT_THAT(text("FakeInfoText"), HasSubstr(padlock.noticeSays));
        // A notice stays for about two seconds, so it is gone before the act begins.
        wait(2.5);

        padlock.act(*this);
        // Zezo may have something to say of the button that has opened.
        NewPlayer(*this).listenToGuide();
        // The button need only be shown, not tappable, because the map's row ends with MapScene
        // open over the bar.
        EXPECT_TRUE(isShown(padlock.button));
        EXPECT_FALSE(canTap(padlock.fake));
    }
}

// From the lesson on the boost, the income figure at the top left opens the overview, long before its own button
// does: the overview's padlock sends the player there, and only once the figure opens it. The lesson that shows the
// figure is over in a moment, so the stage is set back to it by hand and the taps are given at once.
TEST_F(Hud, TheOverviewsPadlockNamesTheIncomeFigureWhileThatOpensTheOverview) {
    for (const int stage : {tutorial::IdleCash, tutorial::VideoBoost, tutorial::StoryGoals, tutorial::SecondHouse}) {
        SCOPED_TRACE(stage);
        const bool figureOpens = stage >= tutorial::VideoBoost;
        SavedGame save(*this, Progress::TutorialDone);
        // The save never starts before VideoBoost; for IdleCash the stage is put back after the
        // start. int{} gives both arguments the one type that std::max needs.
        save.game.productionTutorialStage = std::max(stage, int{tutorial::VideoBoost});
        save.game.cityTutorialStage = 0;
        save.buildScene("A1", 2, 9, false);
        save.quests.storyQuestCounterChocolate = 1;
        save.start();
        wait(1);
        // Lessons can follow one another, so it goes on until a second passes and the guide has
        // nothing more to say.
        while (NewPlayer(*this).listenToGuide())
            wait(1);
        // Set after the guide has finished, because listening can move the stage on. No wait
        // stands between this and the two presses, which would give the tutorial time to advance
        // again.
        TutorialController::setTutorialStageForProdScene(stage);
        ASSERT_TRUE(canTap("IdleOverviewButtonFake"));
        object("IdleOverviewButtonFake").get<Button>()->onClick();
        const std::string* notice =
            Localisation::find(figureOpens ? "IdleOverviewIncomeInfoText" : "IdleOverviewInfoText");
        ASSERT_TRUE(notice);
        EXPECT_EQ(text("FakeInfoText"), *notice);
        EXPECT_THAT(*notice, HasSubstr(figureOpens ? "Tap your income at the top left" : "It opens with your third"));

        object("IdleCashTextField").getInChildren<Button>()->onClick();
        // Before the boost lesson the figure explains itself in the same bubble, replacing the
        // overview's notice.
        if (!figureOpens) {
            EXPECT_EQ(text("FakeInfoText"), *Localisation::find("IdleCashInfoText"));
        }
        wait(1);
        // Comparing the two truth values checks both ways: the overview must open from VideoBoost
        // on and must stay closed before it.
        EXPECT_EQ(scenes().back() == "IdleOverviewScene", figureOpens) << scenes().back();
    }
}

TEST_F(Hud, AnEarlierPrestigeCountsFromTheStart) {
    SavedGame saved(*this, Progress::MidGame);
    saved.sceneInfo("A1").PrestigeCounter = 1;
    saved.start();
    EXPECT_EQ(shownFakes(), "");
}

TEST_F(Hud, AStandInExplainsItselfUntilItsButtonIsRevealed) {
    startAt(*this, Progress::NewGame);
    object("BottomNavBarFake").get<FakeNavbarController>()->enableFakeNavBar();
    EXPECT_FALSE(isShown("CityButton"));
    object("TailoringButtonFake").get<Button>()->onClick();
    EXPECT_EQ(text("FakeInfoText"), *Localisation::find("TailoringInfoText"));
    // The two waits bracket the notice's time: still there after 1.9 s, gone after 2.1 s.
    wait(1.9);
    EXPECT_TRUE(isShown("FakeInfoPanel"));
    wait(.2);
    EXPECT_FALSE(isShown("FakeInfoPanel"));

    // Checks both sides of the threshold: 4 keeps the button hidden, 5 reveals it.
    StoryState::get().chocolate.counter = 4;
    frame();
    EXPECT_FALSE(isShown("TailoringButton"));
    StoryState::get().chocolate.counter = 5;
    frame();
    EXPECT_TRUE(isShown("TailoringButton"));
    EXPECT_FALSE(canTap("TailoringButtonFake"));

    // The story's first stage, finished in the scene, opens the candy there and then.
    object("CandyShopButtonFake").get<Button>()->onClick();
    EXPECT_EQ(text("FakeInfoText"), *Localisation::find("CandyShopInfoText"));
    // The count is already 5 here, which shows that the candy waits for the story's stage and not
    // for its count.
    EXPECT_FALSE(isShown("CandyShopButton"));
    StoryState::get().chocolate.stage = 1;
    frame();
    EXPECT_TRUE(isShown("CandyShopButton"));
    EXPECT_FALSE(canTap("CandyShopButtonFake"));
}

// A thing that strays far off or grows huge is a fault of layout or motion, though nothing may show it.
TEST_F(Hud, FullScenesKeepEverythingNearAndOfASensibleSize) {
    for (const char* id :
         {"A1", "B1", "D1", "E1", "F1", "A2", "B2", "D2", "E2", "F2", "Choclate_City", "Icecream_City"}) {
        SCOPED_TRACE(id);
        startAt(*this, Progress::LateGame, id);
        // Added to the scene's root after the start, when there is something to measure. It
        // reports through the log, so it gets a second to run before the lines are read.
        Scenes::loaded().front()->root().add<FindObjectsWithToLargeDistance>();
        wait(1);
        EXPECT_THAT(logLines(), testing::Contains(HasSubstr("No Far objects")));
    }
}

} // namespace
} // namespace quorrin
