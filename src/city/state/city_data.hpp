#pragma once

#include "city/state/building_records.hpp"
#include "progression/boosts/boost_info.hpp"

#include <memory>
#include <vector>

namespace quorrin {

/// One city as it is saved. Its lists stay short or empty until its own scene has been saved once.
struct City {
    std::string name;
    std::vector<SaveHouseData> _housesData;
    std::shared_ptr<BoostInfo> X2Boost;
    std::vector<SaveEntertainmentData> _entertainmentsData;
    std::vector<SaveFoodData> _foodStationsData;
    std::vector<SaveSpecialBuildingData> _SpecialBuildingDatas;
    bool isUnlocked = false;
    double happiness = 100;
    /// The next hourly loss of happiness falls an hour after this; 0 means that there has been no shortage yet.
    Ticks timeWhenLastHappinessDecreaseStarted = 0;

    void describe(Fields& f);
};

/// The City file. The cake and jelly cities have no scene yet.
struct CityData {
    City _ChoclateCity, _CakeCity, _JellyCity, _IcecreamCity;
    /// When the chocolate and the ice-cream city were last saved from their own scenes; 0 for never.
    Ticks savedDateTimeTicks = 0;
    Ticks savedIcecityDateTimeTicks = 0;
    std::vector<int> boostCounterForQuest;
    bool cityWasReached = false;

    /// Four named cities and one small house.
    static CityData forNewGame();
    void describe(Fields& f);
};

} // namespace quorrin
