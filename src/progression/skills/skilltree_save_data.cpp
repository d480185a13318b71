#include "progression/skills/skilltree_save_data.hpp"

#include "platform/storage/fields.hpp"

namespace quorrin {

void SkilltreeSaveData::describe(Fields& f) {
    if (!f.always({"skilltreeInfos"})) return;
    f("Version", Version);
    f("pralineSkillpoints", pralineSkillpoints);
    f("icecreamSkillpoints", icecreamSkillpoints);
    f("numSkills", numSkills);
    f("skillNames", skillNames);
    f("skilltreeInfos", skilltreeInfos);
    f("chocIsLocked", chocIsLocked);
    f("iceIsLocked", iceIsLocked);
    if (!f.reading() || Version >= currentVersion) return;

    // Older files have no locks: a lane is open if the player has its first skill or any of its points.
    constexpr std::size_t firstChocolateSkill = 0, firstIcecreamSkill = 12;
    const auto isUnlearnt = [&](std::size_t i) { return i >= skilltreeInfos.size() || skilltreeInfos[i].level == 0; };
    chocIsLocked = isUnlearnt(firstChocolateSkill) && pralineSkillpoints == 0;
    iceIsLocked = isUnlearnt(firstIcecreamSkill) && icecreamSkillpoints == 0;
}

} // namespace quorrin
