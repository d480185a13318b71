/*
 * Maps the city records to the City file and builds the state of a new game. One describe function
 * per record serves both reading and writing, so a key changed here no longer matches the files
 * already written. Worker counts are checked after their fields have been described, when the
 * values from the file are in place.
 */
#include "city/state/city_data.hpp"

#include "city/buildings/building_tables.hpp"
#include "platform/storage/fields.hpp"

namespace quorrin {

namespace {

/// Far above any real count, and low enough that sums of them stay within an int.
constexpr int mostWorkers = 1'000'000;

// Both ends are allowed: 0 and 1,000,000 pass, -1 and 1,000,001 do not.
bool isHeadCount(int workers) {
    return workers >= 0 && workers <= mostWorkers;
}

bool isSound(const Supply& supply) {
    return isHeadCount(supply.actualSupply) && isHeadCount(supply.maxSupplyCapacity);
}

/// Holds a key's place in the file, as an empty object.
struct NoReference {
    void describe(Fields&) {}
};

} // namespace

void SaveHouseData::describe(Fields& f) {
    f("level", level);
    f("maxCapacity", maxCapacity);
    f("unlockCost", unlockCost);
    f("upgradeCost", upgradeCost);
    f("isUnlocked", isUnlocked);
    // Houses have no supply, so their room is the one head count to check; CityController later
    // adds it up for the continent's worker cap.
    f.require(isHeadCount(maxCapacity));
}

void SaveEntertainmentData::describe(Fields& f) {
    f("entertainmentName", entertainmentName);
    f("level", level);
    f("upgradeCost", upgradeCost);
    f("actualSupply", actualSupply);
    f("maxSupplyCapacity", maxSupplyCapacity);
    f("unlockCost", unlockCost);
    f("isUnlocked", isUnlocked);
    f("supplyTime", supplyTime);
    f("startTimeTicks", startTimeTicks);
    f.require(isSound(*this));
}

void SaveFoodData::describe(Fields& f) {
    // Just keeps the key in the file: it is written as 0, and a value read into it is dropped.
    float totalTimeInSeconds = 0;
    f("foodStationName", foodStationName);
    f("actualSupply", actualSupply);
    f("maxSupplyCapacity", maxSupplyCapacity);
    f("level", level);
    f("upgradeCost", upgradeCost);
    f("unlockCost", unlockCost);
    f("isUnlocked", isUnlocked);
    f("supplyTime", supplyTime);
    f("startTimeTicks", startTimeTicks);
    f("totalTimeInSeconds", totalTimeInSeconds);
    f.require(isSound(*this));
}

void SaveSpecialBuildingData::describe(Fields& f) {
    f("name", buildingName);
    f("unlockCost", unlockCost);
    f("stage", stage);
    f("isUnlocked", isUnlocked);
}

void City::describe(Fields& f) {
    NoReference controller;
    f("name", name);
    f("_housesData", _housesData);
    f("X2Boost", X2Boost);
    f("_entertainmentsData", _entertainmentsData);
    f("_foodStationsData", _foodStationsData);
    f("_SpecialBuildingDatas", _SpecialBuildingDatas);
    f("isUnlocked", isUnlocked);
    // Written as an empty object and passed over when reading, as it holds nothing to restore.
    if (!f.reading()) f("_CityController", controller);
    f("happiness", happiness);
    f("timeWhenLastHappinessDecreaseStarted", timeWhenLastHappinessDecreaseStarted);
}

void CityData::describe(Fields& f) {
    // If this check fails, the record keeps the values it had.
    if (!f.always({"_ChoclateCity"})) return;
    f("_ChoclateCity", _ChoclateCity);
    f("_CakeCity", _CakeCity);
    f("_JellyCity", _JellyCity);
    f("_IcecreamCity", _IcecreamCity);
    f("savedDateTimeTicks", savedDateTimeTicks);
    f("savedIcecityDateTimeTicks", savedIcecityDateTimeTicks);
    f("boostCounterForQuest", boostCounterForQuest);
    f("cityWasReached", cityWasReached);
}

CityData CityData::forNewGame() {
    CityData data;
    data._ChoclateCity.name = chocolateCityName;
    data._CakeCity.name = "Cake_City";
    data._JellyCity.name = "Jelly_City";
    data._IcecreamCity.name = icecreamCityName;

    // CityManager::startNewCities reads the front of this list, so a new game must have this
    // house. The other three cities start with empty lists.
    SaveHouseData& house = data._ChoclateCity._housesData.emplace_back();
    house.level = 1;
    house.maxCapacity = houseTerms[0].capacityAt(1);
    // Level 1 goes with the first entry of the cost table. The unlock cost stays unset, as this
    // house is open from the start.
    house.upgradeCost = houseTerms[0].levelUpCosts[0];
    house.isUnlocked = true;
    return data;
}

} // namespace quorrin
