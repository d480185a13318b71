#pragma once

#include "progression/skills/skill_item_type.hpp"

#include <span>

namespace quorrin {

/// One star of a constellation. Its name is its key in the save file, so it must never change.
struct SkillNode {
    const char* name;
    SkillItemType type;
    const char* sceneId = "";
};

/// The skills of a colour in the order in which they are unlocked; empty for a colour without a constellation.
std::span<const SkillNode> skillLane(SkillConstellations colour);

} // namespace quorrin
