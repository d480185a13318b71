/*
 * Plays the town scene as a player would, tapping buildings and their panels, and checks prices,
 * happiness, upgrades, the figures in the street and touch targets. Each test picks a ready-made
 * progress, mostly alters the save in memory, and then starts the game from it, so changes to the
 * save have to come before the start. After that the tests act through taps, waits and restarts,
 * and read results from the texts on screen or from live scripts. Expected amounts are written as
 * the sums that produce them.
 */
#include "city/buildings/food_controler.hpp"
#include "city/decoration/animation_changer.hpp"
#include "city/decoration/walkers.hpp"
#include "city/happiness/happiness_controller.hpp"
#include "city/state/city_controller.hpp"
#include "core/scripts.hpp"
#include "core/state/game_manager.hpp"
#include "customisation/figures/worker_sprite_manager.hpp"
#include "customisation/outfits/outfit_manager.hpp"
#include "platform/animation/animator.hpp"
#include "platform/scene/display_list.hpp"
#include "platform/scene/input.hpp"
#include "platform/storage/preferences.hpp"
#include "platform/widgets/button.hpp"
#include "platform/widgets/image.hpp"
#include "platform/widgets/label.hpp"
#include "platform/widgets/scroll_view.hpp"
#include "production_management/ledger/production_continent_manager.hpp"
#include "support/game_test.hpp"
#include "support/saves/progress.hpp"

