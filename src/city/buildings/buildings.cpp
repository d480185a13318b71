/*
 * Gives the building components their starting values and copies saved records into them.
 * Capacities and level-up prices are worked out later by the controllers, from the level set here.
 */
#include "city/buildings/buildings.hpp"

#include "city/buildings/building_tables.hpp"

namespace quorrin {

House::House(bool startsUnlocked) {
    level = 1;
    // The offer takes its price from the tables, not from this field.
    unlockCost = IdleNumber(1);
    isUnlocked = startsUnlocked;
}

void House::setHouseDataFromJson(const SaveHouseData& record) {
    // Assigning through the base replaces the saved fields and leaves the component part alone.
    static_cast<SaveHouseData&>(*this) = record;
    level = std::clamp(level, 1, maxBuildingLevel);
}

SupplyBuilding::SupplyBuilding() {
    level = 1;
    unlockCost = IdleNumber(1);
}

void SupplyBuilding::take(const Supply& record) {
    static_cast<Supply&>(*this) = record;
    // A record with level 0 becomes level 1; capacityAt would otherwise give it no room at all.
    level = std::clamp(level, 1, maxBuildingLevel);
}

void Food::setFoodDateFromJson(const SaveFoodData& record) {
    take(record);
    foodStationName = record.foodStationName;
}

void Entertainment::setEntertainmentDataFromJson(const SaveEntertainmentData& record) {
    take(record);
    entertainmentName = record.entertainmentName;
}

SpecialBuilding::SpecialBuilding(std::string name, double price) {
    buildingName = std::move(name);
    unlockCost = IdleNumber(price);
}

void SpecialBuilding::setSpecialBuildingDateFromJson(const SaveSpecialBuildingData& record) {
    static_cast<SaveSpecialBuildingData&>(*this) = record;
}

} // namespace quorrin
