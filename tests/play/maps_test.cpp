/*
 * Plays the map: buying scenes and the second continent, travelling, prestige, the map's hints and
 * the pinch. A test shapes a save through its cash, progress and free places for workers, opens
 * the map from a scene and acts on it. Whatever leads to another scene ends in arriveAt, which has
 * to come before the next openMap because the map button belongs to the scene. Prices come from
 * the cash of the continent that is bought in, except for the second continent itself, which costs
 * chocolate cash.
 */
#include "core/scripts.hpp"
#include "core/state/game_manager.hpp"
#include "core/state/scene_info.hpp"
#include "core/switching/scene_change_manager.hpp"
#include "core/tutorial/tutorial_controller.hpp"
#include "platform/scene/input.hpp"
#include "production/hub/idle_manager.hpp"
#include "production_management/ledger/production_continent_manager.hpp"
#include "progression/maps/map_tutorial_state.hpp"
#include "support/game_test.hpp"
#include "support/saves/progress.hpp"

namespace quorrin {
namespace {

constexpr Location chocolate = Location::Location1, iceCream = Location::Location2;

// The helpers fetch the scripts anew at each call, so they stay valid across a restart or a change
// of scene.
struct Maps : GameTest {
    GameManager& game() { return *scripts<GameManager>(); }
    ProductionContinentManager& ledger() { return *scripts<ProductionContinentManager>(); }
    double cash(Location location) { return game().getCashMoney(location); }
    int step() { return MapTutorialState::getTutorialStageForMap(); }