namespace quorrin {
namespace {

// In seconds. A fill costs one super candy per worker and second, so 21 workers for 4 hours pay 21
// * 4 * 3600 = 302,400.
constexpr int hour = 3600;
/// Those of Progress::TutorialDone.
constexpr int workers = 21;

class Town : public GameTest {
protected:
    // Buys one fill from start to end and returns to the town, so that calls can follow one
    // another. The choice has to be tapped before the fill button, which does nothing but show a
    // message when there is no room chosen to pay for.
    void fill(const std::string& building, const std::string& choice) {
        revealAndTap(building);
        tap(choice);
        tap("FillButton");
        back();
    }
    static double superCandies() { return scripts<GameManager>()->getAmountOfSuperCandies(); }
};

// The choices are totals to fill up to, not amounts to add: with 4 hours in store, choosing 24
// hours buys only the other 20.
TEST_F(Town, AFillCostsOnlyTheRoomThatIsLeftAndCannotBeBoughtTwice) {
    SavedGame save(*this, Progress::TutorialDone, "Choclate_City");
    save.game.savedCandies = 2e6;
    save.start();
    revealAndTap("Bakery");
    EXPECT_EQ(text("TopNav/NameText"), "Bakery");
    EXPECT_EQ(text("ProgressBar/Text"), "Empty");
    EXPECT_EQ(text("ValueText"), "0/75");
    EXPECT_EQ(text("FillValueText"), "1h:00m:00");

    tap("4Hours");
    EXPECT_EQ(text("CostValueText"), "302.4K");
    tap("FillButton");
    // The first tap used up the chosen time, so this one must charge nothing. The balance checked
    // below has a single fill taken off it.
    tap("FillButton");
    EXPECT_EQ(text("MessageText"), "Choose how long to fill it first.");
    back();
    EXPECT_EQ(superCandies(), 2e6 - workers * 4 * hour);
    EXPECT_EQ(text("ValueText"), "21/75");
    EXPECT_EQ(text("CostValueText"), "0");
    // The text is cut before the last digit of the seconds, so anything from 3h:59m:50 to
    // 3h:59m:59 passes while the store runs down.
    EXPECT_THAT(text("ProgressBar/Text"), HasSubstr("3h:59m:5"));

    tap("24Hours");
    EXPECT_EQ(text("FillValueText"), "1d:0h:00m");
    // The panel names the full day, but the time to be paid for is 24 - 4 = 20 hours. Three
    // seconds of tolerance cover what was eaten since the fill.
    EXPECT_NEAR(find<FoodControler>("FoodStations")->getFillTime(), 20 * hour, 3);
}

TEST_F(Town, MaxChoosesWhatThePlayerCanPayFor) {
    SavedGame save(*this, Progress::TutorialDone, "Choclate_City");
    save.game.savedCandies = 1000;
    save.start();
    revealAndTap("Cinema");
    tap("12Hours");
    EXPECT_TRUE(isShown("NotEnoughSuperCandyText"));
    EXPECT_TRUE(looksGrey("FillButton"));
    tap("MaxButton");
    // 1000 candies among 21 workers last 47 whole seconds, as 1000 / 21 = 47.6 is rounded down.
    // That costs 987 and leaves 13.
    EXPECT_EQ(text("FillValueText"), "0h:00m:47");
    tap("FillButton");
    EXPECT_EQ(superCandies(), 1000 - workers * 47);
}

// The bakery gets one hour and the cinema a day, so after 16.5 hours away only the food has run
// out, and the loss of happiness comes from hunger alone.
TEST_F(Town, AFillThatRunsOutWhileAwayLowersTheHappinessAndTheIdleCash) {
    SavedGame save(*this, Progress::TutorialDone, "Choclate_City");
    save.game.savedCandies = 10e6;
    // One production line with plain numbers, so that the idle cash can be worked out by hand in
    // the checks below.
    save.ledgers[Location::Location1].ProductionSceneDatas[0].productionType = {{"Floor", 100, 4, 2, 3}};
    save.start();
    fill("Bakery", "1Hour");
    fill("Cinema", "24Hours");
    const auto idleCash = [] { return scripts<ProductionContinentManager>()->getIdleCashValueForScene("A1"); };
    EXPECT_EQ(text("Happiness/HappinessFactor"), "x 1.25");
    // The happiness factor scales both the 100 and the 2 of the line above: 100 * 1.25 = 125 and 2
    // * 1.25 = 2.5. The 3 and the 4 stay as they are.
    EXPECT_DOUBLE_EQ(idleCash(), 125 * 3 / (2.5 + 4));

    // Everyone has been hungry for 15 full hours, at 5/3 of a point each.
    restart(*this, 16.5 * hour);
    // One of the 16.5 hours was paid for, which leaves 15.5 hungry ones. Only the 15 full ones
    // count: 100 - 15 * 5 / 3 = 75.
    EXPECT_DOUBLE_EQ(HappinessController::getHappiness(), 75);
    EXPECT_EQ(text("Happiness/HappinessFactor"), "x 0.9");
    // The mean of 1.25 and 0.9 is 1.075, which gives 107.5 and 2.15.
    EXPECT_DOUBLE_EQ(idleCash(), 107.5 * 3 / (2.15 + 4)) << "the time away is paid at the mean of both factors";

    tap("BottomLeft/Entertainment");
    EXPECT_TRUE(isShown("EntertainmentInfoPanel/InfoText"));
    // The cinema still has 7.5 hours in store, so its panel offers no way there, while the one for
    // food does.
    EXPECT_FALSE(isShown("GoThereButton"));
    tap("Exit");
    tap("BottomLeft/Food");
    tap("GoThereButton");
    EXPECT_THAT(scenes(), ElementsAre("Choclate_City", "CityBuildingsScene"));
    tap("FillButton");
    tap("ExitButton");
    EXPECT_EQ(text("Happiness/HappinessText"), "100%");
    EXPECT_TRUE(isShown("Bakery/VovuvAnimations/Food/CityRori Variant/Rori/Emotion"));
}

// Follows one house through two levels: the first needs the park, the second the school. A refusal
// names the building in a preference, which the test reads back.
TEST_F(Town, EachLevelInTheTownHallWaitsForASpecialBuilding) {
    SavedGame save(*this, Progress::TutorialDone, "Choclate_City");
    save.buildCity(Location::Location1, 5, 1, 1);
    save.buildScene("A1", 30, 9, false);
    save.buildScene("B1", 3, 9, false);
    save.game.savedCandies = 10e6;
    save.start();
    revealAndTap("Townhall");
    EXPECT_TRUE(isShown("Row4"));
    EXPECT_FALSE(isShown("Row5"));
    EXPECT_EQ(text("Row0/PanelBody/UpgradeState/CapacityText"), "Capacity 250");
    tap("Row0/PanelBody/UpgradeState/UpgradeButton");
    EXPECT_EQ(scenes().back(), "MissingRequirement");
    EXPECT_EQ(Preferences::getString("RequirementMissing"), "Park");
    // A refused upgrade must not take any candies.
    EXPECT_EQ(superCandies(), 10e6);
    // Two steps back: the first closes the notice, the second the town hall, so that the park can
    // be tapped.
    back();
    back();

    EXPECT_FALSE(isShown("Walkways"));
    revealAndTap("Park/LockedPanel/UnlockWithCashButton");
    wait(2);
    EXPECT_TRUE(isShown("Walkways/Park_shadow"));
    revealAndTap("Townhall");
    tap("Row0/PanelBody/UpgradeState/UpgradeButton");
    // Unlocking the park and raising the house cost 2.66 million together, which leaves 7.34
    // million. That is too little for the upgrade in Row1 further down, and the test relies on it.
    EXPECT_EQ(superCandies(), 10e6 - 1e6 - 1.66e6);
    EXPECT_EQ(text("Row0/PanelBody/ActualState/LevelText"), "Level 2");
    EXPECT_EQ(scripts<ProductionContinentManager>()->getTotalHouseCapacity(), 450);
    EXPECT_EQ(find<Image>("Houses/House/Picture")->sprite(), "city/chocolate/house0_2");
    const auto& neighbours = find<AnimationChanger>("CityCanvas")->allAnimatorsWithChangeableAnmations;
    // The list is read by position, so a change in the order of the animators in the scene changes
    // which figures these two checks look at.
    EXPECT_EQ(neighbours[3]->stateName(), "Cheering");
    EXPECT_EQ(neighbours[4]->stateName(), "Indoors");

    tap("Row0/PanelBody/UpgradeState/UpgradeButton");
    EXPECT_EQ(Preferences::getString("RequirementMissing"), "School");
    back();
    tap("Row1/PanelBody/UpgradeState/UpgradeButton");
    EXPECT_EQ(scenes().back(), "NotEnoughSuperCandies");
}

TEST_F(Town, TheIceCreamCityHasItsOwnPricesAndNoTutorial) {
    SavedGame save(*this, Progress::MidGame, "Icecream_City");
    save.game.cityTutorialStage = 5;
    save.machines = {};
    save.city(Location::Location2)._SpecialBuildingDatas[1].isUnlocked = true;
    save.start();
    EXPECT_FALSE(tryObject("ZezoTutorialPanel"));
    revealAndTap("House_Ice 7/LockedPanel/UnlockWithCashButton");
    // The purchases are taken off one after another: 1e10 - 11,662,000 = 9,988,338,000 remain
    // after the house.
    double left = 1e10 - 9.8e6 * 1.19;
    EXPECT_DOUBLE_EQ(superCandies(), left);

    revealAndTap("Townhall");
    tap("Row0/PanelBody/UpgradeState/UpgradeButton");
    // The amount is lowered inside the check, which works because the macro evaluates its
    // arguments once. The later check subtracts from this new value.
    EXPECT_DOUBLE_EQ(superCandies(), left -= 155e6);
    tap("FoodButton");
    EXPECT_FALSE(isShown("Row2"));
    tap("Row0/PanelBody/UpgradeState/UpgradeButton");
    EXPECT_DOUBLE_EQ(superCandies(), left - 1666e6);
    EXPECT_EQ(text("Row0/PanelBody/UpgradeState/Description"), "Top level reached!");
    EXPECT_FALSE(isShown("Row0/PanelBody/UpgradeState/UpgradeButton"));
    // Each city has a purse of its own, so what was spent here leaves that of the first city
    // untouched.
    EXPECT_EQ(scripts<GameManager>()->getSuperCandy(Location::Location1), 1e10);
}

TEST_F(Town, ARiseInHappinessBringsOutFiguresInTheCraftedOutfit) {
    SavedGame save(*this, Progress::TutorialDone, "Choclate_City");
    save.city(Location::Location1).happiness = 10;
    save.start();
    const auto& outfits = scripts<OutfitManager>()->getAllOutfits();
    // Leaves the last outfit as the only unlocked one, so that the figures have no other to choose
    // and the hat can be foretold.
    for (const auto& outfit : outfits)
        outfit->isUnlocked = outfit == outfits.back();
    const auto look =
        WorkerSpriteManager::GetVovuvOutfitForIdleTypeAndName(outfits.back()->oufitForType, outfits.back()->outfitName);
    // The unlocking was done on live objects and has to last through this restart. The look was
    // copied before it and can still be compared afterwards.
    restart(*this);

    EXPECT_FALSE(isShown("Bakery/VovuvAnimations"));
    fill("Bakery", "1Hour");
    EXPECT_TRUE(isShown("Bakery/VovuvAnimations"));
    EXPECT_EQ(find<Image>("Bakery/VovuvAnimations/front_hats")->sprite(), look.frontHat);
}

TEST_F(Town, EachNewRideOfTheThemeParkOpensWithAVisitor) {
    SavedGame save(*this, Progress::LateGame, "Choclate_City");
    // A reference into the save, not a copy: what is set through it is what the game starts with.
    SaveEntertainmentData& park = save.city(Location::Location1)._entertainmentsData[2];
    park.isUnlocked = false;
    park.level = 1;
    save.start();
    revealAndTap("Theme Park/LockedPanel/UnlockWithCashButton");
    wait(2);
    EXPECT_TRUE(isShown("Sprites/SpritesLevel01/VovuvAnimations"));

    revealAndTap("Townhall");
    tap("EntertainmentButton");
    tap("Row2/PanelBody/UpgradeState/UpgradeButton");
    // The picture of the new level replaces the one before it instead of standing beside it.
    EXPECT_FALSE(isShown("Sprites/SpritesLevel01"));
    EXPECT_TRUE(isShown("Sprites/SpritesLevel02/VovuvAnimations"));
    EXPECT_EQ(find<CityController>("CityCanvas")->maxEntertainedRodive, 900 + 1100 + 850);
}

// Checks the walkers twice: on the streets while the view is scaled and dragged, and 73 seconds
// in, when the first ones have gone and others have taken their place.
TEST_F(Town, WalkersKeepToTheStreetsWhileTheViewMovesAndLeaveAtTheirGoal) {
    startAt(*this, Progress::TutorialDone, "Choclate_City");
    const auto walkers = [] { return find("StreetLife")->getAllInChildren<NaviRori>(); };
    const auto first = walkers();
    // Without this the check on the first walkers at the end would pass on an empty list.
    ASSERT_GT(first.size(), 10u);
    find<ScrollView>("CityView")->setContentScale(1.4f);
    drag({800, 1200}, {300, 600});
    wait(3);
    for (const auto& walker : walkers()) {
        // Taken back into the coordinates of the street layer, so that neither zoom nor drag
        // shifts the position against the fixed street lines below.
        const Vec2 place = find("StreetLife")->worldTransform().inverse()(walker->object().worldPosition());
        // Keeps the distance to the nearest street, whether it runs across or down. A walker at
        // (700, 1460.4) is 0.4 from the second row and passes, however far it is from a column.
        float offStreet = INFINITY;
        for (const float y : {960, 1460, 1940, 2350, 2740})
            offStreet = std::min(offStreet, std::abs(place.y - y));
        for (const float x : {465, 1080, 1695})
            offStreet = std::min(offStreet, std::abs(place.x - x));
        EXPECT_LT(offStreet, 1);
    }

    wait(70);
    // The handles turn false once their walkers are gone, so all of the first ones must have left.
    EXPECT_THAT(first, testing::Each(testing::IsFalse()));
    EXPECT_THAT(walkers().size(), testing::AllOf(testing::Gt(3u), testing::Lt(30u)));
    EXPECT_GT(find<TileMap>("Footprints")->tileCount(), 10);
}

// The padlock of a building to come and the name under it are one target that a finger can hit, however far out the
// city is zoomed: 96 pixels across at the least, as every button of the game.
TEST_F(Town, APadlockAndItsNameAreOneTargetForAFingerWhenZoomedOut) {
    SavedGame save(*this, Progress::TutorialDone, "Choclate_City");
    save.buildCity(Location::Location1, 1, 0, 1);
    save.start();
    engine().input().wheel(object("CityView").screenRect().centre(), -40);
    wait(1);
    const DisplayList screen;
    std::map<const Object*, Stamp> stamps;
    std::vector<const Object*> locks;
    // One pass over what is drawn notes the place of every object and collects the padlocks, told
    // apart by their parent's name.
    screen.forEach([&](const Object& drawn, const Stamp& stamp) {
        stamps[&drawn] = stamp;
        if (drawn.name() == "Lock" && drawn.parent() && drawn.parent()->name() == "LockedPanel")
            locks.push_back(&drawn);
    });
    // Works only for an object that was drawn, as at() throws for one without a stamp.
    const auto centre = [&](const Object& object) {
        const Stamp& stamp = stamps.at(&object);
        return stamp.transform(stamp.rect.centre());
    };
    ASSERT_GE(locks.size(), 5u);
    for (const Object* lock : locks) {
        SCOPED_TRACE(lock->parent()->parent()->name());
        const Object* target = screen.hit(centre(*lock));
        ASSERT_TRUE(target && target->get<Button>());
        // Checked before at() is used, since a target that takes taps need not have been drawn
        // itself.
        ASSERT_TRUE(stamps.contains(target));
        const Vec2 size = stamps.at(target).rect.size * stamps.at(target).restingScale;
        EXPECT_GE(std::min(size.x, size.y), 96) << size.x << " x " << size.y;
        const Object& name = lock->child("OfferText")->getInChildren<Label>()->object();
        EXPECT_EQ(screen.hit(centre(name)), target) << "the name takes the same tap";
    }
}

} // namespace
} // namespace quorrin
