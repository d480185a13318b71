#pragma once

namespace quorrin {

/// The colour of a skill and of the points that it costs. Colours and locations correspond by number.
enum class SkillConstellations { Unknown, Praline, Icecream, Cake };

/// What a skill multiplies. Most names end in the bonus of level 1 and of level 10, in percent. The numbers are saved.
enum class SkillItemType {
    NoScene,
    Scene__40__82_50,
    AllScenesLocation1,
    AllScenesLocation2,
    AllScenesLocation3,
    AllScenesInAllLocations__20__56_50,
    BarrierTime__20__33_50,
    LongerVideoBonusTime__15__49_50,
    BarrierCost__20__33_50,
    MaxVideoBonusDuration__15__53_5,
    PrestigeCost__19_50__33,
    VideoBonusFactor__20__56_50,
    WelcomeBackBonus,
    BaseManagerMoveSpeed__18_5__50_0,
    ElevatorManagerLoadSpeed__15_0__49_5,
    ManagerCost__15_0__28_5,
    ElevatorManagerMoveSpeed__15_0__46_5,
    FloorManagerEarnSpeed__15_0__46_5,
    BaseManagerBoostTime__20_0__51_5,
    FloorManagerMoveSpeed__15_0__46_5,
    BaseManagerLoadSpeed__15_0__46_5,
    ElevatorManagerCapacity__15_0__46_5,
    BaseManagerCoolDownTime__15_0__28_5,
    ElevatorManagerBurnTime__15_0__28_5,
    BaseManagerUpgradeDecrease__20_0__51_5,
    BarrierTime__15__28_50,
    LongerVideoBonusTime__10__43_50,
    BarrierCost__15__28_50,
    MaxVideoBonusDuration__10__41_50,
    PrestigeCost__10__28,
    VideoBonusFactor__40__76,
};
inline constexpr int skillItemTypeCount = 31;

} // namespace quorrin