    void openMap() {
        tap("MapButton");
        waitForScene("MapScene");
    }
    // Goes by way of the world map even if that continent is already shown, so it works from
    // either side.
    void showContinent(const std::string& island) {
        tap("WorldMapButton");
        tap(island);
    }
    // Just presses the buttons. Whether the purchase succeeds is left to the caller, as some tests
    // expect a refusal.
    void unlock(const std::string& sceneId) {
        tap("Map/" + sceneId);
        tap("UnlockButton");
    }
    void arriveAt(const std::string& sceneName) {
        // The list of scenes must hold this one alone, so the map and its dialogs have to be gone
        // as well. The second that follows lets the new scene settle.
        waitUntil([&] { return Scenes::names() == std::vector{sceneName}; }, 10, sceneName);
        wait(1);
    }
    // Fills the continent up to the wanted number of free places by changing the workers of its
    // first scene. The recount comes first because the sum uses totalWorkers. With room for 100,
    // 40 workers and 9 places wanted, it adds 51 and leaves 91; with too few places free, the sum
    // is negative and takes workers away.
    static void leaveFreePlaces(SavedGame& save, Location location, int places) {
        ProductionContinentData& record = save.ledgers[location];
        record.recountWorkers();
        record.ProductionSceneDatas[0].totalAmountOfWorkers += record.totalHouseCapacity - record.totalWorkers - places;
    }
};

TEST_F(Maps, OnlyTheNextSceneIsSoldAndItStaysUnlocked) {
    SavedGame save(*this, Progress::TutorialDone);
    save.game.savedCashMoney = 2e20;
    // Nine is the smallest number of free places that still allows an unlock.
    leaveFreePlaces(save, chocolate, 9);
    save.start();
    openMap();
    EXPECT_TRUE(isShown("Map/B1/ExclamationMark"));
    EXPECT_FALSE(isShown("NightBoostButton"));
    // D1 comes after B1, which is still locked, so the tap brings a dialog and no offer.
    tap("Map/D1");
    tap("NotYetReachableDialog/OkButton");

    tap("Map/B1");
    EXPECT_EQ(text("LocationHeader"), "Port Pralina");
    EXPECT_EQ(text("TextFactor"), "x3");
    // The back key closes the offer and must leave the map itself open.
    back();
    EXPECT_THAT(scenes(), ElementsAre("Scene_A1", "MapScene"));
    unlock("B1");
    arriveAt("Scene_B1");
    EXPECT_DOUBLE_EQ(cash(chocolate), 2e20 - 1.14e20);

    restart(*this);
    openMap();
    // Once B1 is owned, D1 is next in line, and the restart shows that this was saved.
    EXPECT_TRUE(isShown("Map/D1/UnlockPanel"));
    tap("Map/A1");
    arriveAt("Scene_A1");
}

TEST_F(Maps, AnUnlockNeedsNineFreePlacesAndTheWholePrice) {
    {
        SavedGame save(*this, Progress::TutorialDone);
        save.game.savedCashMoney = 2e20;
        // The cash would be enough here, so the refusal can come just from the single missing
        // place.
        leaveFreePlaces(save, chocolate, 8);
        save.start();
        openMap();
        unlock("B1");
        EXPECT_THAT(scenes(), ElementsAre("Scene_A1", "MapScene", "NotEnoughInhabitantSpaces"));
        EXPECT_FALSE(isShown("CanvasGUI/Dialog"));
        EXPECT_EQ(cash(chocolate), 2e20);
    }
    // Cash that reads as the price but falls short of it is not offered the unlock.
    const double money = 1.14e20 - 1e10;
    SavedGame save(*this, Progress::TutorialDone);
    save.game.savedCashMoney = money;
    leaveFreePlaces(save, chocolate, 9);
    save.start();
    openMap();
    tap("Map/B1");
    EXPECT_EQ(text("money_needed"), IdleNumber(money).ToString());
    EXPECT_FALSE(isShown("UnlockButton"));
    EXPECT_TRUE(isShown("TEXT_not_enough_money"));
    // The dialog is still open, so it has to offer the button by itself once the cash arrives.
    scripts<GameManager>()->setCashMoney(chocolate, 1.14e20);
    wait(.1);
    tap("UnlockButton");
    arriveAt("Scene_B1");
    // Compared with a bound and not with zero, because the scene goes on earning after the
    // purchase.
    EXPECT_LT(cash(chocolate), 1e10) << "the whole price is paid";
}

TEST_F(Maps, AnUnlockAbroadUsesThatContinentsCashAndHouses) {
    SavedGame save(*this, Progress::MidGame, "Choclate_City");
    save.game.savedIceCashMoney = 1e21;
    // Chocolate gets no free place at all, so an unlock that counted the houses of the wrong
    // continent would be refused.
    leaveFreePlaces(save, chocolate, 0);
    save.start();
    openMap();
    showContinent("IcecreamIsland");
    unlock("B2");
    arriveAt("Scene_B2");
    EXPECT_THAT(logLines(), testing::Contains(HasSubstr("event Progress {Location=Scene_B2}")).Times(1));
    EXPECT_NEAR(cash(iceCream), 1e21 - 6.9e20, 1e12);
    // The chocolate cash is untouched to the last digit, which shows that the price came from the
    // other account.
    EXPECT_DOUBLE_EQ(cash(chocolate), 1e30);
    EXPECT_EQ(ledger().getAllProductionScenesForContinent().back().sceneName, "Scene_B2");
}

TEST_F(Maps, TheSecondContinentIsBoughtWithChocolateCash) {
    SavedGame save(*this, Progress::TutorialDone, "Choclate_City");
    save.game.savedCashMoney = 2e37;
    // Both start at zero, so the 100 cash and the 150,000 candies below can come from the purchase
    // alone.
    save.game.savedIceCashMoney = save.game.savedIcecreamCandies = 0.0;
    save.start();
    openMap();
    showContinent("IcecreamIsland");
    tap("UnlockButton");
    arriveAt("Icecream_City");
    EXPECT_DOUBLE_EQ(cash(chocolate), 2e37 - 1.1055e37);
    EXPECT_EQ(cash(iceCream), 100);
    EXPECT_NEAR(game().getSuperCandy(iceCream), 150'000, 500);

    openMap();
    // A2 comes with the continent: the tap travels there without an unlock.
    tap("Map/A2");
    arriveAt("Scene_A2");
    openMap();
    showContinent("ChocolateIsland");
    tap("Map/CityButton");
    arriveAt("Choclate_City");
}

// The name plate under an island is part of it: a tap anywhere on the name answers as one on the island.
TEST_F(Maps, AContinentsNameOpensItAsTheIslandDoes) {
    startAt(*this, Progress::MidGame);
    openMap();
    tap("WorldMapButton");
    struct Island {
        const char* name;
        const char* sceneOnIt;
    };
    for (const Island& island : {Island{"ChocolateIsland", "Map/B1"}, Island{"IcecreamIsland", "Map/A2"}}) {
        const Rect plate = object(std::string(island.name) + "/NamePlate").drawnRect();
        // The centre and two points just inside the right-hand corners, where a plate that answers
        // only under the island would miss the tap.
        for (const Vec2 point :
             {plate.centre(), plate.end() - Vec2{30, 10}, Vec2{plate.end().x - 30, plate.origin.y + 10}}) {
            SCOPED_TRACE(fmt::format("{} at {}, {}", island.name, point.x, point.y));
            wait(.6); // The game drops a second tap within half a second.
            // The finger is set down and lifted by hand, because tap takes a name and could not
            // aim at these points. The frame between them lets the game see the press before the
            // release.
            engine().input().fingerDown(1, point);
            frame();
            engine().input().fingerUp(1, point);
            wait(.2);
            EXPECT_TRUE(isShown(island.sceneOnIt));
            tap("WorldMapButton");
        }
    }
}

TEST_F(Maps, APrestigeFromTheOverviewStartsTheSceneOverWithTheNextFactor) {
    SavedGame save(*this, Progress::MidGame, "Choclate_City");
    save.game.savedCashMoney = 1e23;
    save.start();
    const int workers = ledger().getTotalWorkersInContinent();
    openMap();
    tap("MapButtons/PrestigeButton");
    // B1 is owned but its prestige is not to be had, so its row is grey; D1 is not owned and has
    // no row.
    EXPECT_TRUE(looksGrey("RowB1/RowButton"));
    EXPECT_FALSE(isShown("RowD1"));
    tap("RowA1/RowButton");
    EXPECT_EQ(text("PrestigeScene/PrestigeOverviewPanel/TitlePanel/Text"), "Camp Choc");
    // The texts are the factor in force and the next one. After the prestige they read 4x and 20x.
    EXPECT_EQ(text("Faktor1") + text("Faktor2"), "1x4x");
    tap("PrestigeOverviewPanel/PrestigeButton");
    arriveAt("Scene_A1");

    EXPECT_NEAR(cash(chocolate), 1e23 - 2.33e22, 1e15);
    // The scene starts over with its houses locked, and their workers leave the continent's total
    // as well.
    EXPECT_EQ(scripts<IdleManager>()->calcNumUnlockerdFloors(), 0);
    EXPECT_LT(ledger().getTotalWorkersInContinent(), workers);
    tap("PrestigeButton");
    EXPECT_EQ(text("Faktor1") + text("Faktor2"), "4x20x");
    EXPECT_TRUE(looksGrey("PrestigeOverviewPanel/PrestigeButton"));
}

TEST_F(Maps, TheOverviewShowsAFifthOfAClosedScenesRateFromEitherContinent) {
    startAt(*this, Progress::MidGame, "B1");
    wait(2);
    std::string earned;
    for (const char* destination : {"A1", "A2"}) {
        openMap();
        showContinent(locationOf(destination) == iceCream ? "IcecreamIsland" : "ChocolateIsland");
        tap(std::string("Map/") + destination);
        arriveAt(std::string("Scene_") + destination);
        // Taken once, at the first stop, when B1 has just been closed. The second stop is on the
        // other continent and must show the same text, so the overview may not depend on where the
        // player stands.
        if (earned.empty()) earned = IdleNumber(ledger().getIdleCashValueForScene("B1") / 5).ToString();
        ASSERT_NE(earned, "0");
        openMap();
        showContinent("ChocolateIsland");
        tap("MapButtons/PrestigeButton");
        EXPECT_EQ(text("RowB1/IdleCashValue"), earned) << destination;
        // The map is unloaded directly, so the next round begins at the map button of the scene.
        Scenes::unload("MapScene");
        wait(1);
    }
}

TEST_F(Maps, NoPrestigeAtTheMaximumOrAbroad) {
    SavedGame save(*this, Progress::LateGame);
    // Four prestiges are the maximum. The overview counts stages from one and so shows stage 5.
    save.sceneInfo("A1").PrestigeCounter = 4;
    save.start();
    tap("PrestigeButton");
    EXPECT_THAT(text("PrestigeText"), testing::StartsWith("Camp Choc has"));
    EXPECT_FALSE(isShown("PrestigeOverviewPanel/PrestigeButton"));
    back();

    openMap();
    tap("MapButtons/PrestigeButton");
    EXPECT_EQ(text("RowA1/PrestigeStage") + " " + text("RowA1/Factor"), "5 45x");
    EXPECT_FALSE(isShown("RowA1/RowButton"));
    EXPECT_TRUE(canTap("RowF1/RowButton"));
    showContinent("IcecreamIsland");
    tap("MapButtons/PrestigeButton");
    EXPECT_TRUE(looksGrey("RowA2/RowButton"));
    // Its panel still opens, and says where it can be had.
    tap("RowA2/RowButton");
    EXPECT_TRUE(looksGrey("PrestigeOverviewPanel/PrestigeButton"));
    tap("PrestigeOverviewPanel/PrestigeButton");
    EXPECT_THAT(text("MessageText"), HasSubstr("continent"));
    // Looking at the other continent does not move the player there, which is why its prestige is
    // refused.
    EXPECT_EQ(GameManager::getCurrentLocation(), Location::Location1);
}

TEST_F(Maps, EveryLaterSceneOfBothContinentsCanBeBoughtInTurn) {
    SavedGame save(*this, Progress::MidGame, "Choclate_City");
    save.game.savedCashMoney = save.game.savedIceCashMoney = 1e60;
    save.start();
    // The order matters, as just the next scene of a continent is for sale. MidGame already owns
    // B1, so the chocolate side goes on with D1.
    for (const std::string sceneId : {"D1", "E1", "F1", "B2", "D2", "E2", "F2"}) {
        openMap();
        // Needed once: after the arrival in B2 the map opens on that continent by itself.
        if (sceneId == "B2") showContinent("IcecreamIsland");
        unlock(sceneId);
        arriveAt("Scene_" + sceneId);
        EXPECT_EQ(ledger().getAllProductionScenesForContinent().back().totalAmountOfWorkers, 8) << sceneId;
    }
}

TEST_F(Maps, PanelsOpenOverTheMapAndTheBackKeyClosesThem) {
    startAt(*this, Progress::MidGame, "Choclate_City");
    openMap();
    tap("NightBoostButton");
    EXPECT_EQ(scenes().back(), "BoostSceneContinent");
    back();
    tap("MapButtons/PrestigeButton");
    // This panel is part of the map's own canvas and not a scene, so the check looks for the
    // widget.
    back();
    EXPECT_FALSE(isShown("CanvasGUI/PrestigePanel"));
    tap("Map/D1");
    tap("CanvasGUI/Cash");
    EXPECT_EQ(scenes().back(), "ShopScene");
}

TEST_F(Maps, ThePrestigeDialogOfACityOffersTheFirstScene) {
    startAt(*this, Progress::LateGame, "Icecream_City");
    // The city's name is given where a scene is expected. The dialog then has to turn to the first
    // scene of that continent, A2.
    game().startRoutine(SceneChangeManager::LoadSceneAndStartDialog<std::string>("PrestigeScene", "Icecream_City"));
    wait(1);
    tap("PrestigeOverviewPanel/PrestigeButton");
    arriveAt("Scene_A2");
    tap("PrestigeButton");
    EXPECT_EQ(text("Faktor1"), "4x");
}

TEST_F(Maps, TheHintsFollowThePlayerForwardsAndBack) {
    SavedGame save(*this, Progress::TutorialDone);
    save.game.mapTutorialSteps = 0;
    save.game.savedCashMoney = 1e23;
    save.start();
    // The stages are set on the running game and changed between taps, so that one session passes
    // through hints that a player would meet far apart.
    TutorialController::setTutorialStageCity(-1);
    openMap();
    EXPECT_TRUE(isShown("CanvasGUI/VisitCity"));
    TutorialController::setTutorialStageCity(22);
    tap("Map/B1");
    EXPECT_TRUE(isShown("Unlock2ndLocation"));
    TutorialController::setTutorialStageForProdScene(18);
    back();
    // Closing the offer takes the hint back a step instead of leaving it at the unlock.
    EXPECT_EQ(step(), 1);
    EXPECT_TRUE(isShown("UnlockLocation"));
    TutorialController::setTutorialStageForProdScene(20);
    unlock("B1");
    arriveAt("Scene_B1");

    openMap();
    EXPECT_TRUE(isShown("OpenPrestige"));
    // The button opens and closes the overview by turns: the step goes on to 4 when it opens, back
    // to 3 when it closes, and to 4 again.
    for (const int expected : {4, 3, 4}) {
        tap("MapButtons/PrestigeButton");
        EXPECT_EQ(step(), expected);
    }
    tap("RowA1/RowButton");
    tap("PrestigeOverviewPanel/PrestigeButton");
    arriveAt("Scene_A1");
    openMap();
    EXPECT_EQ(step(), 5);
    EXPECT_FALSE(isShown("GoPrestige"));
}

TEST_F(Maps, APinchZoomsOnceTheCityIsKnown) {
    startAt(*this, Progress::TutorialDone);
    openMap();
    // The stage without zoom has to come first, because the scale of 2 would otherwise remain from
    // the other pass.
    for (const auto& [cityStage, scale] : {std::pair{14, .75f}, {15, 2.f}}) {
        TutorialController::setTutorialStageCity(cityStage);
        Input& input = engine().input();
        // The fingers start 100 apart and end 200 apart, with a frame after each change so that
        // the game sees both distances.
        input.fingerDown(1, {540, 700});
        input.fingerDown(2, {540, 800});
        frame();
        input.fingerMoved(2, {540, 900});
        frame();
        // Ends both touches, or the next pass would begin with the fingers still down.
        input.cancel();
        EXPECT_EQ(object("MapScrollView/Viewport/Content").scale().x, scale);
    }
}

} // namespace
} // namespace quorrin
