/*
 * Plays the city tutorial in which Zezo leads the player from building to building, with a
 * numbered stage that moves on as the player acts. The tests begin from a save with a chosen stage
 * and the buildings that go with it, tap through his speeches with listenAt, do what he asks and
 * read the stage from TutorialController. CityLessonsView adds measurements on screen: it compares
 * the rectangles of buildings, signs and price buttons with the window of the city view. Other
 * tests leave the intended path, by closing a panel early, waiting too long or being ahead
 * already.
 */
#include "core/scripts.hpp"
#include "core/state/game_manager.hpp"
#include "core/tutorial/tutorial_controller.hpp"
#include "platform/scene/display_list.hpp"
#include "platform/storage/preferences.hpp"
#include "platform/widgets/image.hpp"
#include "platform/widgets/scroll_view.hpp"
#include "support/game_test.hpp"
#include "support/saves/progress.hpp"

namespace quorrin {
namespace {

constexpr Location chocolate = Location::Location1;

class CityLessons : public GameTest {
protected:
    /// A village with one house, and so many food stations and entertainment buildings.
    SavedGame villageAt(int stage, int supplyBuildings = 0) {
        SavedGame save(*this, Progress::TutorialDone, "Choclate_City");
        save.buildCity(chocolate, 1, supplyBuildings, 1);
        save.game.cityTutorialStage = stage;
        return save;
    }
    // Starts from the village and asks buildCity for five houses instead of one, then adds two
    // production scenes and candies to spend. Stages 16 and 17 are tested with it, since their
    // speech or steps need more than the village has.
    SavedGame townAt(int stage) {
        SavedGame save = villageAt(stage, 1);
        save.buildCity(chocolate, 5, 1, 1);
        save.buildScene("A1", 30, 9, false);
        save.buildScene("B1", 3, 9, false);
        save.game.savedCandies = 3e6;
        return save;
    }

    // The stage is checked before a button is tapped, because ending the speech may move it on.
    // Pages are turned while NextTextButton is shown, so a speech of one page goes straight to
    // NextStepButton.
    void listenAt(int expectedStage) {
        waitUntil([&] { return isShown("ZezoTutorialPanel"); }, 5, "Zezo");
        EXPECT_EQ(stage(), expectedStage);
        while (isShown("NextTextButton"))
            tap("NextTextButton");
        tap("NextStepButton");
        wait(.5);
    }

    // Buys a building and pays for its first fill, counting stages from firstStage. For the Bakery
    // with 5: the offer is spoken of at 5, the purchase leads to the speech at 7, and opening the
    // building gives 8. The Cinema runs through 10, 12 and 13 in the same way.
    void buildAndFill(const std::string& building, int firstStage) {
        listenAt(firstStage);
        // The view glides on to the building.
        wait(2);
        tap(building + "/LockedPanel/UnlockWithCashButton");
        listenAt(firstStage + 2);
        wait(2);
        tap(building);
        wait(.2);
        EXPECT_EQ(stage(), firstStage + 3);
        // The way out of the panel is hidden at this point; it is tapped only after the fill, at
        // the end.
        EXPECT_FALSE(isShown("TopNav/ExitButton"));
        EXPECT_TRUE(isShown("Click4Hours"));
        tap("4Hours");
        EXPECT_TRUE(isShown("FillSupply/Hand"));

        // A fill that cannot be paid gets no hand.
        const IdleNumber candies = scripts<GameManager>()->getAmountOfSuperCandies();
        // The balance is kept above and put back below, since the fill at the end has to be paid
        // from it.
        scripts<GameManager>()->setSuperCandies(Location::Location1, 0);
        tap("12Hours");
        EXPECT_TRUE(looksGrey("FillButton"));
        EXPECT_FALSE(isShown("FillSupply/Hand"));
        scripts<GameManager>()->setSuperCandies(Location::Location1, candies);
        // The time is chosen again once the candies are back, so the hand is looked for after a
        // choice that can be paid.
        tap("4Hours");
        EXPECT_TRUE(isShown("FillSupply/Hand"));
        tap("FillButton");
        tap("TopNav/ExitButton");
    }

