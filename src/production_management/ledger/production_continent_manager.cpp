/*
 * Keeps one continent's records in memory between reading and writing its ledger file. Creation
 * reads the file, takes over the totals and lets each record accrue up to now; the first frame
 * with a production scene then hands that scene its accrued cash. Saving writes a copy in which
 * the open scene's record is brought up to date. Questions about the other continent are answered
 * from its file, without changing what is held here.
 */
#include "production_management/ledger/production_continent_manager.hpp"

#include "city/happiness/happiness_controller.hpp"
#include "city/state/city_manager.hpp"
#include "core/logging/orvel_logger.hpp"
#include "core/save/save_load_manager.hpp"
#include "core/scripts.hpp"
#include "core/state/game_manager.hpp"
#include "platform/scene/scenes.hpp"
#include "platform/text/strings.hpp"
#include "production_management/ledger/production_continent_data.hpp"
#include "production_management/ledger/production_scene.hpp"
#include "quests/story/quest_manager.hpp"

#include <algorithm>

namespace quorrin {
namespace {

// Equals what ProductionScene counts at the lowest levels: 6 on one floor, 1 on the train and 1 at
// the harbour.
constexpr int workersOfNewScene = 8;

struct LedgerState {
    bool sceneJustLoaded = true;
};

// The digit in the name decides: "Scene_B2" belongs to Location2. The test for "1" comes first, so
// a name holding both digits goes to Location1, as does a name that fits nothing, after logging an
// error.
Location continentOfScene(const std::string& sceneName) {
    if (sceneName == "Choclate_City" || contains(sceneName, "1")) return Location::Location1;
    if (sceneName == "Icecream_City" || contains(sceneName, "2")) return Location::Location2;
    OrvelLogger::Error("Didnt find any filetype for continent to load with sceneName = " + sceneName);
    return Location::Location1;
}

FileType fileOf(Location continent) {
    return continent == Location::Location2 ? FileType::IcecreamContinent : FileType::ChocContinent;
}

std::optional<ProductionContinentData> readLedger(Location continent) {
    return SaveLoadManager::LoadFromJSon<ProductionContinentData>(fileOf(continent));
}

// The pointer leads into the vector, so it must not be used after a record has been added.
ProductionSceneData* findRecord(std::vector<ProductionSceneData>& records, const std::string& sceneName) {
    const auto found = std::ranges::find(records, sceneName, &ProductionSceneData::sceneName);
    return found == records.end() ? nullptr : &*found;
}

void addNewScene(std::vector<ProductionSceneData>& records, const std::string& sceneName) {
    // A scene already listed keeps its record as it is, so entering it twice does no harm to its
    // workers or parts.
    if (!findRecord(records, sceneName)) records.push_back({sceneName, workersOfNewScene, Time::clock()});
}

bool isContinentName(const std::string& name) {
    return name == "Chocolate" || name == "Ice";
}

} // namespace

bool ProductionContinentManager::sceneJustLoaded() {
    return runState<LedgerState>().sceneJustLoaded;
}

void ProductionContinentManager::onCreate() {
    // Settles which file this component reads and saves from here on.
    location = continentOfScene(object().scene().name());
    // Even with no file the open scene has to look for its record, or it would never get one.
    runState<LedgerState>().sceneJustLoaded = true;
    loadFromJSON();
}

void ProductionContinentManager::loadFromJSON() {
    std::optional<ProductionContinentData> data = readLedger(location);
    if (!data) return;
    // The quests are handed over only here, not in reloadAllScenesForContinent, so a reload leaves
    // those that QuestManager holds alone. It has to happen before `data` is moved away.
    if (const auto quests = scripts<QuestManager>()) {
        quests->loadChocQuestsFromJson(data->activeChocolateQuest);
        quests->loadIceQuestsFromJson(data->activeIcecreamQuest);
    }
    takeOver(std::move(*data));
}

// The records and totals in memory give way to those in the file, so changes that were not saved
// before are lost.
void ProductionContinentManager::reloadAllScenesForContinent() {
    if (auto data = readLedger(location)) takeOver(std::move(*data));
}

void ProductionContinentManager::takeOver(ProductionContinentData data) {
    // The city needs the worker count to work out the happiness.
    totalWorkersInContinent = data.totalWorkers;
    totalHouseCapacityForContinent = data.totalHouseCapacity;
    // This factor goes into every record's rate below, so it has to be known before any of them
    // accrues.
    const double happinessFactor = scripts<CityManager>()->startHappinessCalculationAndReturnFactor();

    allScenesForContinent = std::move(data.ProductionSceneDatas);
    idleCashValuesPerSecond.clear();
    for (ProductionSceneData& record : allScenesForContinent)
        calculateIdleCashAtStart(record, happinessFactor);
    // Makes the open scene take over its cash once more, from the record just read.
    runState<LedgerState>().sceneJustLoaded = true;
}

void ProductionContinentManager::calculateIdleCashAtStart(ProductionSceneData& record, double happinessFactor) {
    const IdleNumber rate = productionRate(record.productionType, happinessFactor);
    // The full rate is kept for getIdleCashValueForScene; calculateIdleCashValueToAdd is the one
    // that cuts it down to a closed scene's share.
    idleCashValuesPerSecond[record.sceneName] = rate;
    record.accrueUntil(Time::clock(), rate);
}

IdleNumber ProductionContinentManager::calculateIdleCashValueToAdd(std::vector<ProductionType>& parts,
                                                                   double happinessFactor) {
    return closedShareOf(productionRate(parts, happinessFactor));
}

// Tries each frame until there is a ProductionScene. In a scene without one the flag simply stays
// set.
void ProductionContinentManager::onFrame() {
    if (sceneJustLoaded() && scripts<ProductionScene>()) handRecordToOpenScene();
}

void ProductionContinentManager::handRecordToOpenScene() {
    // Cleared first, so one reading of the file hands over its cash once.
    runState<LedgerState>().sceneJustLoaded = false;
    ProductionScene& scene = *scripts<ProductionScene>();
    if (const ProductionSceneData* record = findRecord(allScenesForContinent, scene.sceneName()))
        scene.idleCashValue = record->idleCashValue;
    else
        allScenesForContinent.push_back(
            {scene.sceneName(), scene.calculateTotalWorkersInScene(), 0, scene.createAndFillProductionType()});
}

void ProductionContinentManager::SaveContinentToJSON() {
    ProductionContinentData data;
    // A copy is changed, so the record in memory keeps its cash and time. Closed scenes are
    // written with what they have accrued so far.
    data.ProductionSceneDatas = allScenesForContinent;
    const auto scene = scripts<ProductionScene>();
    if (ProductionSceneData* open = scene ? findRecord(data.ProductionSceneDatas, scene->sceneName()) : nullptr) {
        open->productionType = scene->createAndFillProductionType();
        open->savedDateTimeTicks = Time::clock();
        open->idleCashValue = 0; // It has been handed over to the scene.
    }
    data.totalHouseCapacity = totalHouseCapacityForContinent;
    // Needs the capacity set just above, as that caps the sum; with the default of 0 the total
    // would come out as 0.
    data.recountWorkers();
    if (const auto quests = scripts<QuestManager>()) {
        data.activeChocolateQuest = quests->getChocolateContinentQuest();
        data.activeIcecreamQuest = quests->getIcecreamContinentQuest();
    }
    SaveLoadManager::SaveToJSon(fileOf(location), data);
}

// On this continent the record goes into memory first, as the next save would otherwise overwrite
// the file without it. For the other continent the file is read, extended and written back, which
// carries its capacity and quests along; if there is no file, an empty ledger is the start.
void ProductionContinentManager::createNewProductionSceneData(const std::string& sceneName) {
    const Location continent = continentOfScene(sceneName);
    if (continent == location) {
        addNewScene(allScenesForContinent, sceneName);
        SaveContinentToJSON();
        return;
    }
    ProductionContinentData other = readLedger(continent).value_or(ProductionContinentData());
    addNewScene(other.ProductionSceneDatas, sceneName);
    other.recountWorkers();
    SaveLoadManager::SaveToJSon(fileOf(continent), other);
}

int ProductionContinentManager::getAmountOfFreeResidentPlaces(Location continent) const {
    if (continent == location) return getAmountOfFreeResidentPlaces();
    const std::optional<ProductionContinentData> other = readLedger(continent);
    // Without a file the other continent has no houses to offer, hence 0.
    return other ? other->totalHouseCapacity - other->totalWorkers : 0;
}

void ProductionContinentManager::addWorkersToSceneAndContinent(int workersToAdd) {
    const auto scene = scripts<ProductionScene>();
    ProductionSceneData* record = scene ? findRecord(allScenesForContinent, scene->sceneName()) : nullptr;
    // Without an open production scene or its record nothing is changed, neither the total nor the
    // city.
    if (!record) {
        OrvelLogger::Error("active Scene wasn't found in allScenesForContinent!");
        return;
    }
    // Record and total rise together, because saving adds the total up anew from the records.
    record->totalAmountOfWorkers += workersToAdd;
    totalWorkersInContinent += workersToAdd;
    scripts<CityManager>()->checkAndFillFreeSpaces(workersToAdd);
}

void ProductionContinentManager::setTotalNumberForWorkersInScene(const std::string& continent,
                                                                 const std::string& sceneId) {
    ProductionSceneData* record = findRecord(allScenesForContinent, "Scene_" + sceneId);
    // The exchange empties the record and passes on its old count: a scene of 25 in a total of 100
    // leaves 0 and 75. A second call removes 0. The continent's name is tested beforehand, so a
    // record is not emptied while the total stays.
    if (record && isContinentName(continent))
        removeWorkersInContinent(continent, std::exchange(record->totalAmountOfWorkers, 0));
}

void ProductionContinentManager::removeWorkersInContinent(const std::string& continent, int removed) {
    if (isContinentName(continent)) totalWorkersInContinent -= removed;
}

std::string ProductionContinentManager::getContinentNameByLocation() const {
    switch (GameManager::getCurrentLocation()) {
    case Location::Location1: return "Chocolate";
    case Location::Location2: return "Ice";
    default: return "";
    }
}

double ProductionContinentManager::getIdleCashValueForActiveScene() const {
    const auto scene = scripts<ProductionScene>();
    return scene ? scene->idleCashValue.getValue() : 0;
}

IdleNumber ProductionContinentManager::getTotalIdleCashForContinent(const IdleNumber& newValue,
                                                                    const std::string& sceneName) {
    const double happinessFactor = scripts<HappinessController>()->getHappinessFactor();
    IdleNumber total;
    // `newValue` counts only if the named scene has a record; with no such record it is left out
    // of the sum.
    for (ProductionSceneData& record : allScenesForContinent)
        total += record.sceneName == sceneName ? newValue
                                               : calculateIdleCashValueToAdd(record.productionType, happinessFactor);
    return total;
}

double ProductionContinentManager::getIdleCashValueForScene(const std::string& sceneId) const {
    const Location continent = locationOf(sceneId);
    Rates rates =
        continent == location ? idleCashValuesPerSecond : loadIdleCashValueFromJSONForMapPrestigeScene(continent);
    // `rates` is a local copy, so looking up an unknown name adds its empty entry there and not to
    // the ledger's own rates.
    return rates["Scene_" + sceneId];
}

ProductionContinentManager::Rates
ProductionContinentManager::loadIdleCashValueFromJSONForMapPrestigeScene(Location locationNeeded) const {
    // The happiness as it stands: catching up on the time away once more would charge for it twice.
    const double happinessFactor = scripts<HappinessController>()->getHappinessFactor();
    Rates rates;
    // Only rates are worked out from the file; no record accrues and nothing is written back.
    if (auto data = readLedger(locationNeeded))
        for (ProductionSceneData& record : data->ProductionSceneDatas)
            rates[record.sceneName] = productionRate(record.productionType, happinessFactor);
    return rates;
}

} // namespace quorrin
