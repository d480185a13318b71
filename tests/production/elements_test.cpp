/*
 * Checks the numbers behind a house, the train and the harbour: their stats, level prices,
 * managers and what the scene earns from them. SetUp starts a fresh game for each test, and hire
 * adds managers with fixed properties so that results can be worked out by hand. Tests then change
 * cash, boosts, happiness or the clock and read the elements again. The three kinds of element
 * share the hub, the continent's ledger of residents and the daily quests, so several tests also
 * check that a change to one leaves the others alone.
 */
#include "city/happiness/happiness_controller.hpp"
#include "core/scripts.hpp"
#include "core/state/game_manager.hpp"
#include "customisation/outfits/outfit_manager.hpp"
#include "platform/services/random.hpp"
#include "platform/storage/preferences.hpp"
#include "production/floors/floor_idle.hpp"
#include "production/harbour/ship_idle.hpp"
#include "production/hub/idle_manager.hpp"
#include "production/train/car_idle.hpp"
#include "production_management/ledger/production_continent_manager.hpp"
#include "progression/skills/skill_tree_manager.hpp"
#include "progression/zezo/zezo_bonus_controller.hpp"
#include "quests/daily/daily_quest_manager.hpp"
#include "quests/story/quest_manager.hpp"
#include "shop_online/shop/shop_items_manager.hpp"
#include "support/game_test.hpp"
#include "support/saves/progress.hpp"

namespace quorrin {
namespace {

using enum IdleTypeIds;

/// Camp Choc after the tutorial, with the first house open and happiness that changes nothing.
class Elements : public GameTest {
protected:
    void SetUp() override {
        SavedGame saved(*this, Progress::TutorialDone);
        saved.buildScene("A1", 1, 0, false);
        saved.quests.dailyQuestDate = options.clock;
        saved.start();
        // Set after the start, since the controller belongs to the running game.
        scripts<HappinessController>()->setHappiness(80);
    }

    static IdleManager& hub() { return *scripts<IdleManager>(); }
    static FloorIdle& house(int floor = 0) { return *hub().getFloorIdle(floor); }
    static CarIdle& train() { return *hub().getTrainIdle(); }
    static ShipIdle& harbour() { return *hub().getShipIdle(); }
    static double cash() { return scripts<GameManager>()->getCashMoney(); }
    static void setCash(double amount) { scripts<GameManager>()->setCashMoney(Location::Location1, amount); }

