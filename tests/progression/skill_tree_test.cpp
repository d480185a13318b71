/*
 * Registers skill nodes with the tree's single instance, raises them by name and reads back one
 * combined factor per skill type. Lanes have to be registered before levels are raised by name.
 * Scene skills also depend on which production scene was entered last, and entering a scene is
 * what gives the tree its save file. The saving tests therefore enter a scene before they look at
 * what was restored.
 */
#include "core/save/save_load_manager.hpp"
#include "platform/scene/layout.hpp"
#include "progression/prestige/prestige.hpp"
#include "progression/skills/skill_lanes.hpp"
#include "progression/skills/skill_tree_manager.hpp"
#include "support/game_test.hpp"

#include <set>

namespace quorrin {
namespace {

using enum SkillItemType;
using enum SkillConstellations;

constexpr auto skillFile = "Skilltree_save.json";

struct SkillTree : GameTest {
    SkillTreeManager& tree() { return SkillTreeManager::Instance(); }
    /// The save system is there to be found, but loads no game.
    void enter(const std::string& scene) { show(group("Scripts").with<SaveLoadManager>().hidden(), scene); }
    void raise(const std::string& skill, int levels) {
        for (int i = 0; i < levels; ++i)
            tree().incrementLevel(skill, false);
    }
};

TEST_F(SkillTree, EveryWorkingTypeHasOneNodeWithADescription) {
    std::set<std::string> names;
    std::multiset<SkillItemType> types;
    for (const auto colour : {Praline, Icecream}) {
        for (const SkillNode& node : skillLane(colour)) {
            // The set spans both colours, so a name used once in each lane fails too; levels are
            // raised by name alone.
            EXPECT_TRUE(names.insert(node.name).second) << node.name;
            types.insert(node.type);
            // The leading blank matters: without it 10.00% would match as well.
            EXPECT_THAT((SkilltreeInfo{0, node.type, "", colour}.getDescription("Here")), HasSubstr(" 0.00%"));
        }
    }
    EXPECT_EQ(types.count(Scene__40__82_50), 10u);
    for (int type = 5; type <= 30; ++type)
        EXPECT_EQ(types.count(static_cast<SkillItemType>(type)), type == 24 ? 0u : 1u) << type;
    // The figure keeps to the word after it: a line never ends in "48.50%" away from "more".
    EXPECT_EQ((SkilltreeInfo{3, Scene__40__82_50, "A1", Praline}.getDescription("Camp Choc")),
              "Camp Choc\u00a0earns 48.50%\u00a0more.");
}

TEST_F(SkillTree, SkillsOfATypeMultiplyAndSceneSkillsFollowTheLastProductionScene) {
    enter("Scene_A1");
    tree().registerLanes();
    // A second node of the same type, already at level 10, shows that nodes of a type multiply:
    // 1.15 from level 1 times 1.285.
    tree().CheckInfoAndSetListsAndSavedLevelAndAddToSkillDict("Second", {10, ManagerCost__15_0__28_5, "", Icecream},
                                                              false);
    raise("ManagerCost", 1);
    raise("SceneA1", 1);
    EXPECT_DOUBLE_EQ(tree().getSkillFactor(ManagerCost__15_0__28_5), double{1.15f} * 1.285f);
    EXPECT_EQ(tree().getSkillFactor(WelcomeBackBonus), 1);

    // The order counts. The city is no production scene and keeps A1's 1.4, while B1 has no level
    // raised and gives 1.
    for (const auto& [scene, factor] : {std::pair{"Scene_A1", 1.4f}, {"Choclate_City", 1.4f}, {"Scene_B1", 1.0f}}) {
        enter(scene);
        EXPECT_EQ(tree().getSkillFactor(Scene__40__82_50), factor) << scene;
    }
}

TEST_F(SkillTree, PointsGetDearerWithEveryOneEverOwnedOfTheirColour) {
    tree().registerLanes();
    EXPECT_NEAR(tree().getCashMoneyNeededToBuy(10, Praline), 2.42725261954329e18, 1e5);
    raise("SceneA1", 10);
    tree().setSkillpoints(Praline, 3);
    // Points bought are those spent plus those in hand: the ten levels cost 68 and 3 are held,
    // which makes 71.
    EXPECT_EQ(tree().getSkillpointsBought(Praline), 71);
    EXPECT_EQ(tree().getCashMoneyNeededToBuy(1, Icecream), 8.47e15);
    for (const auto& [point, factor] :
         {std::pair{30, 1.7}, {31, 2.29704401908643}, {35, 2.3}, {47, 2.4}, {59, 1.314}, {438, 1.314}, {439, 1.3}})
        EXPECT_EQ(SkillTreeManager::getSkillPointFactor(point), factor) << point;
}

TEST_F(SkillTree, SurvivesARestartUntilItIsReset) {
    enter("Scene_A1");
    tree().registerLanes();
    raise("WelcomeBack", 2);
    tree().setSkillpoints(Icecream, 12);
    tree().setChocLocked(false);
    tree().SaveSkilltree();
    kill();
    boot();

    tree(); // Made before any scene can give it its file.
    enter("Scene_A1");
    tree().registerLanes();
    EXPECT_EQ(tree().getSkillFactor(WelcomeBackBonus), 1.44f);
    EXPECT_EQ(tree().getSkillpoints(Icecream), 12);
    EXPECT_FALSE(tree().chocIsLocked());
    EXPECT_TRUE(tree().iceIsLocked());

    // The file is read below with no SaveSkilltree call in between, so Reset has to write the
    // emptied state itself.
    tree().Reset(true);
    EXPECT_EQ(tree().getSkillFactor(WelcomeBackBonus), 1);
    EXPECT_EQ(fileJson(skillFile).dump(),
              R"({"Version":2,"pralineSkillpoints":0.0,"icecreamSkillpoints":0.0,"numSkills":0,"skillNames":[],)"
              R"("skilltreeInfos":[],"chocIsLocked":true,"iceIsLocked":true})");
}

TEST_F(SkillTree, AShortOldFileIsReadAsFarAsItGoes) {
    // The file promises 20 skills but holds two names and one info, so just SceneA1 can be
    // restored. Its level 99 yields 1.825, the upper end of its type, and without lock flags
    // chocolate comes out open.
    writeFile(skillFile, R"({"Version":1,"pralineSkillpoints":0,"icecreamSkillpoints":0,"numSkills":20,
        "skillNames":["SceneA1","SceneB1"],
        "skilltreeInfos":[{"level":99,"skillItem":1,"sceneID":"A1","skillColor":1}]})");
    enter("Scene_A1");
    EXPECT_EQ(tree().getSkillFactor(Scene__40__82_50), 1.825f);
    EXPECT_FALSE(tree().chocIsLocked());
    EXPECT_TRUE(tree().iceIsLocked());
}

TEST_F(SkillTree, LowersThePriceOfAPrestige) {
    EXPECT_EQ(Prestige::getPrice("A1", 0), 2.33e22);
    tree().registerLanes();
    raise("PrestigeCost1", 1);
    raise("PrestigeCost2", 10);
    // The two factors multiply and then divide the price: 1.195 times 1.28 is about 1.53, so
    // 3.76e95 becomes about 2.46e95.
    EXPECT_DOUBLE_EQ(Prestige::getPrice("F2", 3), 3.76e95 / (double{1.195f} * 1.28f));
    EXPECT_EQ(Prestige::getFactor("E2", 4), 190);
    EXPECT_TRUE(Prestige::getPrestigeFactorListForScene("C1").empty());
}

} // namespace
} // namespace quorrin
