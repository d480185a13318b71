/*
 * Loads the saved cities, watches over supplies and happiness, and writes the state back. In a
 * city scene it works on the live buildings, in a production scene on the saved records; isCity
 * and hasRecords decide which. Every frame it ends supplies that have run out and marks their need
 * as short, and while a need is short, an hourly step lowers the happiness. The records of an open
 * city lag behind its buildings until saveCityToJson copies them over.
 */
#include "city/state/city_manager.hpp"

#include "city/buildings/building_tables.hpp"
#include "city/happiness/happiness_controller.hpp"
#include "city/happiness/happiness_rules.hpp"
#include "city/offline/city_offline_manager.hpp"
#include "city/state/city_controller.hpp"
#include "city/state/city_data.hpp"
#include "core/logging/orvel_logger.hpp"
#include "core/save/save_load_manager.hpp"
#include "core/scripts.hpp"
#include "core/state/location.hpp"
#include "core/tutorial/tutorial_controller.hpp"
#include "platform/scene/scenes.hpp"
#include "platform/services/log.hpp"
#include "platform/text/numbers.hpp"
#include "production_management/ledger/production_continent_manager.hpp"
#include "production_management/machine/scm_element_manager.hpp"
#include "progression/skills/skill_tree_manager.hpp"
#include "quests/daily/daily_quest_manager.hpp"
#include "shop_online/shop/shop_items_manager.hpp"