    // The price is read before it moves on to the next one, so the manager is entered at the price
    // that was due. Rank, times and effect are then overwritten, because a new manager's rank is
    // drawn at random: the effect lasts 120 seconds, the rest after it 720, and the strength is
    // the lowest for a junior.
    static ManagerObject& hire(IdleBase& element, ManagerEffect effect = ManagerEffect::MoveSpeedIncrease) {
        IdlePropsBaseClass& props = element.getIdleManagerIdle();
        const IdleNumber price = props.getManagerBuyPrice();
        props.setNextManagerBuyPrice();
        ManagerObject& manager = *props.GetManagerList()[element.hireManagerAndReturnIndex(price)];
        manager.title = ManagerTitle::Junior;
        manager.effectTime = 120;
        manager.coolDownTime = 720;
        manager.effectType = effect;
        manager.effectValue = element.getMinEffectValue(manager.title, effect);
        return manager;
    }
};

TEST_F(Elements, LiveFactorsReachOnlyTheirStats) {
    // The second house can be asked for its values before it is open: 20 × 50 for the capacity and
    // 14.3 × 100 for the price.
    EXPECT_DOUBLE_EQ(house(1).getIdleValue(CAPACITY, 0), 1000);
    EXPECT_DOUBLE_EQ(house(1).getIdleValue(LEVEL_UP_COST, 0), 1430);
    EXPECT_NEAR(train().getIdleValue(CAPACITY, 10), 20'826, 1);
    EXPECT_NEAR(train().getIdleValue(MOVE_TIME, 98), 1.47, 1e-9);

    scripts<HappinessController>()->setHappiness(0);
    scripts<ZezoBonusController>()->addFloorBoost();
    // The floor boost multiplies by 10 and the lowest happiness halves. Both reach the capacity,
    // while the speed feels just the happiness, and price, number of workers and load speed feel
    // neither.
    EXPECT_DOUBLE_EQ(house().getIdleValue(CAPACITY, 0), 20 * 10 * 0.5);
    EXPECT_DOUBLE_EQ(house().getIdleValue(MOVE_TIME, 82), 1.7 * 0.5);
    EXPECT_DOUBLE_EQ(house().getIdleValue(LEVEL_UP_COST, 0), 14.3);
    EXPECT_DOUBLE_EQ(house().getIdleValue(AMOUNT_MONEY_MOVERS, 9), 2);
    EXPECT_DOUBLE_EQ(house().getIdleValue(LOAD_SPEED, 0), 0.1);
    // The harbour shares the happiness but not the floor boost.
    EXPECT_DOUBLE_EQ(harbour().getIdleValue(CAPACITY, 0), 515 * 0.5);
}

TEST_F(Elements, PrestigeAndAGoldenOutfitRaiseOutputAndCutThePrice) {
    SavedGame saved(*this, Progress::TutorialDone, "A2");
    saved.buildScene("A2", 1, 0, false);
    saved.sceneInfo("A2").PrestigeCounter = 2;
    saved.start();
    scripts<HappinessController>()->setHappiness(80);
    // Asked from the game, because the factor is part of the expected capacity and not what is
    // tested here.
    const double candy = train().getCandyFactorForIdleType(CAPACITY);
    const auto outfit = std::make_shared<Outfit>(Outfit{.level = 2, .primaryActiveColorPaletteName = "gold"});
    OutfitManager::setActiveOutfitForIdleType(IdleType::Car, outfit);
    scripts<OutfitManager>()->setColorBoostsAfterOutfitChange(IdleType::Car, *outfit);

    EXPECT_NEAR(train().getIdleValue(CAPACITY, 0), 600 * 20 * 1.5 * 1.3 * candy, 1e-6);
    EXPECT_NEAR(train().getIdleValue(MOVE_TIME, 0), 0.5 * 1.3, 1e-9);
    // The outfit belongs to the train alone. The harbour therefore pays 624 × 1.39 = 867.36, and
    // the train 0.7 of that, 607.15.
    EXPECT_NEAR(train().getLevelUpCost(), 624 * 1.39 * 0.7, 1e-6);
    EXPECT_NEAR(harbour().getLevelUpCost(), 624 * 1.39, 1e-6);
    EXPECT_NEAR(hub().getUnlockCash(1), 952, 1e-6);
}

TEST_F(Elements, ASavedFloorThatTheSceneLacksIsDropped) {
    SavedGame saved(*this, Progress::LateGame);
    auto& floors = saved.scenes["A1"].savedFloorIdles;
    // Saves the last floor twice, one more than the thirty that the scene has. The surplus must
    // vanish on loading without spoiling the earnings.
    floors.push_back(floors.back());
    saved.start();
    EXPECT_EQ(hub().getUnlockedFloorsWithManagers().size(), 30);
    EXPECT_GT(hub().CalculateIdleCash(), 0);
}

TEST_F(Elements, TheSceneEarnsAFifthOfItsSlowestLink) {
    hire(house());
    hire(train());
    // Two managed links out of three earn nothing; the chain has to be managed from house to
    // harbour.
    EXPECT_EQ(hub().CalculateIdleCash(), 0);

    hire(harbour());
    // A load of 20 takes 1.875 / 1.5 = 1.25 seconds of walking and 4 of work, about 3.81 a second.
    // The train's 25 and the ship's 39.6 are higher, so the house sets the pace and the scene
    // earns 3.81 / 5 = 0.76.
    const double houseRate = 20 / (1.875 / 1.5 + 4);
    EXPECT_DOUBLE_EQ(hub().CalculateIdleCash(), houseRate / 5);
    EXPECT_DOUBLE_EQ(hub().getTrainIdleCashForScene(), 600 / (2 * (2 / 0.5 + 8)));
    EXPECT_DOUBLE_EQ(hub().getShipIdleCashForScene(), 515 / (2 * (4 + 1.25 / 0.5)));

    ShopItemsManager::setAllTimeCashBoost(true);
    hub().addBoost(10);
    Preferences::setInt("BoostStageA1", 3);
    EXPECT_DOUBLE_EQ(hub().getTotalBoostsFactor(true), 8);
    // 16 times the plain rate with the video boost and 4 times without it, so that boost alone is
    // worth a factor of four here.
    EXPECT_DOUBLE_EQ(hub().CalculateIdleCash(), houseRate * 16 / 5);
    EXPECT_DOUBLE_EQ(hub().CalculateIdleCashWithoutVideoBoost(), houseRate * 4 / 5);
    // One second longer than the boost lasts, after which its factor is back to 1.
    wait(11);
    EXPECT_EQ(hub().getVideoBoostFactorWithoutSkill(), 1);
}

TEST_F(Elements, MaxStopsAtTheBoostLevelWhichPaysDiamondsAndNeedsAResident) {
    house().setBuyAmount(IdleBase::maxBuyAmount, false);
    setCash(0);
    // Even without cash the amount is one, never zero, so the button still has a price to show.
    EXPECT_EQ(house().getBuyAmount(), 1);
    setCash(31);
    // Two levels cost 14.3 + 14.3 × 1.1537 = 30.80, just within 31.
    EXPECT_EQ(house().getBuyAmount(), 2);
    setCash(1000);
    const int diamonds = GameManager::getDiamonds();
    const int workers = scripts<ProductionContinentManager>()->getTotalWorkersInContinent();
    house().BuyLevel(false);

    // The prices form a geometric series, here summed over nine levels to about 244. Cash of 1000
    // would buy more, but the purchase stops at the boost level.
    EXPECT_NEAR(cash(), 1000 - 14.3 * (std::pow(1.153717569, 9) - 1) / 0.153717569, 1e-6);
    EXPECT_EQ(GameManager::getDiamonds(), diamonds + 2);
    EXPECT_EQ(scripts<ProductionContinentManager>()->getTotalWorkersInContinent(), workers + 1);
    EXPECT_TRUE(house().wasBoostLevel());
    EXPECT_THAT(fileText("Scene_A1_save.json"), HasSubstr("\"idleLevel\": 9"));
    // Levels are stored from 0. From 9 the next stop is 24, so 15 levels; from 797 the last level,
    // 799, leaves 2, however much cash there is.
    EXPECT_EQ(house().getMaxBuyAmount_Main(9, 1e300), 15);
    EXPECT_EQ(house().getMaxBuyAmount_Main(797, 1e300), 2);
}

TEST_F(Elements, HoldingTheLevelButtonBuysOneAtOnceAndThenTenASecond) {
    setCash(1e6);
    frame();
    reveal("Floor0/LevelFastButton");
    hold(0.5, "Floor0/LevelFastButton");
    // The label is one higher than the stored level, so "Level 2" means a single purchase.
    EXPECT_EQ(text("Floor0/LevelFastButton/LevelNumber"), "Level 2");
    hold(1.55, "Floor0/LevelFastButton");
    EXPECT_NEAR(house().getIdleLevel(), 1 + 16, 1);
    setCash(0);
    frame();
    EXPECT_TRUE(looksGrey("Floor0/LevelFastButton"));
}

TEST_F(Elements, ACostManagersSavingCountsOnlyForAPurchaseThatHappens) {
    hire(house(), ManagerEffect::UpgradeCostDecrease);
    wait(0.5);
    revealAndTap("Floor0/FloorManager/EffectPanel");
    EXPECT_FALSE(canTap("Floor0/FloorManager/EffectPanel"));
    // The manager takes 40 percent off: 14.3 becomes 8.58, and the 5.72 saved is booked once the
    // level has been bought.
    EXPECT_NEAR(house().getLevelUpCost(), 14.3 * 0.6, 1e-6);

    setCash(1000);
    house().BuyLevel(true);
    EXPECT_NEAR(QuestManager::getSavedCashMoney(), 14.3 * 0.4, 1e-6);

    const auto ledger = scripts<ProductionContinentManager>();
    // Fills the last free place, so the ten levels fail for want of residents. Level, cash and the
    // booked saving must then stay as the earlier purchase left them.
    ledger->setTotalCapacityForContinent(ledger->getTotalWorkersInContinent());
    house().setBuyAmount(10, false);
    house().BuyLevel(true);
    EXPECT_EQ(house().getIdleLevel(), 1);
    EXPECT_NEAR(cash(), 1000 - 14.3 * 0.6, 1e-6);
    EXPECT_NEAR(QuestManager::getSavedCashMoney(), 14.3 * 0.4, 1e-6);
    EXPECT_TRUE(Scenes::isLoading("NotEnoughInhabitantSpaces"));
}

TEST_F(Elements, TheFullPriceReturnsWhenTheDiscountEnds) {
    hire(train(), ManagerEffect::UpgradeCostDecrease).activateManager();
    // One second before the effect of 120 ends the price is still 624 × 0.6 = 374.4. Two seconds
    // later it is full again, and the rest of 720 seconds has one behind it.
    wait(119);
    EXPECT_EQ(text("CarToHarbourStation/LevelFastButton/LevelCost"), "374.4");
    wait(2);
    EXPECT_EQ(text("CarToHarbourStation/LevelFastButton/LevelCost"), "624");
    EXPECT_EQ(text("CarManager/EffectPanel/Text"), "11m59s");
}

TEST_F(Elements, TheEffectTimeSkillLengthensTheEffectAndNotTheWait) {
    SkillTreeManager& skills = SkillTreeManager::Instance();
    skills.CheckInfoAndSetListsAndSavedLevelAndAddToSkillDict(
        "Stamina", {1, SkillItemType::ElevatorManagerBurnTime__15_0__28_5, "", SkillConstellations::Praline}, true);
    skills.setDirty(true);
    ManagerObject& manager = hire(train(), ManagerEffect::CapacityIncrease);
    manager.activateManager();
    // The skill adds 15 percent, so the effect ends after 138 seconds instead of 120; the two
    // waits stop on either side of that. The rest still begins at 720.
    wait(137);
    EXPECT_DOUBLE_EQ(train().getManagerValue(CAPACITY), 2);
    wait(2);
    EXPECT_DOUBLE_EQ(train().getManagerValue(CAPACITY), 1);
    EXPECT_NEAR(manager.getRemainingCoolingDownTime(), 719, 0.1);
}

TEST_F(Elements, ActivationsAndBoostsCountOnlyWhileADailyQuestAsks) {
    hire(train());
    const auto actUnderQuest = [&](TaskType task) {
        // Turns all active quests to a task that neither action serves and then gives one of them
        // the task in question. Each call activates and boosts alike, so a counter above 1 would
        // mean that it had run without being asked for.
        for (const auto& quest : DailyQuestManager::getActiveRandomQuests())
            quest->questTask.taskType = TaskType::HIRE_MANAGERS;
        DailyQuestManager::getActiveRandomQuests().at(0)->questTask.taskType = task;
        train().OnEffectButtonClicked();
        hub().addBoost(10);
        wait(0.6);
    };
    actUnderQuest(TaskType::SPECIAL_ACTIVATE_MANAGER_BOOST);
    actUnderQuest(TaskType::SPECIAL_BOOST_PRODUCTION);
    EXPECT_EQ(IdleManager::getActivtedManagerCounter(), 1);
    EXPECT_EQ(IdleManager::getBoostCounterForProduction().at(0), 1);
}

TEST_F(Elements, SellingAFloorManagerRenumbersEveryFloor) {
    hire(house(0));
    hire(house(0));
    // Floors share one list of managers and one row of prices, so the third floor manager costs
    // 400 although it is the first for this house. The train starts its own row at 100.
    EXPECT_EQ(hire(house(1)).priceOfManager, 400);
    EXPECT_EQ(hire(train()).priceOfManager, 100);
    EXPECT_EQ(hire(train()).priceOfManager, 500);
    // The second manager hired for the first house did not replace the one at work there.
    EXPECT_FALSE(hub().isAnyFloorManagerUsing(1));

    setCash(0);
    // Sold through the second house, though manager 0 works in the first. Half of its price of 100
    // comes back, the first house is left without one (-1), and the second house's manager moves
    // from index 2 to 1. The next price does not fall.
    house(1).getIdleManagerIdle().sellManager(0, 0.5f);
    EXPECT_EQ(cash(), 50);
    EXPECT_EQ(house(0).getIdleManagerIdle().managerIndex, -1);
    EXPECT_EQ(house(1).getIdleManagerIdle().managerIndex, 1);
    EXPECT_EQ(house(0).getIdleManagerIdle().getManagerBuyPrice(), 800);
}

TEST_F(Elements, RanksAreDrawnOneToThreeToSix) {
    std::string ranks;
    for (int draw = 0; draw < 10; ++draw) {
        // The third draw decides the rank: 0 gives S, 1 to 3 give P and 4 to 9 give J.
        Random::script({0, 0, draw});
        ranks += toString(train().createManager(100)->title)[0];
    }
    EXPECT_EQ(ranks, "SPPPJJJJJJ");
}

} // namespace
} // namespace quorrin
