#pragma once

#include "city/state/building_records.hpp"
#include "platform/scene/component.hpp"

namespace quorrin {

// The buildings of an open city. Each is its saved record come to life; their groups' controllers do the work.

/// Gives the continent room for workers.
class House : public Component, public SaveHouseData {
public:
    explicit House(bool startsUnlocked);

    IdleNumber getMaxCapacity() const { return IdleNumber(maxCapacity); }
    void setHouseDataFromJson(const SaveHouseData& record);
    SaveHouseData saveHouseDataToJSON() const { return *this; }
};

/// A building that serves workers for as long as it is filled with super candies.
class SupplyBuilding : public Component, public Supply {
public:
    IdleNumber getMaxCapacity() const { return IdleNumber(maxSupplyCapacity); }
    int getActualSupply() const { return actualSupply; }

protected:
    SupplyBuilding();
    void take(const Supply& record);
};

/// A food station.
class Food : public SupplyBuilding {
public:
    explicit Food(std::string name) : foodStationName(std::move(name)) {}

    std::string foodStationName;

    void setFoodDateFromJson(const SaveFoodData& record);
    SaveFoodData SaveFoodDataToJSON() const { return {*this, foodStationName}; }
};

/// An entertainment building.
class Entertainment : public SupplyBuilding {
public:
    explicit Entertainment(std::string name) : entertainmentName(std::move(name)) {}

    std::string entertainmentName;

    void setEntertainmentDataFromJson(const SaveEntertainmentData& record);
    SaveEntertainmentData SaveEntertainmentDataToJSON() const { return {*this, entertainmentName}; }
};

/// A park, school or library: it serves nobody, but lets the town hall raise the other buildings.
class SpecialBuilding : public Component, public SaveSpecialBuildingData {
public:
    SpecialBuilding(std::string name, double price);

    void setSpecialBuildingDateFromJson(const SaveSpecialBuildingData& record);
    SaveSpecialBuildingData SaveSpecialBuildingDataToJSON() const { return *this; }
};

} // namespace quorrin
