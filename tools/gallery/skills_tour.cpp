/*
 * Walks through the skill screens from a mid-game save and takes a picture at each stop. The taps
 * depend on their order, since each one needs the screen that the tap before it left open. Halfway
 * through, levels are raised directly in SkillTreeManager, so the second half shows a tree that
 * has not been paid for tap by tap.
 */
#include "gallery.hpp"
#include "progression/skills/skill_lanes.hpp"
#include "progression/skills/skill_tree_manager.hpp"
#include "support/saves/progress.hpp"

namespace quorrin {
namespace {

const GalleryTour skills("skills", [](Gallery& game) {
    startAt(game, Progress::MidGame, "Choclate_City");
    for (const char* button : {"Observatory/LockedPanel/UnlockWithCashButton", "Observatory/clickArea"}) {
        game.revealAndTap(button);
    }
    game.picture("skills_first_visit", 3);
    for (int step = 0; step < 3; ++step)
        game.tap("NextButton");
    game.tap("UpgradeButton");
    game.picture("skills_missing_points");
    game.tap("BuyButtonCash");
    game.tap("UpgradeButton");
    game.picture("skills_unlocked");
    game.tap("OKButton");
    game.picture("skills_tutorial_shop");
    game.tap("NextButton");
    game.tap("NextButton");

    int index = 0;
    // The position in this list picks the skill in the Praline lane, which therefore needs at
    // least seven entries. The first gets nine single increments, the second seven, 31 in all.
    for (const int levels : {9, 7, 4, 5, 2, 3, 1}) {
        for (int level = 0; level < levels; ++level)
            SkillTreeManager::Instance().incrementLevel(skillLane(SkillConstellations::Praline)[index].name, false);
        ++index;
    }
    game.tap("ScrollRight");
    game.wait(3);
    game.tap("UpgradeButton");
    game.picture("skills_ice");
    game.tap("ScrollLeft");
    game.wait(3);
    game.tap("SceneB1/Button");
    game.picture("skills_chocolate", 3);
    game.tap("Canvas_closeup/ResetButton");
    game.picture("skills_reset");
    game.tap("ChocolateSkillpoints/ResetButton");
    game.picture("skills_resetting", 1.2);
    game.tap("ExitSkilltreeButton");
    game.picture("skills_overview", 3);
});

} // namespace
} // namespace quorrin