namespace quorrin {

namespace {

constexpr auto X2BoostName = "x2";
constexpr float boostSeconds = 4 * secondsPerHour;
/// Up to this stage of the production tutorial nobody grows unhappy.
constexpr int lastCarefreeStage = 16;

// Reached through runState by the static functions, which therefore need no CityManager at hand.
struct CityRunState {
    bool isCitySceneLoaded = false;
    bool reachedCity = false;
    std::vector<int> boostCounters;
};

// Stage 16 is still carefree, stage 17 is not.
bool isCarefree() {
    return TutorialController::getTutorialStageForProdScene() <= lastCarefreeStage;
}

bool continentHasWorkers() {
    return scripts<ProductionContinentManager>()->getTotalWorkersInContinent() > 0;
}

template <class Building>
Handle<Building> buildingAt(const std::vector<Handle<Building>>& buildings, int index) {
    // An index outside the list gives an empty handle. The signed size keeps a negative index from
    // being compared as a huge unsigned number.
    return index >= 0 && index < std::ssize(buildings) ? buildings[index] : nullptr;
}

/// A list of another length dates from before the first visit, so the buildings keep the scene's values.
template <class Building, class Record>
void handOut(const std::vector<Record>& records, const std::vector<Handle<Building>>& buildings,
             void (Building::*take)(const Record&)) {
    if (records.size() != buildings.size()) return;
    for (std::size_t i = 0; i < records.size(); ++i)
        (*buildings[i].*take)(records[i]);
}

template <class Building, class Record>
std::vector<Record> recordsOf(const std::vector<Handle<Building>>& buildings, Record (Building::*save)() const) {
    std::vector<Record> records;
    for (const auto& building : buildings)
        records.push_back((*building.*save)());
    return records;
}

// In a city the result points to buildings, in a production scene to saved records, so callers
// treat both alike. The record pointers lead into the vector itself and are good only until that
// list is replaced or resized; fetch them anew for each use.
template <class Building, class Record>
std::vector<Supply*> suppliesOf(const std::vector<Handle<Building>>& buildings, std::vector<Record>* records) {
    std::vector<Supply*> supplies(buildings.begin(), buildings.end());
    if (records)
        for (Record& record : *records)
            supplies.push_back(&record);
    return supplies;
}

int guestsOf(const std::vector<Supply*>& supplies) {
    int workers = 0;
    for (const Supply* supply : supplies)
        workers += supply->actualSupply;
    return workers;
}

} // namespace

// The new game stands in from the start, so that there is a city to work with even when no file
// can be loaded.
CityManager::CityManager()
    : cities(std::make_unique<CityData>(CityData::forNewGame())), boostInfo(std::make_shared<BoostInfo>(X2BoostName)) {}

// Defined here because destroying the unique_ptr needs the complete CityData.
CityManager::~CityManager() = default;

std::vector<int>& CityManager::CityBoostCounterForQuest() {
    return runState<CityRunState>().boostCounters;
}

bool CityManager::playerReachedCityAtLeastOnce() {
    return runState<CityRunState>().reachedCity;
}

bool CityManager::CitySceneLoaded() {
    return runState<CityRunState>().isCitySceneLoaded;
}

// Loading and saving.

void CityManager::onCreate() {
    currentlyActiveSceneName = object().scene().name();
    isCity = isCityName(currentlyActiveSceneName);
    // The buildings must be found before loading, which hands them their records.
    if (isCity) findBuildings();

    bool& reachedCity = runState<CityRunState>().reachedCity;
    if (auto saved = SaveLoadManager::LoadFromJSon<CityData>(FileType::City)) {
        *cities = std::move(*saved);
        reachedCity = cities->cityWasReached;
        // A file can exist before the first visit to a city. Then just the first house is
        // restored, and the other buildings keep the scene's values.
        reachedCity ? loadEverything() : loadFirstHouse();
    } else {
        startNewCities();
    }
    // Comes last because loading overwrites the flag with the file's value, which also has to
    // choose the branch above.
    if (isCity) reachedCity = true;
}

void CityManager::findBuildings() {
    OrvelLogger::Info("City scene was found wit name = " + currentlyActiveSceneName);
    const Handle<Object> content = find("CityCanvas/Content");
    cityController = content->getInParent<CityController>();
    // Records are matched to buildings by position in these lists. Reordering the children in the
    // scene would hand saved levels and supplies to the wrong buildings.
    houses = content->child("Houses")->getAllInChildren<House>();
    EntertainmentList = content->child("Entertainments")->getAllInChildren<Entertainment>();
    FoodStationList = content->child("FoodStations")->getAllInChildren<Food>();
    SpecialBuildingList = content->child("SpecialBuildings")->getAllInChildren<SpecialBuilding>();
}

void CityManager::startNewCities() {
    // Relies on CityData::forNewGame having put one house into this list.
    const int firstHouseCapacity = cities->_ChoclateCity._housesData.front().maxCapacity;
    scripts<ProductionContinentManager>()->setTotalCapacityForContinent(firstHouseCapacity);
    scripts<HappinessController>()->setHappiness(fullHappiness);
    OrvelLogger::Info("Created new CityProps");
}

void CityManager::loadFirstHouse() {
    // The first house belongs to the chocolate city, so its saved moment is used here.
    CityOfflineManager::oldDateTime() = cities->savedDateTimeTicks;
    const auto& records = cities->_ChoclateCity._housesData;
    if (isCity && !records.empty()) houses.front()->setHouseDataFromJson(records.front());
    scripts<HappinessController>()->setHappiness(fullHappiness);
}

void CityManager::loadEverything() {
    if (cities->boostCounterForQuest.empty())
        CityBoostCounterForQuest().push_back(0);
    else
        CityBoostCounterForQuest() = cities->boostCounterForQuest;

    // Has to run before the two counts below: they read the buildings or, once hasRecords is set,
    // the records.
    isCity ? loadBuildings() : loadRecords();
    // Counted before onFrame gets to end supplies that ran out in the meantime.
    entertainment.suppliedAtLoad = guestsOf(entertainmentSupplies());
    food.suppliedAtLoad = guestsOf(foodSupplies());

    const City& city = getCurrentlyUsedCity();
    scripts<HappinessController>()->setHappiness(city.happiness);
    ticksSinceHappinessDecreaseStartsAgain = city.timeWhenLastHappinessDecreaseStarted;
    // The file keeps one moment for both needs and not which of them was short, so a running
    // shortage marks both.
    food.isShort = entertainment.isShort = ticksSinceHappinessDecreaseStartsAgain != 0;
}

void CityManager::loadBuildings() {
    const City& city = getCurrentlyUsedCity();
    CityOfflineManager::oldDateTime() = savedMoment();
    handOut(city._housesData, houses, &House::setHouseDataFromJson);
    handOut(city._entertainmentsData, EntertainmentList, &Entertainment::setEntertainmentDataFromJson);
    handOut(city._foodStationsData, FoodStationList, &Food::setFoodDateFromJson);
    handOut(city._SpecialBuildingDatas, SpecialBuildingList, &SpecialBuilding::setSpecialBuildingDateFromJson);
    // CityOfflineManager waits for this flag, so it is raised after the saved moment and the
    // buildings are in place.
    runState<CityRunState>().isCitySceneLoaded = true;
    // From here on the manager and the record share one boost object. A record without a boost
    // leaves the manager's own in use.
    if (city.X2Boost) boostInfo = city.X2Boost;
}

void CityManager::loadRecords() {
    const City& city = getCurrentlyUsedCity();
    // A list of the wrong length comes from a city that was not yet saved in full. Then hasRecords
    // stays unset, and a production scene finds no supplies to end or fill.
    if (city._entertainmentsData.size() != entertainmentTerms.size())
        OrvelLogger::Error("Didnt found entertainment data!");
    else if (city._foodStationsData.size() != foodStationTerms.size())
        OrvelLogger::Error("Didnt found foodStations data!");
    else if (city._SpecialBuildingDatas.size() != specialBuildingTerms.size())
        OrvelLogger::Error("Didnt found SpecialBuilding data!");
    else
        hasRecords = true;
}

void CityManager::saveCityToJson() {
    // A production scene has no buildings to copy: it changes the records in place, and they are
    // written as they are.
    if (isCity) copyBuildingsIntoRecord();
    cities->boostCounterForQuest = CityBoostCounterForQuest();
    cities->cityWasReached = playerReachedCityAtLeastOnce();
    SaveLoadManager::SaveToJSon(FileType::City, *cities);
}

// Only a city writes its happiness: a production scene works out the loss anew from the same saved values.
void CityManager::copyBuildingsIntoRecord() {
    City& city = getCurrentlyUsedCity();
    city.name = currentlyActiveSceneName;
    city.happiness = HappinessController::getHappiness();
    city.timeWhenLastHappinessDecreaseStarted = ticksSinceHappinessDecreaseStartsAgain;
    city._housesData = recordsOf(houses, &House::saveHouseDataToJSON);
    city._entertainmentsData = recordsOf(EntertainmentList, &Entertainment::SaveEntertainmentDataToJSON);
    city._foodStationsData = recordsOf(FoodStationList, &Food::SaveFoodDataToJSON);
    city._SpecialBuildingDatas = recordsOf(SpecialBuildingList, &SpecialBuilding::SaveSpecialBuildingDataToJSON);
    city.X2Boost = boostInfo;
    // The next absence is measured from here. Since production scenes do not come this way, time
    // spent in them counts as time away from the city.
    savedMoment() = Time::clock();
}

bool CityManager::isOnIcecreamContinent() const {
    // A name that ends in 2 belongs to the ice-cream continent; every other name falls to the
    // chocolate city.
    return currentlyActiveSceneName == icecreamCityName || currentlyActiveSceneName.ends_with('2');
}

City& CityManager::getCurrentlyUsedCity() const {
    return isOnIcecreamContinent() ? cities->_IcecreamCity : cities->_ChoclateCity;
}

Ticks& CityManager::savedMoment() const {
    return isOnIcecreamContinent() ? cities->savedIcecityDateTimeTicks : cities->savedDateTimeTicks;
}

// Buildings.

std::vector<Supply*> CityManager::foodSupplies() const {
    return suppliesOf(FoodStationList, hasRecords ? &getCurrentlyUsedCity()._foodStationsData : nullptr);
}

std::vector<Supply*> CityManager::entertainmentSupplies() const {
    return suppliesOf(EntertainmentList, hasRecords ? &getCurrentlyUsedCity()._entertainmentsData : nullptr);
}

Handle<House> CityManager::getHouse(int index) const {
    const Handle<House> house = buildingAt(houses, index);
    if (!house) OrvelLogger::Error("No house found on index thisHouse");
    return house;
}

Handle<Food> CityManager::getFoodStations(int index) const {
    return buildingAt(FoodStationList, index);
}

Handle<Entertainment> CityManager::getEntertainment(int index) const {
    return buildingAt(EntertainmentList, index);
}

Handle<SpecialBuilding> CityManager::getSpecialBuilding(int index) const {
    return buildingAt(SpecialBuildingList, index);
}

// Supply and shortage.

void CityManager::onFrame() {
    // Supplies are ended before the check for shortage below, so a need that becomes short counts
    // in the same frame.
    if (isCity) {
        watchBoost();
        endSupplies(entertainment, entertainmentSupplies(), &CityController::setActualEntertainmentSupply);
        endSupplies(food, foodSupplies(), &CityController::setActualFoodSupply);
    } else {
        endEntertainmentRecords();
    }

    if (food.isShort || entertainment.isShort)
        decreaseHappinessHourly();
    else
        scripts<HappinessController>()->calculateFactorOutOfHappiness(fullHappiness);
}

void CityManager::endSupplies(Need& need, const std::vector<Supply*>& supplies, void (CityController::*recount)()) {
    int guests = 0;
    for (Supply* supply : supplies) {
        if (supply->isFilled()) guests += supply->actualSupply;
        if (!supply->hasRunOut(Time::clock())) continue;
        need.isShort = true;
        // Ended before the recount, which would otherwise still work from the old supply.
        supply->end();
        (*cityController.*recount)();
        // A running shortage keeps its start. If food ends at 10:00 and entertainment at 10:40,
        // the next loss is due at 11:00, not at 11:40.
        if (ticksSinceHappinessDecreaseStartsAgain == 0) ticksSinceHappinessDecreaseStartsAgain = Time::clock();
    }
    // Covers buildings that were never filled, where nothing runs out to raise the flag.
    if (guests == 0 && continentHasWorkers()) need.isShort = true;
}

// Food records are left for the city to end; until then they count when the player comes back.
void CityManager::endEntertainmentRecords() {
    for (Supply* record : entertainmentSupplies()) {
        if (!record->hasRunOut(Time::clock())) continue;
        // No CityController recounts in a production scene, so the workers are added by hand, and
        // before end() changes the record.
        entertainment.unsupplied += record->actualSupply;
        entertainment.isShort = true;
        record->end();
    }
}

void CityManager::decreaseHappinessHourly() {
    const Ticks now = Time::clock();
    // Both moments are cut to whole seconds: a difference of 3599 still waits, 3600 takes the
    // step. In the carefree stages the start is left as it is.
    if (now / ticksPerSecond - ticksSinceHappinessDecreaseStartsAgain / ticksPerSecond < secondsPerHour || isCarefree())
        return;
    scripts<HappinessController>()->setHappinessWhenPlaying(entertainment.unsupplied, food.unsupplied);
    // Restarts from now and not an hour after the old start, so a shortage overdue by five hours
    // costs one step here, not five.
    ticksSinceHappinessDecreaseStartsAgain = now;
}

void CityManager::setUnsupplied(Need& need, int workers) {
    need.unsupplied = workers;
    // Zero unsupplied ends the shortage only where there are workers; on an empty continent it
    // says nothing about the supplies.
    if (workers == 0 && continentHasWorkers()) need.isShort = false;
}

void CityManager::lowerUnsupplied(Need& need, int workers) {
    // Compared before the subtraction changes the count. With 10 unsupplied, supplying 4 leaves 6
    // and the shortage goes on; supplying 10 ends it.
    if (workers == need.unsupplied && continentHasWorkers()) need.isShort = false;
    need.unsupplied = std::max(need.unsupplied - workers, 0);
}

double CityManager::startHappinessCalculationAndReturnFactor() {
    if (isCarefree()) return happinessFactorOf(fullHappiness);
    const Handle<HappinessController> happiness = scripts<HappinessController>();
    // Brings the happiness up to date first, because the factor returned below is taken from it.
    happiness->setHappinessWhenComingBack();
    return happiness->getFactorForIdleCashCalculation();
}

void CityManager::checkAndFillFreeSpaces(int workersToAdd) {
    if (isCity) return;
    // Both needs get the full number, since each worker wants food and entertainment alike.
    placeWorkers(entertainmentSupplies(), workersToAdd, Time::clock());
    placeWorkers(foodSupplies(), workersToAdd, Time::clock(), [](const Supply& station, int placed) {
        Log::info("supplytime " + formatNumber(station.supplyTime));
        Log::info("actual supply " + std::to_string(station.actualSupply));
        Log::info("new worker " + std::to_string(placed));
    });
}

// The city boost.

double CityManager::getTotalBoostsFactorCity(bool x2VideoBoostIncluded) const {
    // The boosts multiply: a skill factor of 1 with both shop boosts and a running video gives 1 *
    // 2 * 3 * 3 = 18, and 6 without the video.
    double factor = SkillTreeManager::Instance().getSkillFactor(SkillItemType::AllScenesInAllLocations__20__56_50);
    if (ShopItemsManager::getAllTimeCashBoost()) factor *= 2;
    if (x2VideoBoostIncluded && isVideoBoostCityActive()) factor *= 3;
    if (ShopItemsManager::getAllTimeCityBoost()) factor *= 3;
    return factor;
}

float CityManager::getRemainingBoostTimeForCityInSeconds() const {
    return boostInfo->getRemainingBoostTimeForCityInSeconds();
}

std::string CityManager::getRemainingBoostCityString() const {
    return boostInfo->ToString();
}

void CityManager::addBoostCity() {
    boostInfo->addBoostDurationAndStartBoost(boostSeconds);
    std::vector<int>& counters = CityBoostCounterForQuest();
    // The boost counts towards the quest only if such a task is among today's. The counter is
    // created on demand, because front() needs an element.
    for (const TaskType task : DailyQuestManager::getTaskTypesOfRandomQuest()) {
        if (task != TaskType::SPECIAL_BOOST_CITY) continue;
        if (counters.empty()) counters.push_back(0);
        ++counters.front();
    }
}

// The machine keeps its rate until it is told to work it out again.
void CityManager::watchBoost() {
    const bool isActive = isVideoBoostCityActive();
    // Fires on both edges, so the machine takes up the boost when it starts and drops it when it
    // ends, without working out its rate every frame.
    if (isActive != boostWasActive) scripts<SCMElementManager>()->calcAndSetSCMProduction();
    boostWasActive = isActive;
}

} // namespace quorrin
