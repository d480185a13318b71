#include "core/scripts.hpp"
#include "core/state/game_manager.hpp"
#include "core/switching/scene_change_manager.hpp"
#include "production/hub/idle_manager.hpp"
#include "progression/skills/skill_lanes.hpp"
#include "progression/skills/skill_tree_manager.hpp"
#include "support/game_test.hpp"
#include "support/saves/progress.hpp"

namespace quorrin {
namespace {

using enum SkillConstellations;

class SkillPlay : public GameTest {
protected:
    static SkillTreeManager& model() { return SkillTreeManager::Instance(); }
    static int levelOf(const char* skill) { return model().getSkillInfo(skill)->level; }

    static void raise(const char* skill, int levels) {
        model().registerLanes();
        for (int level = 0; level < levels; ++level)
            model().incrementLevel(skill, false);
    }

    void openSky() {
        scripts<SceneChangeManager>()->LoadSceneAdditive("Constellations");
        waitForScene("Constellations");
        wait(3);
    }

    void startPastTheTutorial(const std::string& sceneId) {
        SavedGame save(*this, Progress::MidGame, sceneId);
        save.preferences.set("ConstellationTutorial", 6);
        save.start();
    }

    void buyReset(const std::string& offer) {
        tap("Canvas_closeup/ResetButton");
        tap(offer + "/ResetButton");
    }
};

TEST_F(SkillPlay, ASkillIsBoughtLevelledFeltKeptAndReset) {
    startAt(*this, Progress::MidGame, "Choclate_City");
    scripts<GameManager>()->setCashMoney(Location::Location1, 6e18);
    for (const char* button : {"Observatory/LockedPanel/UnlockWithCashButton", "Observatory/clickArea"}) {
        reveal(button);
        tap(button);
    }
    wait(3);
    for (int step = 0; step < 3; ++step)
        tap("TutorialPanel" + std::to_string(step) + "/NextButton");
    EXPECT_EQ(text("UpgradeNumberText"), "+40%");
    tap("UpgradeButton");
    EXPECT_EQ(text("NeededSkillpointText"), "10");
    tap("BuyButtonCash");
    EXPECT_NEAR(scripts<GameManager>()->getCashMoney(), 6e18 - 2.88e18 - 2.42725261954329e18, 1e12);
    EXPECT_EQ(text("SkillPointChoco/SkillPointChocoText"), "10");
    EXPECT_EQ(levelOf("SceneA1"), 0);
    EXPECT_TRUE(isShown("TutorialPanel4"));

    tap("UpgradeButton");
    EXPECT_EQ(text("SkillNameText"), "Camp Choc");
    tap("OKButton");
    EXPECT_TRUE(isShown("WelcomeBack/Face/Unlockable"));
    tap("UpgradeButton");
    tap("BuyButtonDiamonds");
    tap("UpgradeButton");
    EXPECT_EQ(GameManager::getDiamonds(), 4800);
    EXPECT_EQ(text("InfoText01"), "Camp Choc earns 44.00% more.");
    tap("Canvas_GUI_Constellations/TopBar/ExitButton");

    scripts<SceneChangeManager>()->LoadScene("Scene_A1");
    waitForScene("Scene_A1");
    wait(1);
    restart(*this);
    while (scenes().size() > 1)
        back();
    const double skilled = scripts<IdleManager>()->CalculateIdleCash();
    openSky();
    EXPECT_FALSE(isShown("TutorialPanel4")) << "only the first four panels greet the player";
    EXPECT_TRUE(isShown("SceneA1/path (1)"));
    buyReset("ChocolateSkillpoints");
    wait(1);
    EXPECT_EQ(text("SkillPointChoco/SkillPointChocoText"), "11");
    EXPECT_EQ(GameManager::getDiamonds(), 4700);
    EXPECT_NEAR(skilled / scripts<IdleManager>()->CalculateIdleCash(), 1.44, 1e-5);
}

TEST_F(SkillPlay, WhatCannotBeBoughtSaysWhy) {
    startPastTheTutorial("A2");
    raise("SceneA1", 10);
    scripts<GameManager>()->setCashMoney(Location::Location1, 0);
    GameManager::setDiamonds(99);
    openSky();
    EXPECT_EQ(text("IslandText"), "Ice Continent");
    tap("UpgradeButton");
    EXPECT_TRUE(isShown("UnlockObservatoryPanel"));
    wait(2.6);
    EXPECT_FALSE(isShown("UnlockObservatoryPanel"));
    tap("SceneB2/Button");
    tap("UpgradeButton");
    EXPECT_TRUE(isShown("UnlockPreviousSkillsPanel"));

    tap("ScrollRight");
    wait(3);
    EXPECT_EQ(text("UpgradeNumberText"), "Max Level");
    tap("UpgradeButton");
    EXPECT_TRUE(isShown("MaxLevelReachedPanel"));

    model().setChocLocked(false);
    tap("WelcomeBack/Button");
    tap("UpgradeButton");
    tap("BuyButtonDiamonds");
    EXPECT_TRUE(isShown("NotEnoughDiamondsPanel") && isShown("MissingSkillpointPanel"));
    tap("BuyButtonCash");
    EXPECT_TRUE(isShown("NotEnoughCashPanel")) << "ice-cream cash does not buy chocolate points";
    EXPECT_FALSE(isShown("MissingSkillpointPanel"));

    tap("Canvas_closeup/ResetButton");
    wait(.5);
    EXPECT_FALSE(canTap("AllCitiesPanel/ResetButton") || canTap("IcecreamSkillpoints/ResetButton"));
    tap("ChocolateSkillpoints/ResetButton");
    wait(1);
    EXPECT_TRUE(isShown("NotEnoughDiamondsPanel"));
    EXPECT_EQ(levelOf("SceneA1"), 10);
    EXPECT_EQ(GameManager::getDiamonds(), 99);
}

TEST_F(SkillPlay, BothLanesAreResetIceCreamFirstAndLastSkillFirst) {
    startPastTheTutorial("A1");
    raise("SceneA1", 3);
    raise("WelcomeBack", 1);
    for (const SkillNode& node : skillLane(Icecream))
        raise(node.name, 1);
    openSky();
    buyReset("AllCitiesPanel");
    std::vector<int> refunds{0};
    for (int frames = 0; frames < 180; ++frames, frame()) {
        const int points = model().getSkillpoints(Praline);
        if (points == refunds.back()) continue;
        refunds.push_back(points);
        EXPECT_EQ(model().getSkillpoints(Icecream), 170);
    }
    EXPECT_THAT(refunds, ElementsAre(0, 10, 12, 13, 23));
    EXPECT_EQ(GameManager::getDiamonds(), 4600);
}

TEST_F(SkillPlay, EverySkillIsReachedByItsStarTheListAndTheOverview) {
    startPastTheTutorial("A1");
    openSky();
    const Vec2 drum = object("SkilltreeScrollviews").screenRect().centre();
    drag(drum + Vec2{0, 150}, drum - Vec2{0, 150});
    wait(1);
    EXPECT_TRUE(isShown("ManagerCost/Face/selection"));

    for (const SkillConstellations colour : {Praline, Icecream}) {
        for (const SkillNode& node : skillLane(colour)) {
            tap(node.name + std::string("/Button"));
            wait(1);
            EXPECT_TRUE(isShown(node.name + std::string("/Face/selection"))) << node.name;
        }
        tap("ExitSkilltreeButton");
        wait(3);
        EXPECT_FALSE(canTap("UpgradeButton"));
        tap("Ice Cream Constellation/Figure/Button");
        wait(3);
        EXPECT_EQ(text("IslandText"), "Ice Continent");
    }

    tap("SkillPointIce");
    wait(.5);
    EXPECT_THAT(scenes(), ElementsAre("Scene_A1", "ShopScene"));
}

} // namespace
} // namespace quorrin
