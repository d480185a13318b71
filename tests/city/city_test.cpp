/*
 * Plays the city scenes of a booted game through their buttons and checks balances, labels and
 * saved files. Each test sets `player`, and enter() turns it into save files and loads the city;
 * comeBackAfter() then quits, moves the clock and boots again to play an absence. The city's own
 * file is never written by the fixture, so buildings bought before a quit are still there after a
 * second enter(). The clock in `options` is shared by the saves and the game, and tests move it to
 * make hours pass at once.
 */
#include "city/buildings/entertainment_controler.hpp"
#include "city/buildings/food_controler.hpp"
#include "city/buildings/house_controller.hpp"
#include "city/happiness/happiness_controller.hpp"
#include "city/state/city_data.hpp"
#include "city/state/city_manager.hpp"
#include "core/save/save_load_manager.hpp"
#include "core/scripts.hpp"
#include "core/state/game_manager.hpp"
#include "platform/storage/preferences.hpp"
#include "production_management/ledger/production_continent_data.hpp"
#include "production_management/ledger/production_continent_manager.hpp"
#include "production_management/machine/scm_element_manager.hpp"
#include "support/game_test.hpp"

namespace quorrin {
namespace {

/// Enters a city that has no file yet, as a player who has finished the tutorials.
class CityTest : public GameTest {
protected:
    // What enter() writes into the saves. Assigning a braced list, as some tests do, sets the
    // fields it leaves out back to these defaults.
    struct Player {
        int workers = 40;
        double superCandies = 10e6;
        double cash = 1000;
        int diamonds = 20;
        int cityTutorialStage = 19;
    };

    /// Leaves the saves as `player` says, and enters for the first time.
    void enter(const std::string& cityName);
    /// Quits, lets time pass and starts again in that scene.
    void comeBackAfter(double seconds, const std::string& sceneName);
    /// Scrolls to a building's green or blue button and taps it.
    void unlock(const std::string& building, bool withDiamonds = false);
    /// Starts the machine's factory, and returns the super candies per second.
    double startMachine();

    static double superCandies();
    CityData savedCities() const;

