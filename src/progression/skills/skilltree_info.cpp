/*
 * Looks up what a skill type gives at a level, what its levels cost, and how the skill reads in
 * words. The lookups start from skillTables: a SkillItemType leads to a row, the row and a level
 * lead to a factor, and the description prints that factor as a percentage. Levels run from 0, not
 * yet unlocked, to maxLevel. A level outside that range is logged and gives a neutral answer, a
 * factor of 1 or a cost of 0 points.
 */
#include "progression/skills/skilltree_info.hpp"

#include "core/logging/orvel_logger.hpp"
#include "core/texts/script_texts.hpp"
#include "platform/storage/fields.hpp"
#include "platform/text/strings.hpp"

#include <algorithm>
#include <fmt/core.h>

namespace quorrin {
namespace {

// A row is found by its position alone, so a new enumerator needs its row at the same place; one
// out of order would give other types the wrong factors.
struct SkillTable {
    // The part before the first underscore picks the description text, so rows that differ only in
    // their suffixes, such as the two for BarrierTime, share one text.
    const char* name;
    /// Levels 1 to 10. Left empty for a type that does nothing.
    float factors[SkilltreeInfo::maxLevel];
};

// In the order of SkillItemType.
// clang-format off
constexpr SkillTable skillTables[skillItemTypeCount] = {
    {"NoScene", {}},
    {"Scene__40__82_50", {1.4f, 1.44f, 1.485f, 1.53f, 1.575f, 1.62f, 1.67f, 1.72f, 1.77f, 1.825f}},
    {"AllScenesLocation1", {}},
    {"AllScenesLocation2", {}},
    {"AllScenesLocation3", {}},
    {"AllScenesInAllLocations__20__56_50", {1.2f, 1.235f, 1.27f, 1.31f, 1.35f, 1.39f, 1.43f, 1.475f, 1.52f, 1.565f}},
    {"BarrierTime__20__33_50", {1.2f, 1.215f, 1.23f, 1.245f, 1.26f, 1.275f, 1.29f, 1.305f, 1.32f, 1.335f}},
    {"LongerVideoBonusTime__15__49_50", {1.15f, 1.185f, 1.22f, 1.255f, 1.295f, 1.335f, 1.375f, 1.415f, 1.455f, 1.495f}},
    {"BarrierCost__20__33_50", {1.2f, 1.215f, 1.23f, 1.245f, 1.26f, 1.275f, 1.29f, 1.305f, 1.32f, 1.335f}},
    {"MaxVideoBonusDuration__15__53_5", {1.15f, 1.19f, 1.23f, 1.27f, 1.31f, 1.375f, 1.415f, 1.455f, 1.495f, 1.535f}},
    {"PrestigeCost__19_50__33", {1.195f, 1.21f, 1.225f, 1.24f, 1.255f, 1.27f, 1.285f, 1.3f, 1.315f, 1.33f}},
    {"VideoBonusFactor__20__56_50", {1.2f, 1.24f, 1.28f, 1.32f, 1.36f, 1.4f, 1.44f, 1.48f, 1.52f, 1.565f}},
    {"WelcomeBackBonus", {1.4f, 1.44f, 1.48f, 1.52f, 1.56f, 1.6f, 1.64f, 1.68f, 1.72f, 1.76f}},
    {"BaseManagerMoveSpeed__18_5__50_0", {1.185f, 1.22f, 1.255f, 1.29f, 1.325f, 1.36f, 1.395f, 1.43f, 1.465f, 1.5f}},
    {"ElevatorManagerLoadSpeed__15_0__49_5", {1.15f, 1.185f, 1.22f, 1.255f, 1.295f, 1.335f, 1.375f, 1.415f, 1.455f, 1.495f}},
    {"ManagerCost__15_0__28_5", {1.15f, 1.165f, 1.18f, 1.195f, 1.21f, 1.225f, 1.24f, 1.255f, 1.27f, 1.285f}},
    {"ElevatorManagerMoveSpeed__15_0__46_5", {1.15f, 1.185f, 1.22f, 1.255f, 1.29f, 1.325f, 1.36f, 1.395f, 1.43f, 1.465f}},
    {"FloorManagerEarnSpeed__15_0__46_5", {1.15f, 1.185f, 1.22f, 1.255f, 1.29f, 1.325f, 1.36f, 1.395f, 1.43f, 1.465f}},
    {"BaseManagerBoostTime__20_0__51_5", {1.2f, 1.235f, 1.27f, 1.305f, 1.34f, 1.375f, 1.41f, 1.445f, 1.48f, 1.515f}},
    {"FloorManagerMoveSpeed__15_0__46_5", {1.15f, 1.185f, 1.22f, 1.255f, 1.29f, 1.325f, 1.36f, 1.395f, 1.43f, 1.465f}},
    {"BaseManagerLoadSpeed__15_0__46_5", {1.15f, 1.185f, 1.22f, 1.255f, 1.29f, 1.325f, 1.36f, 1.395f, 1.43f, 1.465f}},
    {"ElevatorManagerCapacity__15_0__46_5", {1.15f, 1.185f, 1.22f, 1.255f, 1.29f, 1.325f, 1.36f, 1.395f, 1.43f, 1.465f}},
    {"BaseManagerCoolDownTime__15_0__28_5", {1.15f, 1.165f, 1.18f, 1.195f, 1.21f, 1.225f, 1.24f, 1.255f, 1.27f, 1.285f}},
    {"ElevatorManagerBurnTime__15_0__28_5", {1.15f, 1.165f, 1.18f, 1.195f, 1.21f, 1.225f, 1.24f, 1.255f, 1.27f, 1.285f}},
    {"BaseManagerUpgradeDecrease__20_0__51_5", {1.2f, 1.235f, 1.27f, 1.305f, 1.34f, 1.375f, 1.41f, 1.445f, 1.48f, 1.515f}},
    {"BarrierTime__15__28_50", {1.15f, 1.165f, 1.18f, 1.195f, 1.21f, 1.225f, 1.24f, 1.255f, 1.27f, 1.285f}},
    {"LongerVideoBonusTime__10__43_50", {1.1f, 1.13f, 1.16f, 1.19f, 1.22f, 1.25f, 1.3f, 1.34f, 1.39f, 1.435f}},
    {"BarrierCost__15__28_50", {1.15f, 1.165f, 1.18f, 1.195f, 1.21f, 1.225f, 1.24f, 1.255f, 1.27f, 1.285f}},
    {"MaxVideoBonusDuration__10__41_50", {1.1f, 1.135f, 1.17f, 1.205f, 1.24f, 1.275f, 1.31f, 1.345f, 1.38f, 1.415f}},
    {"PrestigeCost__10__28", {1.1f, 1.12f, 1.14f, 1.16f, 1.18f, 1.2f, 1.22f, 1.24f, 1.26f, 1.28f}},
    {"VideoBonusFactor__40__76", {1.4f, 1.44f, 1.48f, 1.52f, 1.56f, 1.6f, 1.64f, 1.68f, 1.72f, 1.76f}},
};
// clang-format on

/// Unlocking is the first entry.
constexpr int pointsForNextLevel[SkilltreeInfo::maxLevel] = {10, 1, 2, 3, 5, 7, 10, 10, 10, 10};

// Null for a number outside the table, so callers must check the result before they read the row.
const SkillTable* tableOf(SkillItemType type) {
    const int index = static_cast<int>(type);
    return index >= 0 && index < skillItemTypeCount ? &skillTables[index] : nullptr;
}

// Accepts eleven values, 0 to 10, for lists of ten entries. Each caller still has to settle the
// level that its own list lacks: 0 for the factors, 10 for the points.
bool isLevel(int level, const char* listName) {
    if (level >= 0 && level <= SkilltreeInfo::maxLevel) return true;
    OrvelLogger::Error(
        fmt::format("level {} is too large for {} with {} elements", level, listName, SkilltreeInfo::maxLevel));
    return false;
}

} // namespace

// An unknown type comes out as its number, so a log line still tells which one it was.
std::string toString(SkillItemType type) {
    const SkillTable* table = tableOf(type);
    return table ? table->name : std::to_string(static_cast<int>(type));
}

std::string toString(SkillConstellations colour) {
    switch (colour) {
    case SkillConstellations::Praline: return "Praline";
    case SkillConstellations::Icecream: return "Icecream";
    case SkillConstellations::Cake: return "Cake";
    default: return "Unknown";
    }
}

// The cast needs Location1 to Location3 to carry the same numbers as Praline to Cake. The range
// check keeps other locations from turning into a colour that has no name.
SkillConstellations colourOfLocation(Location location) {
    const bool hasColour = location >= Location::Location1 && location <= Location::Location3;
    return hasColour ? static_cast<SkillConstellations>(location) : SkillConstellations::Unknown;
}

// The inverse of colourOfLocation, resting on the same shared numbers.
Location locationOfColour(SkillConstellations colour) {
    const bool hasLocation = colour >= SkillConstellations::Praline && colour <= SkillConstellations::Cake;
    return hasLocation ? static_cast<Location>(colour) : Location::UnknownLocation;
}

bool SkilltreeInfo::hasFactorTable() const {
    const SkillTable* table = tableOf(SkillItem);
    // An empty list is filled with zeros and no listed factor is 0, so the first entry speaks for
    // the whole row.
    return table && table->factors[0] != 0;
}

float SkilltreeInfo::getFactor(int atLevel) const {
    // A factor of 1 changes nothing when multiplied. These tests also rule out a null row and the
    // index -1 before the next line uses them.
    if (!isLevel(atLevel, "Factor") || atLevel == 0 || !hasFactorTable()) return 1;
    // Entry 0 belongs to level 1: BarrierTime__20__33_50 at level 3 reads factors[2], which is
    // 1.23.
    return tableOf(SkillItem)->factors[atLevel - 1];
}

int SkilltreeInfo::getSkillPointsNeeded(int atLevel) {
    // The index is the level being left, so index 9 is the step from 9 to 10. Level 10 is valid
    // but has no next step, and gives 0 without a log entry.
    return isLevel(atLevel, "SkillPointsNeeded") && atLevel < maxLevel ? pointsForNextLevel[atLevel] : 0;
}

int SkilltreeInfo::getSkillPointsSpent() const {
    int points = 0;
    // At level 3 this adds the steps from 0, 1 and 2: 10 + 1 + 2 = 13 points. A full skill has
    // cost 68.
    for (int below = 0; below < level; ++below)
        points += getSkillPointsNeeded(below);
    return points;
}

std::string SkilltreeInfo::getDescription(const std::string& sceneName) const {
    const std::string typeName = toString(SkillItem);
    // LongerVideoBonusTime__15__49_50 gives the key SkillDescription_LongerVideoBonusTime.
    const std::string key = "SkillDescription_" + typeName.substr(0, typeName.find('_'));
    if (!ScriptTexts::HasKey(key)) return "(Please add the text " + key + ")";

    const std::string format = ScriptTexts::Localize(key);
    // Only the gain is shown: a factor of 1.185 reads as 18.50, and level 0 as 0.00.
    const double factor = (getFactor(level) - 1) * 100;
    const Figure percent{fmt::format("{:.2f}", factor), factor};
    // The one type whose sentence takes two values, the scene and the percentage. It has to leave
    // before the next test, which turns away texts with a second placeholder.
    if (SkillItem == SkillItemType::Scene__40__82_50) return ScriptTexts::Sentence(key, {{sceneName, 1}, percent});
    if (contains(format, "{1}")) {
        OrvelLogger::Error("Don't know how to format description for " + typeName);
        return "(Please add description text handling in SkilltreeInfo.getDescription() for " + typeName;
    }
    return ScriptTexts::Sentence(key, {percent});
}

void SkilltreeInfo::describe(Fields& f) {
    f("level", level);
    f("skillItem", SkillItem);
    f("sceneID", SceneID);
    f("skillColor", skillConstellation);
    // Comes after the level has been passed to f, and uses the same range that isLevel accepts.
    f.keepWithin("level", level, 0, maxLevel);
}

} // namespace quorrin
