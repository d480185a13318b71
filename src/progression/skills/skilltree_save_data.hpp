#pragma once

#include "progression/skills/skilltree_info.hpp"

#include <vector>

namespace quorrin {

/// The skill tree's file.
struct SkilltreeSaveData {
    static constexpr int currentVersion = 2;

    int Version = 0;
    float pralineSkillpoints = 0;
    float icecreamSkillpoints = 0;
    int numSkills = 0;
    std::vector<std::string> skillNames;
    std::vector<SkilltreeInfo> skilltreeInfos;
    bool chocIsLocked = false;
    bool iceIsLocked = false;

    /// Files of the older form come out of reading with their locks derived.
    void describe(Fields& f);
};

} // namespace quorrin