    static int stage() { return TutorialController::getTutorialStageForCity(); }

    /// The hands that can be seen on screen now.
    static int handsInSight() {
        // Goes through what is drawn and not through the object tree. Objects without an image
        // count as 0, and so does a hand whose alpha is .05 or less, so one that has all but faded
        // out is not counted.
        int hands = 0;
        DisplayList().forEach([&](const Object& drawn, const Stamp& stamp) {
            const auto image = drawn.get<Image>();
            hands += image && image->sprite() == "icons/hand" && stamp.tint.a > .05f;
        });
        return hands;
    }
};

TEST_F(CityLessons, FromTheSecondHouseToTheMap) {
    SavedGame save = villageAt(-1);
    save.game.savedCashMoney = 100'000;
    save.game.savedCandies = 50'000;
    save.start();
    // The save holds 100'000, so another 144'000 has been added by the time play begins.
    EXPECT_EQ(scripts<GameManager>()->getCashMoney(), 244'000);
    for (const char* later : {"SuperCandyMachine", "Townhall", "Bakery", "BoostButton", "BottomLeft/Happiness"})
        EXPECT_FALSE(isShown(later)) << later;

    listenAt(-1);
    tap("House (1)/LockedPanel/UnlockWithCashButton");
    // Buying the house is what takes the stage from -1 to 0.
    listenAt(0);
    tap("SuperCandyMachine");
    tap("UnlockButton");
    tap("ExitButton");
    // The save held 50'000 candies, so unlocking the machine brings the balance up to about two
    // million, which pays for the two buildings that follow.
    EXPECT_NEAR(scripts<GameManager>()->getAmountOfSuperCandies(), 2e6, 1000);
    buildAndFill("Bakery", 5);
    buildAndFill("Cinema", 10);

    // No tap is needed here: the happiness lesson follows the Cinema's fill by itself and leads on
    // to the speech at stage 15.
    wait(4.1);
    EXPECT_EQ(text("HappinessTutorial/HappinessFactor"), "x 1.25");
    listenAt(15);
    EXPECT_TRUE(isShown("CityHint10"));
    tap("BottomRight/MapButton");
    EXPECT_EQ(stage(), 16);
    EXPECT_EQ(scenes().back(), "MapScene");
    back();
    // Stage 16 does have a speech, which townAt(16) gets to hear, but a village with a single
    // house is not given it yet. The wait is as long as listenAt would allow Zezo to appear.
    wait(5);
    for (const char* waiting : {"ZezoTutorialPanel", "Townhall", "CityHint10", "BottomRight/ShopButton"})
        EXPECT_FALSE(isShown(waiting)) << waiting;
}

// The first house stands too close below the goal for Zezo to stand over his words there.
TEST_F(CityLessons, ZezoWelcomesClearOfTheGoalAndOfTheHouseHeSpeaksOf) {
    villageAt(-1).start();
    waitUntil([&] { return isShown("ZezoTutorialPanel"); }, 5, "Zezo");
    // Gives the panel time to settle, as the rectangles are read just once.
    wait(1);
    const Rect zezo = object("ZezoTutorialPanel/Panel/Rora").screenRect();
    const Rect words = object("ZezoTutorialPanel/TextPanel").screenRect();
    for (const char* uncovered : {"QuickInfoPanel", "House (1)/LockedPanel/UnlockWithCashButton",
                                  "House (1)/LockedPanel/UnlockWithSuperCashButton"}) {
        const Rect place = object(uncovered).screenRect();
        EXPECT_TRUE(zezo.intersection(place).empty()) << uncovered;
        EXPECT_TRUE(words.intersection(place).empty()) << uncovered;
    }
}

/// Each stage's glide brings what it speaks of wholly into the view, with its name as wide as the language writes it
/// and the buttons that buy it, by the time Zezo has had his say. `arrange` moves things about before the glide.
class CityLessonsView : public CityLessons {
protected:
    // Starts a new game at the stage, lets the glide happen and then checks the building and those
    // of its signs and buttons that are shown. `name` is the language of the run and also labels a
    // failure.
    void expectInView(int stage, const std::string& building, const std::string& name,
                      const std::function<void()>& arrange = {}) {
        // The comparison gives 0 or 1 food stations: up to stage 7 the village has none, and from
        // stage 10 on it has one, as the Bakery has been bought by then.
        SavedGame save = stage == 16 ? townAt(stage) : villageAt(stage, stage > 7);
        if (stage == 19) {
            save.game.savedCashMoney = 1e30;
            save.preferences = Json::object().set("PrivacyAgreement", 1);
        }
        // Has to come after the block for stage 19, which replaces the whole preferences object
        // and would drop the language.
        save.preferences.set("Language", name);
        save.start();
        if (arrange) arrange();
        // The machine is shown only after Zezo's words on it, and he praises it again while the view is still there.
        if (stage == 1 || stage == 6 || stage == 7)
            wait(4);
        else if (stage == 5) {
            // The speech is left standing here and not tapped through, because Zezo and his words
            // must still be on screen when they are compared with the machine's sign.
            waitUntil([&] { return isShown("ZezoTutorialPanel"); }, 5, "Zezo");
            wait(1);
            const Rect sign = object("SuperCandyMachine/NameText").childAt(0)->screenRect();
            for (const char* guide : {"ZezoTutorialPanel/Panel/Rora", "ZezoTutorialPanel/TextPanel"})
                EXPECT_TRUE(object(guide).screenRect().intersection(sign).empty()) << guide << " in " << name;
        } else
            listenAt(stage);
        const Rect view = object("CityView").screenRect();
        // Wholly inside, where touching an edge still counts: a part that ends exactly at the
        // view's end is in view.
        const auto isInView = [&](const Object& shown) {
            const Rect part = shown.screenRect();
            return part.origin.x >= view.origin.x && part.end().x <= view.end().x && part.origin.y >= view.origin.y &&
                   part.end().y <= view.end().y;
        };
        const std::string where = fmt::format("{} at stage {} in {}", building, stage, name);
        EXPECT_TRUE(isInView(object(building))) << where;
        for (const char* part :
             {"/NameText/Caption", "/OfferText/Caption", "/UnlockWithCashButton", "/UnlockWithSuperCashButton"}) {
            const auto shown = tryFind(building + part);
            // A building that lacks a part or hides it passes, as a bought one has no use for
            // price buttons. Only what the player can see is measured.
            if (!shown || !shown->isActiveInHierarchy()) continue;
            EXPECT_TRUE(isInView(*shown)) << part << " of " << where;
        }
    }
};

TEST_F(CityLessonsView, EachGlideShowsTheBuildingWithItsNameAndPrices) {
    const std::pair<int, const char*> glides[] = {
        {-1, "House (1)"}, {0, "SuperCandyMachine"}, {1, "SuperCandyMachine"}, {5, "SuperCandyMachine"}, {6, "Bakery"},
        {7, "Bakery"},     {10, "Cinema"},           {16, "Townhall"},         {19, "Observatory"}};
    // Nine glides in five languages make 45 games, each started from its own save, so no glide
    // depends on the one before.
    for (const char* language : {"English", "German", "Russian", "Chinese", "French"})
        for (const auto& [stage, building] : glides)
            expectInView(stage, building, language);
}

// The stops at the city's left end leave no room to frame the neighbours whole: a sign that a side of the window would
// cut slides in, or steps out where it would cover another sign or a price, and goes back once the view moves on.
TEST_F(CityLessonsView, NoSignIsCutByASideOfTheWindowAtTheStops) {
    // Gives the names of the buildings whose sign is cut, so that a failure tells which they are;
    // an empty string means none.
    const auto cutSigns = [this] {
        const Rect view = object("CityView").screenRect();
        std::string cut;
        // A lambda has no name to call itself by, so it is handed to itself as `self` to walk down
        // the tree.
        const auto look = [&](const auto& self, const Object& part) -> void {
            if (!part.isActiveInHierarchy()) return;
            if ((part.name() == "NameText" || part.name() == "OfferText") && part.childCount() > 0) {
                const Object& plate = *part.childAt(0);
                const Rect sign = plate.screenRect();
                // Strict on both ends: with the side at 100, a sign from 80 to 120 is cut, while
                // one from 100 to 140 only touches it. Signs wholly outside the window do not
                // count either.
                const auto crosses = [&](float side) { return sign.origin.x < side && sign.end().x > side; };
                if (plate.isActiveInHierarchy() && (crosses(view.origin.x) || crosses(view.end().x)))
                    cut += part.parent()->name() + " ";
                // A sign has been dealt with here, so its own children are not searched.
                return;
            }
            for (const Object* child : part.children())
                self(self, *child);
        };
        look(look, *find<ScrollView>("CityView")->content);
        return cut;
    };
    for (const char* language : {"English", "German", "Russian", "Chinese", "French"})
        for (const auto& [stage, building] : {std::pair{6, "Bakery"}, {10, "Cinema"}, {16, "Townhall"}}) {
            expectInView(stage, building, language);
            // Once the view comes to rest.
            wait(10);
            EXPECT_EQ(cutSigns(), "") << building << " in " << language;
        }

    expectInView(6, "Bakery", "English");
    wait(10);
    Object& sign = *object("SuperCandyMachine/NameText").childAt(0);
    // A copy, which keeps the place the sign had slid to while the sign itself moves on below.
    const Vec2 slid = sign.position();
    ScrollView& view = *find<ScrollView>("CityView");
    view.setOffset(view.offset() + Vec2{40, 0});
    // The sign is placed anew as a frame runs, so without this one the new offset would not show
    // in its position yet.
    frame();
    EXPECT_NE(sign.position(), slid) << "the machine's sign stays away from its building";
}

// Where a sign stands beside its building, the view takes it in too: it follows the sign's measured place and width.
TEST_F(CityLessonsView, ASignBesideItsBuildingComesWholeIntoView) {
    // The sign is moved after the start and before the speech is tapped through. A glide that
    // framed the building alone, or reckoned with the sign's usual place, could leave the caption
    // 500 units further on outside the window.
    expectInView(0, "SuperCandyMachine", "French", [this] {
        Object& sign = object("SuperCandyMachine/NameText");
        sign.setPosition(sign.position() + Vec2{500, 0});
    });
}

TEST_F(CityLessons, FromTheTownHallToTheShop) {
    townAt(16).start();
    listenAt(16);
    tap("Townhall");
    // Looking into the Townhall is enough for stage 17, nothing has to be bought. The park then
    // gives 18, and an upgrade in the Townhall 19.
    tap("ExitButton");
    EXPECT_EQ(stage(), 17);
    tap("Park/LockedPanel/UnlockWithCashButton");
    EXPECT_EQ(stage(), 18);
    EXPECT_TRUE(isShown("CityHint13"));
    tap("Townhall");
    tap("Row0/PanelBody/UpgradeState/UpgradeButton");
    tap("ExitButton");
    EXPECT_EQ(stage(), 19);
    EXPECT_FALSE(isShown("CityHint13"));
    EXPECT_TRUE(canTap("BottomRight/ShopButton"));
}

TEST_F(CityLessons, NoHandShowsWhileZezoSpeaksOrAPanelIsOpen) {
    SavedGame save = villageAt(0);
    save.game.savedCashMoney = 1e6;
    save.start();
    listenAt(0);
    EXPECT_EQ(handsInSight(), 1) << "at the machine";
    tap("SuperCandyMachine");
    tap("UnlockButton");
    wait(.5);
    EXPECT_EQ(handsInSight(), 0) << "none over the panel's backdrop";
    tap("ExitButton");
    waitUntil([&] { return isShown("ZezoTutorialPanel"); }, 5, "Zezo");
    // The hands are counted on a page before it is turned. The last page has no NextTextButton and
    // ends the loop, so it is checked after it.
    for (int page = 0; isShown("NextTextButton"); ++page) {
        EXPECT_EQ(handsInSight(), 0) << "on page " << page << " of his speech";
        tap("NextTextButton");
    }
    EXPECT_EQ(handsInSight(), 0);
    tap("NextStepButton");
    wait(.5);
    EXPECT_EQ(handsInSight(), 1) << "at the bakery's offer";
}

TEST_F(CityLessons, APlayerWhoIsAheadOfTheLastStagesIsNotHeldBack) {
    SavedGame save = townAt(17);
    save.buildCity(chocolate, 3, 3, 3);
    save.start();
    // The save says 17 and no tap is made: the steps of 17 and 18 are passed over at the start,
    // because this city already has more than they ask for.
    EXPECT_EQ(stage(), 19);
    EXPECT_TRUE(isShown("Townhall"));
}

TEST_F(CityLessons, LeavingTheBakeryEmptyLeadsBackToIt) {
    SavedGame save = villageAt(7, 1);
    // Locks the first entertainment building again, since the speech at stage 10 is about the
    // offer of one still to be bought.
    save.city(chocolate)._entertainmentsData[0].isUnlocked = false;
    save.start();
    listenAt(7);
    tap("Bakery");
    back();
    // Leaving without a fill does not end the lesson: the stage goes on to 10, and after that
    // speech it returns to 7, where the Bakery can be tapped once more.
    listenAt(10);
    listenAt(7);
    EXPECT_TRUE(canTap("Bakery"));
}

TEST_F(CityLessons, LeavingTheCinemaEmptySkipsAhead) {
    // Neither run pays for a fill. Choosing a time is what makes the difference: with it the
    // happiness lesson plays and the stage reads 16, without it the lesson is left out and the
    // stage is 15.
    for (const bool choosesATime : {false, true}) {
        villageAt(12, 1).start();
        listenAt(12);
        revealAndTap("Cinema");
        if (choosesATime) tap("4Hours");
        back();
        EXPECT_EQ(stage(), choosesATime ? 16 : 15);
        EXPECT_EQ(isShown("HappinessTutorial"), choosesATime);
    }
}

TEST_F(CityLessons, TheMapStepGivesUpAfterHalfAMinute) {
    villageAt(15, 1).start();
    listenAt(15);
    // listenAt has already waited half a second after the speech, so this makes 28.5 seconds and
    // the next wait 30.5, one on each side of the half minute.
    wait(28);
    EXPECT_EQ(stage(), 15);
    wait(2);
    EXPECT_EQ(stage(), 16);
    EXPECT_TRUE(isShown("ClickmapButton"));
    // The key is written although the map was never opened, so giving up counts as having done the
    // step.
    EXPECT_TRUE(Preferences::hasKey("MapTut"));
}

TEST_F(CityLessons, ZezoPointsOutTheObservatoryUntilItIsBought) {
    SavedGame save = villageAt(19, 1);
    save.game.savedCashMoney = 1e30;
    // Replaces the preferences of the save as a whole, so anything else to be set must follow this
    // line.
    save.preferences = Json::object().set("PrivacyAgreement", 1);
    save.start();
    listenAt(19);
    wait(1);
    EXPECT_TRUE(isShown("CityHint14"));
    tap("Observatory/LockedPanel/UnlockWithCashButton");
    EXPECT_FALSE(isShown("CityHint14"));
    // The purchase has to be remembered across runs, or Zezo would speak of the Observatory again.
    restart(*this);
    EXPECT_FALSE(isShown("ZezoTutorialPanel"));
}

} // namespace
} // namespace quorrin
