#pragma once

#include "city/buildings/buildings.hpp"

#include <memory>
#include <vector>

namespace quorrin {

struct BoostInfo;
class CityController;
struct City;
struct CityData;

/// Keeps the City file, ends the supplies that run out and lets a shortage wear down the happiness. In a city it works
/// on the buildings of the scene; in a production scene on the saved records of that continent's city.
class CityManager : public Component {
public:
    CityManager();
    ~CityManager() override;

    /// Entry 0 counts the city boosts taken while a daily quest asked for them.
    static std::vector<int>& CityBoostCounterForQuest();
    static bool playerReachedCityAtLeastOnce();
    /// Whether a city has been loaded from the file in this run.
    static bool CitySceneLoaded();

    void saveCityToJson();

    /// Catches up on the happiness lost while away, and returns the factor for the idle cash of that time.
    double startHappinessCalculationAndReturnFactor();
    /// Seats a production scene's new workers in the running supplies.
    void checkAndFillFreeSpaces(int workersToAdd);

    int getUnfedRodive() const { return food.unsupplied; }
    int getUnentertainedRodive() const { return entertainment.unsupplied; }
    /// The supplied workers at the time of loading.
    int getFedRodive() const { return food.suppliedAtLoad; }
    int getEntertainedRodive() const { return entertainment.suppliedAtLoad; }
    void setNotFedRodive(int workers) { setUnsupplied(food, workers); }
    void setNotEntertainedRodive(int workers) { setUnsupplied(entertainment, workers); }
    void setNowFedRodive(int workers) { lowerUnsupplied(food, workers); }
    void setNowEntertainedRodive(int workers) { lowerUnsupplied(entertainment, workers); }
    void setNotFedRodiveAtStart(int workers) { food.unsupplied = workers; }
    void setNotEntertainedRodiveAtStart(int workers) { entertainment.unsupplied = workers; }
    void setRodiveAreNotFed() { food.isShort = true; }
    void setRodiveAreNotEntertained() { entertainment.isShort = true; }
    Ticks getTicksWhenHappinessDeacreseStartsAgain() const { return ticksSinceHappinessDecreaseStartsAgain; }
    void setTicksWhenHappinessDeacreseStartsAgain(Ticks ticks) { ticksSinceHappinessDecreaseStartsAgain = ticks; }

    /// The buildings in a city, the saved records in a production scene. Not to be kept.
    std::vector<Supply*> foodSupplies() const;
    std::vector<Supply*> entertainmentSupplies() const;

    // The buildings of an open city; there are none in a production scene.
    const std::vector<Handle<House>>& getHouses() const { return houses; }
    const std::vector<Handle<Food>>& getFoodStations() const { return FoodStationList; }
    const std::vector<Handle<Entertainment>>& getEntertainments() const { return EntertainmentList; }
    const std::vector<Handle<SpecialBuilding>>& GetSpecialBuildings() const { return SpecialBuildingList; }
    Handle<House> getHouse(int index) const;
    Handle<Food> getFoodStations(int index) const;
    Handle<Entertainment> getEntertainment(int index) const;
    Handle<SpecialBuilding> getSpecialBuilding(int index) const;

    /// The factor on the super candy machine's output.
    double getTotalBoostsFactorCity(bool x2VideoBoostIncluded) const;
    bool isVideoBoostCityActive() const { return getRemainingBoostTimeForCityInSeconds() > 0; }
    float getRemainingBoostTimeForCityInSeconds() const;
    std::string getRemainingBoostCityString() const;
    void addBoostCity();
    std::shared_ptr<BoostInfo> GetBoostInfo() const { return boostInfo; }

protected:
    void onCreate() override;
    void onFrame() override;

private:
    /// How the continent stands with food, or with entertainment.
    struct Need {
        int suppliedAtLoad = 0;
        int unsupplied = 0;
        /// Happiness falls only while this is set for one of the two.
        bool isShort = false;
    };

    void findBuildings();
    void startNewCities();
    void loadFirstHouse();
    void loadEverything();
    void loadBuildings();
    void loadRecords();
    void copyBuildingsIntoRecord();
    bool isOnIcecreamContinent() const;
    City& getCurrentlyUsedCity() const;
    Ticks& savedMoment() const;

    void watchBoost();
    void endSupplies(Need& need, const std::vector<Supply*>& supplies, void (CityController::*recount)());
    void endEntertainmentRecords();
    void decreaseHappinessHourly();
    static void setUnsupplied(Need& need, int workers);
    static void lowerUnsupplied(Need& need, int workers);

    std::unique_ptr<CityData> cities;
    std::shared_ptr<BoostInfo> boostInfo;
    std::string currentlyActiveSceneName;
    bool isCity = false;
    /// A production scene uses its city's records only once they are complete.
    bool hasRecords = false;
    bool boostWasActive = false;
    Need food, entertainment;
    /// The next hourly loss of happiness falls an hour after this; 0 until there has been a shortage.
    Ticks ticksSinceHappinessDecreaseStartsAgain = 0;

    Handle<CityController> cityController;
    std::vector<Handle<House>> houses;
    std::vector<Handle<Food>> FoodStationList;
    std::vector<Handle<Entertainment>> EntertainmentList;
    std::vector<Handle<SpecialBuilding>> SpecialBuildingList;
};

} // namespace quorrin
