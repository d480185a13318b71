/*
 * Undoes a lane in small timed steps: begin stores what to reset, and each due call of advance
 * takes off levels through the skill model and refunds them, until no lane is left.
 */
#include "progression/constellations/lane_reset.hpp"

#include "progression/skills/skill_lanes.hpp"
#include "progression/skills/skill_tree_manager.hpp"

namespace quorrin {
namespace {

constexpr double secondsBetweenSteps = .075;

const SkilltreeInfo& infoOf(const SkillNode& node) {
    return *SkillTreeManager::Instance().getSkillInfo(node.name);
}

} // namespace

int LaneReset::getSkillpointsInLane(SkillConstellations colour) {
    int points = 0;
    for (const SkillNode& node : skillLane(colour))
        points += infoOf(node).getSkillPointsSpent();
    return points;
}

void LaneReset::begin(SkillConstellations colour, bool allLanes) {
    resetModeColor = colour;
    resetAllLanes = allLanes;
}

bool LaneReset::advance(double now) {
    using enum SkillConstellations;
    if (resetModeColor == Unknown || now - lastTime <= secondsBetweenSteps) return false;
    lastTime = now;
    if (removeLastSkillpoint()) return true;
    // An empty lane ends a single reset; otherwise the enum value drops by one and the run
    // continues until it meets Unknown. The order of the enum is thus the order of the lanes.
    resetModeColor = resetAllLanes ? static_cast<SkillConstellations>(static_cast<int>(resetModeColor) - 1) : Unknown;
    return false;
}

bool LaneReset::removeLastSkillpoint() {
    SkillTreeManager& model = SkillTreeManager::Instance();
    const auto lane = skillLane(resetModeColor);
    bool removedAny = false;
    for (std::size_t index = 0; index < lane.size(); ++index) {
        const int level = infoOf(lane[index]).level;
        // With levels 3, 2, 0 the second skill loses a level first. Walking forwards keeps it to
        // one level per run: when that skill reaches 0, the first has already been passed.
        const bool isLastOfItsRun = index + 1 == lane.size() || infoOf(lane[index + 1]).level == 0;
        if (level == 0 || !isLastOfItsRun) continue;
        // Buying charges the price for the level held before, so the refund for level 3 is the
        // price at level 2.
        model.setSkillpoints(resetModeColor,
                             model.getSkillpoints(resetModeColor) + SkilltreeInfo::getSkillPointsNeeded(level - 1));
        model.incrementLevel(lane[index].name, true);
        removedAny = true;
    }
    return removedAny;
}

} // namespace quorrin
