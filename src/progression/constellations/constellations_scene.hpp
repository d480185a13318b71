#pragma once

#include "platform/scene/layout.hpp"
#include "progression/skills/skill_lanes.hpp"

namespace quorrin {

Layout constellationsScene();

// The layers of that scene.
/// The camera and all that it looks at.
Layout constellationSky();
/// Its dialogs, hidden.
Layouts constellationDialogs();

std::string skillSprite(const SkillNode& node);
const char* skillPointSprite(SkillConstellations colour);
const char* continentNameKey(SkillConstellations colour);

} // namespace quorrin
