/*
 * Plays through the skill constellations: skills are bought, raised, reset and reached in the sky
 * scene, and their effect is read back from the game's production, prices and barriers. Tests
 * about buying tap through the panels; tests about effects raise a skill straight in the model
 * with raise() and compare a value before and after. The model is one shared instance, so levels
 * raised one after another add up until a reset. The first test plays the constellation tutorial,
 * and the others start with it marked as done.
 */
#include "core/scripts.hpp"
#include "core/state/game_manager.hpp"
#include "core/switching/scene_change_manager.hpp"
#include "platform/storage/preferences.hpp"
#include "platform/widgets/label.hpp"
#include "production/barriers/blockade_controller.hpp"
#include "production/floors/floor_idle.hpp"
#include "production/harbour/ship_idle.hpp"
#include "production/hub/idle_manager.hpp"
#include "production/train/car_idle.hpp"
#include "progression/prestige/prestige.hpp"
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

    // Goes straight to the model instead of through the buy panel. The lanes are registered first,
    // so this also works in a test that never opens the sky.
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
        revealAndTap(button);
    }
    wait(3);
    for (int step = 0; step < 3; ++step)
        tap("TutorialPanel" + std::to_string(step) + "/NextButton");
    EXPECT_EQ(text("UpgradeNumberText"), "+40%");
    tap("UpgradeButton");
    EXPECT_EQ(text("NeededSkillpointText"), "10");
    tap("BuyButtonCash");
    // Two payments are gone, one for unlocking the observatory and one for the ten points; about
    // 6.93e17 remains. The slack of 1e12 is tiny beside that.
    EXPECT_NEAR(scripts<GameManager>()->getCashMoney(), 6e18 - 2.88e18 - 2.42725261954329e18, 1e12);
    EXPECT_EQ(text("SkillPointChoco/SkillPointChocoText"), "10");
    // Buying points fills the purse but does not raise the skill; the next tap on UpgradeButton
    // spends them.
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
    // The first level gave 40%, and the second, for one more point, brings it to 44%. The reset
    // later returns both costs, 10 and 1, as 11 points.
    EXPECT_EQ(text("InfoText01"), "Camp Choc\u00a0earns 44.00%\u00a0more.");
    tap("Canvas_GUI_Constellations/TopBar/ExitButton");

    scripts<SceneChangeManager>()->LoadScene("Scene_A1");
    waitForScene("Scene_A1");
    wait(1);
    restart(*this);
    while (scenes().size() > 1)
        back();
    // Read while the skill still stands, since the reset below removes it. Its ratio to the income
    // afterwards is the skill's whole factor, 1.44.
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

TEST_F(SkillPlay, TheCityFeelsASkillWithoutBeingLeft) {
    startPastTheTutorial("Choclate_City");
    const double plain = scripts<SCMElementManager>()->getIdleSuperCandyProduction();
    raise("AllScenes", 1);
    EXPECT_NEAR(scripts<SCMElementManager>()->getIdleSuperCandyProduction() / plain, 1.2, 1e-5);
}

TEST_F(SkillPlay, TheWelcomeBackVideoPaysMoreInProductionAndCity) {
    for (const auto& [sceneId, plainFactor] : {std::pair{"A1", 2}, {"Choclate_City", 3}}) {
        startPastTheTutorial(sceneId);
        // Clears the levels first, so WelcomeBack stands at level 1 in both rounds and the factor
        // stays 1.4.
        model().Reset(true);
        raise("WelcomeBack", 1);
        restart(*this, 3600);
        wait(2);
        // stod reads the leading number and stops at the unit, which is why the ratio can be off
        // by a thousand.
        const auto offer = [](const char* key) { return std::stod(Preferences::getString(key)); };
        // Both offers are written with a unit, which may differ by a step of a thousand.
        const double ratio = offer("WelcomeBack:EarningsX2") / offer("WelcomeBack:Earnings");
        // With 900 of one unit against 2.52 of the next, the ratio is 0.0028; times 1000 it gives
        // 2.8, which is the plain 2 times 1.4 for A1. The city expects 3 times 1.4, so 4.2.
        EXPECT_NEAR(ratio < 1 ? ratio * 1000 : ratio, plainFactor * 1.4, .2) << sceneId;
    }
}

