#pragma once

#include "progression/skills/skill_item_type.hpp"

namespace quorrin {

/// Takes the levels off a lane one at a time, the last skill first, and gives back the points that they cost.
class LaneReset {
public:
    static constexpr int priceOfOneLane = 100;
    static constexpr int priceOfAllLanes = 400;

    static int getSkillpointsInLane(SkillConstellations colour);

    /// With `allLanes` it goes on from this colour down to the first.
    void begin(SkillConstellations colour, bool allLanes);
    /// Takes a step if one is due at this time; true if a level came off.
    bool advance(double now);

private:
    bool removeLastSkillpoint();

    SkillConstellations resetModeColor = SkillConstellations::Unknown;
    bool resetAllLanes = false;
    double lastTime = 0;
};

} // namespace quorrin
