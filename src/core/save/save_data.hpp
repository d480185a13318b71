#pragma once

#include "production/elements/idle_props.hpp"
#include "progression/boosts/boost_info.hpp"

namespace quorrin {

/// A production scene's own file: its floors, train and harbour, and the money on its way through them.
struct SaveData {
    double savedCalculatedOfflineEarnings = 0;
    IdleNumber savedFloorIdleManagerBuyPrice = IdleNumber::unset();
    std::vector<FloorIdleProps> savedFloorIdles;
    CarIdleProps SavedCarIdleProps;
    std::shared_ptr<BoostInfo> savedBoostInfo;
    BaseIdleProps SavedBaseIdleProps;
    IdleNumber savedTransferStationMoney;
    std::string savedVersion;
    Ticks savedDateTimeTicks = 0;
    ManagerList savedFloorIdleManagerList;

    void describe(Fields& f);
};

} // namespace quorrin
