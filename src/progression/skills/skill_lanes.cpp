/*
 * Defines which skills the two constellations hold and in what order they open. The tables are
 * constant and carry no levels: the skill tree manager walks both lanes and joins each node with
 * the level that it knows under the node's name. A node's place in its lane sets the unlock order,
 * while its name ties it to the save.
 */
#include "progression/skills/skill_lanes.hpp"

namespace quorrin {
namespace {

using enum SkillItemType;

// The chocolate lane comes first in a game, so it holds what helps early: barriers, managers and the stronger skill
// of each pair. A scene's skill comes at about the point where the player has reached that scene.
constexpr SkillNode chocolateLane[] = {
    {"SceneA1", Scene__40__82_50, "A1"},
    {"WelcomeBack", WelcomeBackBonus},
    {"ManagerCost", ManagerCost__15_0__28_5},
    {"SceneB1", Scene__40__82_50, "B1"},
    {"BarrierTime1", BarrierTime__20__33_50},
    {"VideoFactor1", VideoBonusFactor__20__56_50},
    {"FloorEarnSpeed", FloorManagerEarnSpeed__15_0__46_5},
    {"SceneD1", Scene__40__82_50, "D1"},
    {"PrestigeCost1", PrestigeCost__19_50__33},
    {"TrainLoadSpeed", ElevatorManagerLoadSpeed__15_0__49_5},
    {"VideoLength1", LongerVideoBonusTime__15__49_50},
    {"SceneE1", Scene__40__82_50, "E1"},
    {"HarbourMoveSpeed", BaseManagerMoveSpeed__18_5__50_0},
    {"BarrierCost1", BarrierCost__20__33_50},
    {"VideoLimit1", MaxVideoBonusDuration__15__53_5},
    {"SceneF1", Scene__40__82_50, "F1"},
    {"HarbourEffectTime", BaseManagerBoostTime__20_0__51_5},
    {"AllScenes", AllScenesInAllLocations__20__56_50},
};

// Both lanes end up in one list keyed by name, so a name may not occur twice across them; hence
// "BarrierCost1" and "BarrierCost2". Moving an entry changes when it unlocks but leaves its saved
// level alone.
constexpr SkillNode icecreamLane[] = {
    {"SceneA2", Scene__40__82_50, "A2"},
    {"FloorMoveSpeed", FloorManagerMoveSpeed__15_0__46_5},
    {"BarrierCost2", BarrierCost__15__28_50},
    {"SceneB2", Scene__40__82_50, "B2"},
    {"TrainMoveSpeed", ElevatorManagerMoveSpeed__15_0__46_5},
    {"VideoLength2", LongerVideoBonusTime__10__43_50},
    {"HarbourLoadSpeed", BaseManagerLoadSpeed__15_0__46_5},
    {"SceneD2", Scene__40__82_50, "D2"},
    {"BarrierTime2", BarrierTime__15__28_50},
    {"TrainCapacity", ElevatorManagerCapacity__15_0__46_5},
    {"PrestigeCost2", PrestigeCost__10__28},
    {"SceneE2", Scene__40__82_50, "E2"},
    {"HarbourCooldown", BaseManagerCoolDownTime__15_0__28_5},
    {"VideoLimit2", MaxVideoBonusDuration__10__41_50},
    {"TrainEffectTime", ElevatorManagerBurnTime__15_0__28_5},
    {"SceneF2", Scene__40__82_50, "F2"},
    {"VideoFactor2", VideoBonusFactor__40__76},
};

} // namespace

// The spans point at constant tables and stay valid for the whole run.
std::span<const SkillNode> skillLane(SkillConstellations colour) {
    if (colour == SkillConstellations::Praline) return chocolateLane;
    if (colour == SkillConstellations::Icecream) return icecreamLane;
    // Unknown and Cake have no lane, so a loop over the result simply does nothing.
    return {};
}

} // namespace quorrin