TEST_F(SkillPlay, EveryProductionSkillIsFeltAtOnce) {
    startPastTheTutorial("A1");
    IdleManager& hub = *scripts<IdleManager>();
    IdleBase &house = *hub.getFloorIdle(0), &train = *hub.getTrainIdle(), &harbour = *hub.getShipIdle();
    // Compares each value with the one just before its own skill was raised. Earlier skills stay
    // raised, but they stand in both readings and cancel out.
    const auto expectFelt = [](const char* skill, double factor, const std::function<double()>& read) {
        const double before = read();
        raise(skill, 1);
        EXPECT_NEAR(read() / before, factor, 1e-3) << skill;
    };
    // Gives the element's own manager the wanted effect and activates it, then returns a reader.
    // This happens while the arguments are evaluated, so the first reading in expectFelt already
    // includes the working manager.
    const auto managed = [](IdleBase& element, ManagerEffect effect, IdleTypeIds stat) {
        EXPECT_EQ(std::ranges::count(element.getAllowedEffectTypes(), effect), 1) << "such a manager can be hired";
        ManagerObject& manager = *element.getIdleManagerIdle().getManager();
        manager.effectType = effect;
        manager.effectValue = 2;
        manager.activateManager();
        return [&element, stat] { return double(element.getIdleValue(stat, element.getIdleLevel())); };
    };

    // SceneB1 has the factor 1: a skill for another scene must not change what A1 earns.
    for (const auto& [skill, factor] :
         {std::pair{"SceneA1", 1.4}, {"SceneB1", 1}, {"AllScenes", 1.2}, {"VideoFactor1", 1.2}, {"VideoFactor2", 1.4}})
        expectFelt(skill, factor, [&] { return hub.CalculateIdleCash(); });
    expectFelt("ManagerCost", 1 / 1.15, [&] { return train.getIdleManagerIdle().getManagerBuyPrice(); });
    for (const auto& [skill, factor] : {std::pair{"PrestigeCost1", 1.195}, {"PrestigeCost2", 1.1}})
        expectFelt(skill, 1 / factor, [] { return Prestige::getPrice("A1", 0); });

    using enum ManagerEffect;
    using enum IdleTypeIds;
    expectFelt("FloorEarnSpeed", 1.15, managed(house, EarnSpeedIncrease, EARN_TIME));
    expectFelt("FloorMoveSpeed", 1.15, managed(house, MoveSpeedIncrease, MOVE_TIME));
    expectFelt("TrainCapacity", 1.15, managed(train, CapacityIncrease, CAPACITY));
    expectFelt("TrainLoadSpeed", 1.15, managed(train, LoadSpeedIncrease, LOAD_SPEED));
    expectFelt("TrainMoveSpeed", 1.15, managed(train, MoveSpeedIncrease, MOVE_TIME));
    expectFelt("HarbourLoadSpeed", 1.15, managed(harbour, LoadSpeedIncrease, LOAD_SPEED));
    expectFelt("HarbourMoveSpeed", 1.185, managed(harbour, MoveSpeedIncrease, MOVE_TIME));
    ManagerObject& captain = *harbour.getIdleManagerIdle().getManager();
    expectFelt("HarbourCooldown", 1 / 1.15, [&] { return captain.getRemainingCoolingDownTime(); });
    expectFelt("HarbourEffectTime", 1.2, [&] { return captain.getEffectTime(); });
    expectFelt("TrainEffectTime", 1.15, [&] { return train.getIdleManagerIdle().getManager()->getEffectTime(); });

    const auto barriers = Scenes::findComponent<BlockadeController>();
    for (const auto& [skill, factor] : {std::pair{"BarrierTime1", 1.2}, {"BarrierTime2", 1.15}})
        expectFelt(skill, 1 / factor, [&] { return barriers->getSecondsNeededForUnblocking(); });
    // Must be read before the two skills are raised. The result is compared as text, with no
    // tolerance: a price of 1380 would have to read as 1000.
    const double price = barriers->getCashMoneyNeededForUnblocking();
    raise("BarrierCost1", 1);
    raise("BarrierCost2", 1);
    EXPECT_EQ(barriers->find("Blockades")->child<Label>("LoadingBarBackground/Text")->text(),
              IdleNumber(price / 1.2f / 1.15f).ToString());
}

