/*
 * Composes a player's saved state in memory and turns it into the files that the game loads. The
 * constructor fills the records for a stage of progress, and the build methods may then replace
 * parts of them until write() stores everything as JSON. start() writes, boots the harness again
 * and loads the saved scene directly, while restart() closes a running game and brings it back
 * later. Time stamps are taken from harness.options.clock at the moment of building, so a test
 * that wants another time sets the clock before it constructs the save.
 */
#include "support/saves/progress.hpp"

#include "city/buildings/building_tables.hpp"
#include "core/save/file_type.hpp"
#include "core/state/location.hpp"
#include "platform/storage/files.hpp"
#include "quests/story/story_stages.hpp"

namespace quorrin {
namespace {

constexpr int floorCount = 30;
constexpr int floorsPerBarrier = 5;
constexpr Location chocolate = Location::Location1, iceCream = Location::Location2;

// Appends a manager and links the element to it by position, so the index must be taken before the
// push: the third manager of a list gets index 2. Floors share one list per scene, while the train
// and the base each have their own. The portrait number starts over after portraitsPerTitle
// managers.
void hire(IdlePropsBaseClass& element, ManagerList& managers) {
    auto manager = std::make_shared<ManagerObject>();
    manager->managerName = "Minty Crumble";
    manager->effectType = ManagerObject::Effect::MoveSpeedIncrease;
    manager->effectValue = 2;
    manager->effectTime = 60;
    manager->coolDownTime = 300;
    manager->priceOfManager = 100.0;
    manager->spriteIndex = static_cast<int>(managers.size()) % ManagerObject::portraitsPerTitle;
    element.managerIndex = static_cast<int>(managers.size());
    managers.push_back(manager);
}

// Makes a record for every building in the table, of which the first `count` are unlocked at
// `level` and the others stay locked at level 1. The name field is passed as a member pointer
// because the food and entertainment records call it differently.
template <class Record>
std::vector<Record> supplyBuildings(std::span<const BuildingTerms> table, std::string Record::*name, Location location,
                                    int count, int level) {
    std::vector<Record> records;
    for (const BuildingTerms& terms : table) {
        Record& record = records.emplace_back();
        record.*name = terms.nameIn(location);
        // The new record is already counted here: with a count of 2, sizes 1 and 2 pass and size 3
        // does not.
        record.isUnlocked = std::ssize(records) <= count;
        record.level = record.isUnlocked ? level : 1;
        record.maxSupplyCapacity = terms.capacityAt(record.level);
        record.unlockCost = terms.unlockPrice;
        record.upgradeCost = terms.levelUpCostAt(record.level, location);
    }
    return records;
}

// Runs for every stage but NewGame, and replaces the cityTutorialStage of -1 that the constructor
// sets at first.
void finishTutorials(SavedGame& save) {
    save.game.productionTutorialStage = 20;
    save.game.cityTutorialStage = 22;
    save.game.mapTutorialSteps = 5;
    save.game.tutAfterFirstProd = 1;
    save.game.ratedGame = "declined";
    save.cities.cityWasReached = true;
    for (const char* mark :
         {"ObservatoryUnlocked", "DailyQuestOpened", "CustomizeCandyTutorial", "BlockadeClicked", "A2Intro"})
        save.preferences.set(mark, 1);
}

void setWealth(SavedGame& save, double cash, double diamonds, double superCandies) {
    save.game.savedCashMoney = save.game.savedIceCashMoney = cash;
    save.game.savedSuperCashMoney = diamonds;
    save.game.savedCandies = save.game.savedIcecreamCandies = superCandies;
}

// Puts both continents at the same stage. Each counter is one more than the number of the stage's
// first task: a first task of 12 gives 13.
void setStoryStage(SavedGame& save, int stage) {
    save.quests.storyStageChocolate = save.quests.storyStageIcecream = stage;
    save.quests.storyQuestCounterChocolate = StoryStages::of(chocolate).firstTaskOf(stage) + 1;
    save.quests.storyQuestCounterIcecream = StoryStages::of(iceCream).firstTaskOf(stage) + 1;
}

} // namespace

SavedGame::SavedGame(Harness& harness, Progress progress, const std::string& sceneId) : harness(harness) {
    if (!harness.isRunning()) harness.boot();
    game.savedActiveSceneId = sceneId;
    game.savedVersion = harness.device().appVersion();
    game.savedDayTimeTicks = harness.options.clock;
    game.openedCardSceneForFirstTime = true;
    game.cityTutorialStage = -1;
    preferences.set("PrivacyAgreement", 1).set("UpdatedToNewQuestCounter", "true");
    setWealth(*this, 250, 20, 50'000);

    switch (progress) {
    // Returning here skips the finished tutorials and the scenes built below. `scenes` stays
    // empty, by which write() recognises a new game. The ice cream amounts are cleared because
    // setWealth gives both continents the same.
    case Progress::NewGame: game.savedIceCashMoney = game.savedIcecreamCandies = 0.0; return;
    case Progress::TutorialDone:
        setWealth(*this, 1e6, 500, 1e6);
        setStoryStage(*this, 2);
        buildCity(chocolate, 3, 1, 1);
        buildScene("A1", 3, 9, false);
        break;
    case Progress::MidGame:
        setWealth(*this, 1e30, 5000, 1e10);
        setStoryStage(*this, 8);
        for (const Location location : {chocolate, iceCream})
            buildCity(location, 6, 2, 2);
        buildMachines(60);
        for (const char* id : {"A1", "B1", "A2"})
            buildScene(id, 8, 119, true);
        break;
    case Progress::LateGame:
        setWealth(*this, 1e150, 100'000, 1e18);
        setStoryStage(*this, 23);
        for (const Location location : {chocolate, iceCream})
            buildCity(location, 10, 3, maxBuildingLevel);
        buildMachines(200);
        for (const char* id : {"A1", "B1", "D1", "E1", "F1", "A2", "B2", "D2", "E2", "F2"})
            buildScene(id, floorCount, 449, true);
        break;
    }
    finishTutorials(*this);
    const bool isOnIce = sceneId.ends_with('2') || sceneId == icecreamCityName;
    // Fills in what the chosen scene needs but the stage did not build. For TutorialDone at "B2"
    // that is the ice cream city, then A2, then B2 itself; for LateGame at "B2" it is nothing, and
    // the floors built above keep their level.
    if (isOnIce && !city(iceCream).isUnlocked) buildCity(iceCream, 3, 1, 1);
    if (isOnIce && !scenes.contains("A2")) buildScene("A2", 3, 9, false);
    if (!isCityName(sceneId) && !scenes.contains(sceneId)) buildScene(sceneId, 3, 9, false);
}

// Finds the entry or adds one, so asking for an unknown scene changes the save. The entries are
// held by shared pointers, so the reference stays valid when the list grows.
SceneInfo& SavedGame::sceneInfo(const std::string& sceneId) {
    for (const auto& info : game.savedSceneInfos)
        if (info->SceneId == sceneId) return *info;
    return *game.savedSceneInfos.emplace_back(std::make_shared<SceneInfo>(SceneInfo{.SceneId = sceneId}));
}

City& SavedGame::city(Location location) {
    return location == chocolate ? cities._ChoclateCity : cities._IcecreamCity;
}

// Replaces the scene as a whole: a second call for the same id drops whatever was set in it
// before.
void SavedGame::buildScene(const std::string& sceneId, int floors, int level, bool managed) {
    sceneInfo(sceneId).NumUnlockedFloors = floors;
    // Barriers are counted from 1: 3 or 5 floors give 1, 6 give 2 and 30 give 6. No floors at all
    // also give 1.
    sceneInfo(sceneId).BlockadeNr = std::max(0, floors - 1) / floorsPerBarrier + 1;

    SaveData& scene = scenes[sceneId] = {};
    scene.savedVersion = "1.0";
    scene.savedDateTimeTicks = harness.options.clock;
    scene.savedFloorIdleManagerBuyPrice = 100.0;
    // Locked floors have records too, so every scene holds thirty, whatever the number of open
    // floors.
    scene.savedFloorIdles.resize(floorCount);
    for (int index = 0; index < floorCount; ++index) {
        FloorIdleProps& floor = scene.savedFloorIdles[index];
        floor.idleName = "Floor" + std::to_string(index);
        floor.unlocked = index < floors;
        floor.idleLevel = floor.unlocked ? level : 0;
        if (floor.unlocked && managed) hire(floor, scene.savedFloorIdleManagerList);
    }
    const auto build = [&](auto& element) {
        // The defaults come first, since they could otherwise overwrite the level and price set
        // after them.
        element.setFromDefault();
        element.idleLevel = level;
        element.managerBuyPrice = 100.0;
        if (managed) hire(element, element.IdleManagerList);
    };
    build(scene.SavedCarIdleProps);
    build(scene.SavedBaseIdleProps);

    // Any id that does not end in 1 is booked on the ice cream continent. The ledger is created on
    // first use, and write() saves only ledgers that exist.
    auto& records = ledgers[sceneId.ends_with('1') ? chocolate : iceCream].ProductionSceneDatas;
    const std::string sceneName = "Scene_" + sceneId;
    // Building a scene again updates its record instead of adding a second one, which would count
    // its workers twice.
    auto record = std::ranges::find(records, sceneName, &ProductionSceneData::sceneName);
    if (record == records.end()) record = records.insert(records.end(), {sceneName});
    // Three workers for the scene and six for each open floor: 3 floors give 21, 30 floors give
    // 183.
    record->totalAmountOfWorkers = 3 + 6 * floors;
    record->savedDateTimeTicks = harness.options.clock;
}

void SavedGame::buildCity(Location location, int houses, int supplyBuildingCount, int level) {
    City& town = city(location);
    town.isUnlocked = true;
    // Without this mark the unfed workers count as hungry since year 1, and the scene opens at happiness 0.
    town.timeWhenLastHappinessDecreaseStarted = harness.options.clock;
    town._housesData.clear();
    // A reference into the ledger, reset and then summed over the built houses only, so that the
    // ledger and the city agree on the room there is.
    int& capacity = ledgers[location].totalHouseCapacity = 0;
    for (const BuildingTerms& terms : houseTerms) {
        // Compared before the house is added, hence `<`: with 3 houses, sizes 0, 1 and 2 count as
        // built.
        const bool isBuilt = std::ssize(town._housesData) < houses;
        const int houseLevel = isBuilt ? level : 1;
        town._housesData.push_back({houseLevel, terms.capacityAt(houseLevel), terms.unlockPrice,
                                    terms.levelUpCostAt(houseLevel, location), isBuilt});
        if (isBuilt) capacity += terms.capacityAt(houseLevel);
    }
    town._foodStationsData =
        supplyBuildings(foodStationTerms, &SaveFoodData::foodStationName, location, supplyBuildingCount, level);
    town._entertainmentsData = supplyBuildings(entertainmentTerms, &SaveEntertainmentData::entertainmentName, location,
                                               supplyBuildingCount, level);
    town._SpecialBuildingDatas.clear();
    // One fewer of these is unlocked than of the supply buildings: a count of 1 opens none, 2
    // opens the first, 3 opens two.
    for (const BuildingTerms& terms : specialBuildingTerms)
        town._SpecialBuildingDatas.push_back({terms.nameIn(location), terms.unlockPrice, 0,
                                              std::ssize(town._SpecialBuildingDatas) + 1 < supplyBuildingCount});
    (location == chocolate ? cities.savedDateTimeTicks : cities.savedIcecityDateTimeTicks) = harness.options.clock;
}

void SavedGame::buildMachines(int level) {
    // Starting from fresh machines lets a later call also lower the level.
    machines = {};
    for (SCMElement& element : machines.chocolate) {
        element.unlock();
        // Goes up step by step through upgradeLevel, so that whatever else an upgrade changes
        // keeps pace with the level.
        while (element.levelElement < level)
            element.upgradeLevel();
    }
    // Only the chocolate elements are worked on; the ice cream ones take over the result.
    machines.icecream = machines.chocolate;
}

// The harness is booted for its file service and killed at the end, so a caller has to boot it
// again to play.
void SavedGame::write() {
    harness.boot();
    const auto save = [](FileType type, const auto& record) {
        service<Files>().write(fileNameOf(type), toJson(record));
    };
    save(FileType::Game, game);
    // Without any scene, changes to cities, machines or quests are not written. A test that alters
    // them on a new game has to build a scene too.
    if (!scenes.empty()) {
        save(FileType::City, cities);
        save(FileType::SuperCandyMachine, machines);
        save(FileType::QuestCounter, quests);
    }
    for (const auto& [id, scene] : scenes)
        save(fileTypeNamed(id), scene);
    for (auto& [location, ledger] : ledgers) {
        // Recounted just before saving, so that the totals include scenes built or changed since
        // the constructor.
        ledger.recountWorkers();
        save(location == chocolate ? FileType::ChocContinent : FileType::IcecreamContinent, ledger);
    }
    // As the game does, no preferences are no file, never an empty one.
    if (preferences.size() > 0)
        service<Files>().write("preferences.json", preferences.dump());
    else
        service<Files>().remove("preferences.json");
    harness.kill();
}

void SavedGame::start() {
    write();
    harness.boot();
    const std::string& id = game.savedActiveSceneId;
    // City ids are scene names already; a production id needs the prefix, so "A1" becomes
    // "Scene_A1".
    const std::string sceneName = isCityName(id) ? id : "Scene_" + id;
    Scenes::load(sceneName);
    harness.waitForScene(sceneName);
    harness.wait(1);
}

void startAt(Harness& harness, Progress progress, const std::string& sceneId) {
    SavedGame(harness, progress, sceneId).start();
}

// The order matters: the game closes at the old time, and only then does the clock move on, so the
// next launch finds `secondsAway` seconds gone by.
void restart(Harness& harness, double secondsAway) {
    harness.quit();
    harness.options.clock = addSeconds(harness.options.clock, secondsAway);
    harness.launch();
    // The count is checked first, because before any scene is loaded there is no base scene to
    // name.
    harness.waitUntil([] { return Scenes::count() > 0 && Scenes::baseName() != "StartAnimation"; }, 30,
                      "the saved scene");
    harness.wait(1);
}

} // namespace quorrin
