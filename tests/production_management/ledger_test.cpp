/*
 * Checks the ledger that keeps workers and idle cash for the scenes of a continent, from the plain
 * rate formula up to saves read back from disk. The later tests start with begin(), which loads
 * the first scene and writes all saves. They then either act on the live manager and read the file
 * with saved(), or plant records with change() and look at what the manager makes of them. Order
 * matters there, because the open scene's manager, the save file and the game clock are shared by
 * all steps of a test.
 */
#include "city/happiness/happiness_controller.hpp"
#include "core/save/save_load_manager.hpp"
#include "core/scripts.hpp"
#include "core/state/game_manager.hpp"
#include "core/state/scene_info.hpp"
#include "production/hub/idle_manager.hpp"
#include "production_management/ledger/production_continent_data.hpp"
#include "production_management/ledger/production_continent_manager.hpp"
#include "production_management/ledger/production_scene.hpp"
#include "progression/prestige/prestige.hpp"
#include "quests/tasks/quest.hpp"
#include "support/game_test.hpp"

namespace quorrin {
namespace {

// With a factor of 1 this part yields 10 * 6 / (2 + 3) = 12, so two of them give the 24 expected
// below.
const ProductionType floorPart{"Floor", 10, 3, 2, 6};

struct Ledger : GameTest {
    ProductionContinentManager& ledger() { return *scripts<ProductionContinentManager>(); }
    void enter(const std::string& scene) {
        Scenes::load(scene);
        wait(0.2);
    }
    // Reads the file and not the live manager, so changes made in memory show up here only after a
    // save.
    static ProductionContinentData saved(FileType file = FileType::ChocContinent) {
        return SaveLoadManager::LoadFromJSon<ProductionContinentData>(file).value();
    }
    // Replaces the whole ledger on disk. Workers are recounted before saving so that the total
    // agrees with the records. Tests that plant records for the open continent enter the scene
    // again afterwards.
    static void change(FileType file, std::vector<ProductionSceneData> records, int capacity) {
        ProductionContinentData data;
        data.ProductionSceneDatas = std::move(records);
        data.totalHouseCapacity = capacity;
        data.recountWorkers();
        SaveLoadManager::SaveToJSon(file, data);
    }
    /// A game that has been saved once, in its first scene.
    void begin() {
        enter("Scene_A1");
        scripts<SaveLoadManager>()->SaveAllJsons();
    }
};

TEST_F(Ledger, RatesOfTheThreeKindsOfPart) {
    // Train and ship carry the same four numbers yet give 1.25 and 2.142857, so the name decides
    // the formula. An empty list gives 0.
    const std::pair<std::vector<ProductionType>, double> cases[] = {
        {{floorPart, floorPart}, 24}, {{{"Train", 10, 5, 2, 3}}, 1.25}, {{{"Ship", 10, 5, 2, 3}}, 2.142857}, {{}, 0}};
    for (auto [parts, rate] : cases)
        EXPECT_NEAR(productionRate(parts, 1), rate, 1e-6);

    // The third value, loadTime, is 0 here and the factor is 0 too. Both are reported as errors
    // and the rate falls back to 1.
    std::vector<ProductionType> broken{{"Ship", 10, 0, 2, 3}};
    EXPECT_DOUBLE_EQ(productionRate(broken, 0), 1);
    expectError("factor is 0 in calculation!");
    expectError("productionType.loadTime is 0 in calculation!");
}

TEST_F(Ledger, OnlyWholeSecondsAccrueAndNeverBackwards) {
    ProductionSceneData record{"Scene_B1"};
    // 59.9 seconds count as 59. A rate of 12 is paid per five seconds, which makes 2.4 for each
    // whole second.
    record.accrueUntil(599 * ticksPerSecond / 10, 12);
    EXPECT_DOUBLE_EQ(record.idleCashValue, 59 * 2.4);
    // An end time before the last one must neither subtract cash nor add any.
    record.accrueUntil(0, 12);
    EXPECT_DOUBLE_EQ(record.idleCashValue, 59 * 2.4);
}

TEST_F(Ledger, WorkersByLevel) {
    for (const auto& [level, workers] : {std::pair{8, 6}, {9, 7}, {398, 10}, {399, 11}})
        EXPECT_EQ(ProductionScene::workersOfFloor(level), workers);
    // The count stands at 330 from level 2308 on, and level 2400 adds nobody.
    for (const auto& [level, workers] : {std::pair{6, 1}, {7, 2}, {2308, 330}, {2400, 330}})
        EXPECT_EQ(ProductionScene::workersOfTrainOrHarbour(level), workers);
}

TEST_F(Ledger, ANewGameHasRoomForItsFirstWorkers) {
    begin();
    EXPECT_EQ(ledger().getAmountOfFreeResidentPlaces(), 50);
    ledger().addWorkersToSceneAndContinent(6);
    EXPECT_EQ(ledger().getAmountOfFreeResidentPlaces(), 44);
    ledger().SaveContinentToJSON();
    // The 6 added workers plus one each for train and harbour at their lowest levels.
    EXPECT_EQ(saved().totalWorkers, 8) << "the train's and the harbour's count from the first save on";
    EXPECT_TRUE(saved().ProductionSceneDatas.at(0).productionType.empty());
}

TEST_F(Ledger, ClosedScenesAccrueAndTheOpenOneTakesItsCashOnce) {
    begin();
    const Ticks earlier = Time::clock() - 100 * ticksPerSecond;
    // The records hold 30 + 20 = 50 workers but there is room for 40, so the total read below is
    // 40. The trailing 7 is idle cash already booked for the open scene.
    change(FileType::ChocContinent, {{"Scene_A1", 30, earlier, {floorPart}, 7}, {"Scene_B1", 20, earlier, {floorPart}}},
           40);
    enter("Scene_A1");
    // Here the factor is 1.25, which gives 75 / 5.5, about 13.64 per five seconds.
    const double rate = 1.25 * 10 * 6 / (1.25 * 2 + 3);
    EXPECT_EQ(ledger().getTotalWorkersInContinent(), 40);
    EXPECT_DOUBLE_EQ(ledger().getIdleCashValueForActiveScene(), 7 + rate / 5 * 100);
    EXPECT_DOUBLE_EQ(ledger().getIdleCashValueForScene("B1"), rate);
    // Adds one second of income from the closed scenes to the given 1000. The scene named in the
    // call is left out, so only Scene_B1 counts.
    EXPECT_DOUBLE_EQ(ledger().getTotalIdleCashForContinent(1000, "Scene_A1"), 1000 + rate / 5);

    away(50);
    ledger().SaveContinentToJSON();
    // The open scene has taken its cash, so its record is back at 0, while the closed one has gone
    // on to 100 + 50 = 150 seconds.
    EXPECT_EQ(saved().ProductionSceneDatas.at(0).idleCashValue, 0);
    EXPECT_NEAR(saved().ProductionSceneDatas.at(1).idleCashValue, rate / 5 * 150, 1e-9);
}

TEST_F(Ledger, AManagedSceneIsSavedByItsWeakestLink) {
    begin();
    IdleManager& hub = *scripts<IdleManager>();
    const auto manage = [](IdlePropsBaseClass& element, int level) {
        element.GetManagerList().push_back(std::make_shared<ManagerObject>());
        element.managerIndex = 0;
        element.idleLevel = level;
    };
    hub.productionIdlesProps.at(0).unlocked = true;
    // In each round one link stays at level 0 and the others at 200, and the saved record must
    // name the slow one. All three need a manager first. Later rounds add further managers, but
    // index 0 still picks the first.
    for (const auto& [floor, train, harbour, weakest] :
         {std::tuple{0, 200, 200, "Floor"}, {200, 0, 200, "Train"}, {200, 200, 0, "Ship"}}) {
        manage(hub.productionIdlesProps.at(0), floor);
        manage(hub.carIdleProps, train);
        manage(hub.harbourIdleProps, harbour);
        ledger().SaveContinentToJSON();
        auto parts = saved().ProductionSceneDatas.at(0).productionType;
        EXPECT_EQ(parts.at(0).idleTypeName, weakest);
        EXPECT_GT(productionRate(parts, 1), 0);
    }
}

TEST_F(Ledger, AnUnlockGoesIntoTheLedgerOfTheScenesOwnContinent) {
    begin();
    EXPECT_EQ(ledger().getIdleCashValueForScene("A2"), 0);
    change(FileType::IcecreamContinent, {{"Scene_A2", 10}}, 100);
    ledger().createNewProductionSceneData("Scene_B2");
    ledger().createNewProductionSceneData("Scene_D1");
    // A new scene brings 8 workers with it, so 100 - 10 - 8 = 82 places are left.
    EXPECT_EQ(ledger().getAmountOfFreeResidentPlaces(Location::Location2), 82);
    EXPECT_EQ(saved(FileType::IcecreamContinent).ProductionSceneDatas.at(1).sceneName, "Scene_B2");
    ASSERT_EQ(saved().ProductionSceneDatas.size(), 2u);
    EXPECT_EQ(saved().ProductionSceneDatas.at(1).sceneName, "Scene_D1");
}

TEST_F(Ledger, APrestigeStartsTheSceneOverAndSendsOnlyItsWorkersAway) {
    begin();
    change(FileType::ChocContinent, {{"Scene_D1", 8}, {"Scene_A1", 30}}, 50);
    enter("Scene_A1");
    scripts<IdleManager>()->carIdleProps.idleLevel = 40;
    scripts<GameManager>()->setCashMoney(Location::Location1, 3e22);
    wait(1);
    // A2 is not the open scene, so this call must change nothing. The counter of 1 and the exact
    // cash below would show it if it did.
    Prestige::resetScene("A2", 1);
    Prestige::resetScene("A1", Prestige::getPrice("A1", 0));
    wait(2);

    EXPECT_EQ(scripts<IdleManager>()->getPrestigeCounterForScene(), 1);
    EXPECT_EQ(scripts<IdleManager>()->carIdleProps.idleLevel, 0);
    EXPECT_DOUBLE_EQ(scripts<GameManager>()->getCashMoney(), 3e22 - 2.33e22);
    // Of the 38 planted workers the 30 of Scene_A1 are gone, and the 8 of Scene_D1 stay.
    EXPECT_EQ(ledger().getTotalWorkersInContinent(), 8);
}

} // namespace
} // namespace quorrin