TEST_F(SkillPlay, WhatCannotBeBoughtSaysWhy) {
    startPastTheTutorial("A2");
    raise("SceneA1", 10);
    scripts<GameManager>()->setCashMoney(Location::Location1, 0);
    // One short: resetting a single lane costs 100, as the first test shows.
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

    // Opens the observatory, so that the buy panel comes up in place of the hint that it is
    // locked.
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
    EXPECT_TRUE(looksGrey("AllCitiesPanel/ResetButton") && looksGrey("IcecreamSkillpoints/ResetButton"));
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
    // Watches the refund frame by frame and notes each change. By the time the first chocolate
    // points come back, the ice-cream total must already stand at its final 170.
    for (int frames = 0; frames < 180; ++frames, frame()) {
        const int points = model().getSkillpoints(Praline);
        if (points == refunds.back()) continue;
        refunds.push_back(points);
        EXPECT_EQ(model().getSkillpoints(Icecream), 170);
    }
    // WelcomeBack returns its 10 first. SceneA1 then goes down level by level: 2 for the third, 1
    // for the second and 10 for the first, which makes 12, 13 and 23.
    EXPECT_THAT(refunds, ElementsAre(0, 10, 12, 13, 23));
    EXPECT_EQ(GameManager::getDiamonds(), 4600);
}

TEST_F(SkillPlay, EverySkillIsReachedByItsStarTheListAndTheOverview) {
    startPastTheTutorial("A1");
    model().setChocLocked(false);
    tap("MapButton");
    wait(1);
    tap("ConstellationButton");
    waitForScene("Constellations");
    wait(3);
    const Vec2 drum = object("SkilltreeScrollviews").screenRect().centre();
    // Swipes 300 units through the centre of the list; ManagerCost must then be selected without
    // its star being tapped.
    drag(drum + Vec2{0, 150}, drum - Vec2{0, 150});
    wait(1);
    EXPECT_TRUE(isShown("ManagerCost/Face/selection"));

    for (const SkillConstellations colour : {Praline, Icecream}) {
        for (const SkillNode& node : skillLane(colour)) {
            tap(node.name + std::string("/Button"));
            wait(1);
            EXPECT_TRUE(isShown(node.name + std::string("/Face/selection"))) << node.name;
        }
        if (colour == Praline) {
            tap("SceneF1/Button");
            EXPECT_EQ(text("InfoText01"), "Donut Groove\u00a0earns 0.00%\u00a0more.")
                << "the sky has its own name for F1";
        }
        // Leaves for the overview, where no skill can be upgraded. The tap on the ice-cream figure
        // then enters that lane, so the second round finds its stars.
        tap("ExitSkilltreeButton");
        wait(3);
        EXPECT_FALSE(canTap("UpgradeButton"));
        tap("Ice Cream Constellation/Figure/Button");
        wait(3);
        EXPECT_EQ(text("IslandText"), "Ice Continent");
    }

    tap("SkillPointIce");
    wait(.5);
    // The shop takes the place of the sky, and the map stays underneath.
    EXPECT_THAT(scenes(), ElementsAre("Scene_A1", "MapScene", "ShopScene"));
}

} // namespace
} // namespace quorrin
