#pragma once

#include "core/state/location.hpp"
#include "progression/skills/skill_item_type.hpp"

#include <string>

namespace quorrin {

class Fields;

std::string toString(SkillItemType type);
std::string toString(SkillConstellations colour);
SkillConstellations colourOfLocation(Location location);
Location locationOfColour(SkillConstellations colour);

/// One skill: what it raises, which points it costs and how far the player has levelled it.
struct SkilltreeInfo {
    using SkillItemType = quorrin::SkillItemType;
    using SkillConstellations = quorrin::SkillConstellations;
    static constexpr int maxLevel = 10;

    int level = 0;
    SkillItemType SkillItem = SkillItemType::NoScene;
    /// The production scene that a scene skill raises.
    std::string SceneID;
    SkillConstellations skillConstellation = SkillConstellations::Unknown;

    bool hasFactorTable() const;
    /// 1 at level 0, and at every level of a type without a table.
    float getFactor(int atLevel) const;
    /// The points that lead from this level to the next; 0 at the last.
    static int getSkillPointsNeeded(int atLevel);
    int getSkillPointsSpent() const;
    /// What the skill does at its present level. `sceneName` is the display name of a scene skill's scene.
    std::string getDescription(const std::string& sceneName) const;

    void describe(Fields& f);
};

} // namespace quorrin