    Player player;
};

// Replaces the whole game file and the ledger of one continent, so the saves must be in place
// before the scene loads. A test that enters twice ends the first run and boots again in between.
void CityTest::enter(const std::string& cityName) {
    Json game = Json::object();
    game.set("savedActiveSceneId", "A1").set("productionTutorialStage", 20).set("ratedGame", "true");
    game.set("cityTutorialStage", player.cityTutorialStage)
        .set("savedSuperCashMoney", Fields::write(IdleNumber(player.diamonds)));
    // Both continents get the same amounts, so a test can tell from the untouched balance that
    // only one of them paid.
    for (const char* key : {"savedCandies", "savedIcecreamCandies"})
        game.set(key, Fields::write(IdleNumber(player.superCandies)));
    for (const char* key : {"savedCashMoney", "savedIceCashMoney"})
        game.set(key, Fields::write(IdleNumber(player.cash)));
    SaveLoadManager::SaveJSon(FileType::Game, game.dump());

    const bool isIcecream = locationOf(cityName) == Location::Location2;
    ProductionContinentData ledger;
    // The workers all stand in one production scene of the city's continent. The capacity given
    // here is only a start: 40 workers lead to a capacity of 50 once the city has counted its
    // first house.
    ledger.ProductionSceneDatas.push_back({isIcecream ? "Scene_A2" : "Scene_A1", player.workers, options.clock});
    ledger.totalWorkers = ledger.totalHouseCapacity = player.workers;
    SaveLoadManager::SaveToJSon(isIcecream ? FileType::IcecreamContinent : FileType::ChocContinent, ledger);

    Scenes::load(cityName);
    waitForScene(cityName);
    frame();
}

// The clock moves between quit() and boot(), so the game saves at the old time and finds the gap
// when it starts.
void CityTest::comeBackAfter(double seconds, const std::string& sceneName) {
    quit();
    options.clock = addSeconds(options.clock, seconds);
    boot();
    Scenes::load(sceneName);
    waitForScene(sceneName);
    frame();
}

void CityTest::unlock(const std::string& building, bool withDiamonds) {
    const std::string path =
        building + "/LockedPanel/" + (withDiamonds ? "UnlockWithSuperCashButton" : "UnlockWithCashButton");
    revealAndTap(path);
}

// Unlocks the first element directly, without paying. The rate is worked out only by the call that
// follows, so it must come before the getter.
double CityTest::startMachine() {
    SCMElementManager& machine = *scripts<SCMElementManager>();
    machine.getSCMElementAtIndex(0).unlocked = true;
    machine.calcAndSetSCMProduction();
    return machine.getIdleSuperCandyProduction();
}

double CityTest::superCandies() {
    return scripts<GameManager>()->getAmountOfSuperCandies();
}

// Reads the file and not the running game, so quit first to see the latest state. value() throws
// if the file cannot be parsed.
CityData CityTest::savedCities() const {
    return fromJson<CityData>(fileText("City_save.json")).value();
}

constexpr int hour = 3600;

// The number of workers the houses have room for, which is not the number hired.
int workerCap() {
    return scripts<ProductionContinentManager>()->getTotalHouseCapacity();
}

// Fills without opening the dialog. The controller is found through the building's parents, so
// food and entertainment work alike. The time is set first because fillSupply() takes it from the
// controller; the candies are charged as for a real fill.
void fill(const char* building, int seconds) {
    const auto supply = find<SupplyBuilding>(building);
    const auto controller = supply->object().getInParent<SupplyBuildingController>();
    controller->setFillTime(seconds);
    controller->fillSupply(*supply);
}

TEST_F(CityTest, AHouseIsPaidAndOwnedAtTheTapAndStandsTwoSecondsLater) {
    enter("Choclate_City");
    EXPECT_EQ(workerCap(), 50);
    // The next house appears only after the one before it has been bought.
    EXPECT_FALSE(isShown("House (2)"));

    unlock("House (1)");
    EXPECT_EQ(superCandies(), 10e6 - 50'000);
    EXPECT_EQ(workerCap(), 100);
    EXPECT_TRUE(isShown("House (1)/AnimationPanel"));
    wait(2);
    EXPECT_FALSE(isShown("House (1)/AnimationPanel"));
    EXPECT_FALSE(object("House (1)/Picture").grey);

    unlock("House (2)");
    // Quits right after the tap, while the house is still being built; it must come back paid and
    // owned. The second house costs 125'000, which with the first makes 175'000.
    comeBackAfter(10, "Choclate_City");
    EXPECT_EQ(workerCap(), 150);
    EXPECT_EQ(superCandies(), 10e6 - 175'000);
    EXPECT_EQ(text("House (3)/LockedPanel/UnlockWithCashButton"), "1.1M");
}

TEST_F(CityTest, TheIcecreamCityHasItsOwnPricesAndRecord) {
    player.superCandies = 100e6;
    enter("Icecream_City");
    EXPECT_EQ(workerCap(), 50);
    unlock("House_Ice 2");
    // The chocolate city asks 50'000 for its first purchase, this one 59'500.
    EXPECT_DOUBLE_EQ(superCandies(), 100e6 - 59'500);
    unlock("Gingerbread");
    EXPECT_EQ(text("HotChoc/LockedPanel/UnlockWithCashButton"), "357K");
    EXPECT_TRUE(find<FoodControler>("FoodStations")->levelFoodStation(*find<Food>("Gingerbread")));
    EXPECT_DOUBLE_EQ(superCandies(), 100e6 - 59'500 - 11.9 - 45'220'000);
    // The chocolate balance still holds what enter() wrote, so nothing was paid from the wrong
    // continent.
    EXPECT_EQ(scripts<GameManager>()->getSuperCandy(Location::Location1), 100e6);

    quit();
    const CityData saved = savedCities();
    EXPECT_EQ(saved._IcecreamCity._foodStationsData.at(0).maxSupplyCapacity, 425);
    // The chocolate city was never entered: it has just the first house of a new game, and its
    // time is still 0. Each city keeps a time of its own.
    EXPECT_EQ(saved._ChoclateCity._housesData.size(), 1u);
    EXPECT_EQ(saved.savedDateTimeTicks, 0);
    EXPECT_NE(saved.savedIcecityDateTimeTicks, 0);
}

TEST_F(CityTest, AParkNeedsWorkersAndCanBePaidInDiamonds) {
    // One worker short of the 190 the park needs. The diamonds would do, so it is the workers
    // alone that stop the purchase, and nothing may be paid.
    player = {.workers = 189, .diamonds = 10'005};
    enter("Choclate_City");
    unlock("Park", true);
    EXPECT_EQ(Preferences::getInt("RodiveNeeded"), 190);
    EXPECT_THAT(scenes(), ElementsAre("Choclate_City", "NotEnoughRodive"));
    wait(.5);
    // Already in the city: the panel leads to the map and the shop, not back here.
    EXPECT_FALSE(isShown("Background/CityButton"));
    EXPECT_TRUE(isShown("Background/MapButton"));
    EXPECT_EQ(GameManager::getDiamonds(), 10'005);

    kill();
    boot();
    player.workers = 190;
    // Writes the game file again from `player`, so the diamonds are back at 10'005. The park takes
    // 10'000 of them.
    enter("Choclate_City");
    unlock("Park", true);
    EXPECT_EQ(GameManager::getDiamonds(), 5);
    EXPECT_TRUE(isShown("School/LockedPanel"));
}

TEST_F(CityTest, FillsRaiseTheHappinessAndItFallsOnceTheyHaveRunOut) {
    enter("Choclate_City");
    unlock("Bakery");
    unlock("Cinema");
    fill("Bakery", hour);
    fill("Cinema", 12 * hour);
    frame();
    // Unlocking both buildings costs 20 together. A fill costs one candy per guest and second: 40
    // guests for 1 + 12 hours make 1'872'000.
    EXPECT_EQ(superCandies(), 10e6 - 20 - 40 * 13 * hour);
    EXPECT_EQ(text("Happiness/HappinessText"), "100%");
    EXPECT_EQ(text("Happiness/HappinessFactor"), "x 1.25");
    EXPECT_FALSE(isShown("Food/exclamationMark"));

    // The bakery ran dry after one hour, 6.5 hours ago. Six full hours with all 40 workers unfed
    // cost 10 points, and the half hour is carried on.
    comeBackAfter(7.5 * hour, "Choclate_City");
    EXPECT_DOUBLE_EQ(HappinessController::getHappiness(), 90);
    EXPECT_EQ(text("Happiness/HappinessFactor"), "x 1");
    EXPECT_TRUE(isShown("Food/exclamationMark"));
    EXPECT_FALSE(isShown("Entertainment/exclamationMark"));
    EXPECT_EQ(find<Food>("Bakery")->startTimeTicks, 0);

    // Together with the carried half hour this makes 59 minutes, so nothing falls yet. The next 61
    // seconds complete the hour and cost 1.667 more.
    away(29 * 60);
    EXPECT_DOUBLE_EQ(HappinessController::getHappiness(), 90);
    away(61);
    frame();
    EXPECT_NEAR(HappinessController::getHappiness(), 88.333, .001);
}

TEST_F(CityTest, AProductionSceneWorksOnTheRecordsButLeavesTheSavedHappiness) {
    enter("Choclate_City");
    unlock("Bakery");
    unlock("Cinema");
    fill("Bakery", 12 * hour);
    fill("Cinema", hour);
    comeBackAfter(7.5 * hour, "Scene_A1");
    // The running game has counted the fall, but the file read below still says 100, because a
    // production scene does not save it.
    EXPECT_DOUBLE_EQ(HappinessController::getHappiness(), 90);
    EXPECT_EQ(scripts<HappinessController>()->getFactorForIdleCashCalculation(), 1.125);
    EXPECT_EQ(scripts<CityManager>()->getUnentertainedRodive(), 40);

    // The ten newcomers go to the bakery, whose supply still runs. Its 4.5 hours are then shared
    // by 50 guests instead of 40 and shrink to 3.6; the cinema has run out and gets nobody.
    scripts<ProductionContinentManager>()->addWorkersToSceneAndContinent(10);
    quit();
    const City city = savedCities()._ChoclateCity;
    EXPECT_EQ(city.happiness, 100);
    EXPECT_EQ(city._entertainmentsData.at(0).actualSupply, 0);
    EXPECT_EQ(city._foodStationsData.at(0).actualSupply, 50);
    EXPECT_NEAR(city._foodStationsData.at(0).supplyTime, 4.5 * hour * 40 / 50, 2);
}

TEST_F(CityTest, FillTimesAreCutToTheRoomOfTheBuildingThatIsOpened) {
    player.workers = 75;
    enter("Choclate_City");
    unlock("Bakery");
    unlock("Milkshake Bar");
    fill("Bakery", 22 * hour);
    FoodControler& stations = *find<FoodControler>("FoodStations");
    // The bakery already serves all 75 workers, so any fill here would be for no one.
    stations.calcMaxFillTime(*find<Food>("Milkshake Bar"));
    EXPECT_EQ(stations.getFillTime(), 0) << "nobody is left to serve";

    stations.setFillTime(12 * hour);
    wait(2);
    revealAndTap("Bakery");
    EXPECT_THAT(scenes(), ElementsAre("Choclate_City", "CityBuildingsScene"));
    // The 12 hours set before are cut to what the day leaves after the bakery's 22. The tolerance
    // covers the seconds that have run since its fill.
    EXPECT_NEAR(stations.getFillTime(), 2 * hour, 5);
}

TEST_F(CityTest, APrestigesSurplusIsRefundedOnArrival) {
    enter("Choclate_City");
    unlock("Cinema");
    fill("Cinema", 1000);
    quit();
    boot();
    // The city file still holds 40 guests for 25 workers. The 15 who are too many give back 1000
    // seconds each, and as the balance starts at 0, the refund is all there is.
    player = {.workers = 25, .superCandies = 0};
    enter("Choclate_City");
    EXPECT_EQ(superCandies(), 15'000);
    EXPECT_EQ(find<Entertainment>("Cinema")->actualSupply, 25);
}

TEST_F(CityTest, TheBoostTriplesTheMachineUntilItEnds) {
    enter("Choclate_City");
    const double rate = startMachine();
    scripts<CityManager>()->addBoostCity();
    comeBackAfter(60, "Choclate_City");
    EXPECT_DOUBLE_EQ(scripts<SCMElementManager>()->getIdleSuperCandyProduction(), 3 * rate);
    EXPECT_TRUE(isShown("BoostButton/ButtonWithoutAnimation"));

    // With the 60 seconds before, this stops 2 seconds short of the boost's 4 hours, so the wait
    // below crosses its end while the city is open.
    options.clock = addSeconds(options.clock, 4 * hour - 62);
    // Raises the least absence for the welcome dialog above this jump of the clock, so that the
    // dialog does not open over the city.
    Preferences::setInt("WelcomeBackMinTimeToShowDialog", 9 * hour);
    wait(3);
    EXPECT_DOUBLE_EQ(scripts<SCMElementManager>()->getIdleSuperCandyProduction(), rate);
    EXPECT_TRUE(isShown("BoostButton/Button"));
}

TEST_F(CityTest, OfflineCandiesAddUpUnderTheDialogAndSurviveAQuit) {
    player.superCandies = 0;
    player.diamonds = 60;
    enter("Choclate_City");
    const double rate = startMachine();
    // An absence of 119 seconds is still too short for the dialog.
    comeBackAfter(119, "Choclate_City");
    wait(.2);
    EXPECT_THAT(scenes(), ElementsAre("Choclate_City"));

    double before = superCandies();
    away(hour);
    wait(.3);
    // The dialog of the first hour is still open. The second must add to it, not open another or
    // replace the first hour.
    away(hour);
    wait(.3);
    EXPECT_THAT(scenes(), ElementsAre("Choclate_City", "WelcomeBackScene"));
    EXPECT_EQ(Preferences::getString("WelcomeBack:OfflineTime"), "02h 00m 00s ");
    tap("ButtonX5");
    wait(.3);
    EXPECT_EQ(GameManager::getDiamonds(), 10);
    const double oneLoad = 4 * rate;
    // Offline time pays a fifth of the rate and the button gives five times that for 50 diamonds,
    // so two hours yield 7200 * rate. The tolerance allows for what the machine makes while the
    // test waits.
    EXPECT_NEAR(superCandies() - before, 5 * rate * 2 * hour / 5, oneLoad + 1);

    before = superCandies();
    away(hour);
    // Quits without answering the dialog; the plain fifth for the hour must be in the file all the
    // same.
    quit();
    EXPECT_NEAR(fileJson("Game_save.json")["savedCandies"]["value"].asDouble() - before, rate * hour / 5, 1e-6);
}

TEST_F(CityTest, TheObservatoryIsBoughtWithCash) {
    player.cash = 1e30;
    enter("Choclate_City");
    tap("ZezoTutorialPanel/NextStepButton");
    wait(2);
    unlock("Observatory");
    EXPECT_EQ(Preferences::getInt("ObservatoryUnlocked"), 1);
    comeBackAfter(1, "Choclate_City");
    EXPECT_TRUE(isShown("Observatory/clickArea"));
    EXPECT_FALSE(isShown("Observatory/LockedPanel"));
}

} // namespace
} // namespace quorrin
