/*
 * Plain records that carry the buildings' state between a scene and the City file. Costs start out
 * unset, which keeps an unknown price apart from a price of 0.
 */
#pragma once

#include "city/state/supply.hpp"

#include <string>

namespace quorrin {

class Fields;

// The buildings as they lie in the City file.

struct SaveHouseData {
    int level = 0;
    int maxCapacity = 0;
    IdleNumber unlockCost = IdleNumber::unset();
    IdleNumber upgradeCost = IdleNumber::unset();
    bool isUnlocked = false;

    void describe(Fields& f);
};

// Being a Supply lets a saved record be filled and ended by the same code as a live building.
struct SaveEntertainmentData : Supply {
    std::string entertainmentName;

    void describe(Fields& f);
};

struct SaveFoodData : Supply {
    std::string foodStationName;

    void describe(Fields& f);
};

struct SaveSpecialBuildingData {
    /// Saved as "name".
    std::string buildingName;
    IdleNumber unlockCost = IdleNumber::unset();
    int stage = 0;
    bool isUnlocked = false;

    void describe(Fields& f);
};

} // namespace quorrin
