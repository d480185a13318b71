/*
 * Plays through Zezo's offers by way of the buttons a player would tap, and checks what each one
 * pays. A test writes a saved game, starts it, lets openOffer bring up one chosen kind of offer,
 * and then watches the video, breaks it off or declines. The results are read back from the
 * managers, the preferences and the list of loaded scenes. The last test leaves the production
 * scenes for the city, where a separate offer appears on a timer and pays in super candies.
 */
#include "core/scripts.hpp"
#include "core/state/game_manager.hpp"
#include "customisation/cards/ressource_manager.hpp"
#include "customisation/chests/chest_manager.hpp"
#include "platform/storage/preferences.hpp"
#include "production/hub/idle_manager.hpp"
#include "production_management/machine/scm_element_manager.hpp"
#include "progression/boosts/boost_manager.hpp"
#include "progression/zezo/zezo_bonus_controller.hpp"
#include "progression/zezo/zezo_bonus_state.hpp"
#include "quests/daily/daily_quest_state.hpp"
#include "shop_online/shop/shop_items_manager.hpp"
#include "support/game_test.hpp"
#include "support/saves/progress.hpp"

namespace quorrin {
namespace {

struct ZezoGifts : GameTest {
    GameManager& game() { return *scripts<GameManager>(); }
    ZezoBonusController& zezo() { return *scripts<ZezoBonusController>(); }

    // Gives the wanted kind the sole score above zero, so that the pick can fall on nothing else.
    // The enumerator's number is used as the index, so the enum and the list of scores must keep
    // the same order.
    void openOffer(ZezoOffer offer) {
        std::vector<double> scores(zezoOfferCount);
        scores[static_cast<int>(offer)] = 1;
        ZezoBonusController::setZezoBonusScores(scores);
        ZezoBonusController::setInterpolationPeriod(10'000);
        waitUntil([&] { return isShown("ZezoOffer"); }, 61, "Zezo");
        tap("ZezoOffer");
    }
    void watchVideo() {
        tap("BonusButton");
        wait(6);
    }
    /// Gives the panel that followed, if any, and closes it.
    std::string take(ZezoOffer offer) {
        openOffer(offer);
        watchVideo();
        // Read before back() closes the panel. If the offer opened no panel, the topmost scene is
        // the production scene itself, which must stay open, and its name is returned, as in
        // "Scene_A1" for the train boost.
        const std::string topmost = scenes().back();
        if (scenes().size() > 1) back();
        return topmost;
    }
    // Adds up the amounts and not the stacks, so a second copy of a card already owned counts as
    // well.
    static int epicCards() {
        int count = 0;
        for (const auto& stack : RessourceManager::getInstance().getRessourceList())
            if (stack.card.rarity == Ressource::RarityType::Epic) count += stack.amount;
        return count;
    }
};

TEST_F(ZezoGifts, CashIsAnHourAtFirstAndThenFollowsTheScene) {
    // Scene, floors, FirstBonus and the seconds of idle cash to expect. The first two rows differ
    // only in FirstBonus: 0 pays 3600 seconds, 1 pays 900. A tenth floor doubles that to 1800 in
    // A1.
    const std::tuple<const char*, int, int, double> cases[] = {
        {"A1", 9, 0, 3600}, {"A1", 9, 1, 900}, {"A1", 10, 1, 1800}, {"B1", 9, 1, 2700}, {"A2", 10, 1, 900}};
    for (const auto& [sceneId, floors, firstBonus, seconds] : cases) {
        SavedGame save(*this, Progress::MidGame, sceneId);
        save.buildScene(sceneId, floors, 119, true);
        save.preferences.set("FirstBonus", firstBonus);
        save.start();
        openOffer(ZezoOffer::Cash);
        const IdleNumber expected = scripts<IdleManager>()->getIdleCashForScene() * seconds;
        ASSERT_GT(expected, 0);
        EXPECT_EQ(text("Amount"), expected.ToString()) << sceneId;

        // With ads removed the tap pays without a video to sit through. Cash goes to zero first,
        // so that what is there afterwards is the gift, give or take a tenth.
        ShopItemsManager::setRemoveAds(true);
        game().setCashMoney(locationOf(sceneId), 0);
        tap("BonusButton");
        EXPECT_NEAR(game().getCashMoney() / expected, 1, .1) << sceneId;
        EXPECT_EQ(scenes().size(), 1u);
        EXPECT_EQ(Preferences::getInt("FirstBonus"), 1);
    }
}

TEST_F(ZezoGifts, EveryOtherKindIsPaidAfterItsVideo) {
    SavedGame save(*this, Progress::TutorialDone);
    save.preferences.set("FirstBonus", 1);
    save.start();
    BoostManager& boosts = BoostManager::getInstance();
    const int chests = scripts<ChestManager>()->rarechests, cards = epicCards();

    EXPECT_EQ(take(ZezoOffer::PowerUp), "Congratulations");
    EXPECT_TRUE(boosts.getBoostInfoFromAvailableBoostsList("15mx4"));
    EXPECT_EQ(take(ZezoOffer::PowerUp2), "Congratulations");
    EXPECT_TRUE(boosts.getBoostInfoFromAvailableBoostsList("20sx50"));
    EXPECT_EQ(take(ZezoOffer::Diamonds), "Congratulations");
    // The save starts with 500 diamonds, so the gift is 25.
    EXPECT_EQ(GameManager::getDiamonds(), 525);
    EXPECT_EQ(take(ZezoOffer::Chest), "Congratulations");
    EXPECT_EQ(scripts<ChestManager>()->rarechests, chests + 1);
    EXPECT_EQ(take(ZezoOffer::Card), "CongratulationZezoCard");
    EXPECT_EQ(epicCards(), cards + 1);
    // The three transport and floor boosts open no panel, so take returns the scene, and the
    // controller's flags are the proof of payment.
    EXPECT_EQ(take(ZezoOffer::TrainBoost), "Scene_A1");
    EXPECT_TRUE(zezo().isTrainBoostActive());
    EXPECT_EQ(take(ZezoOffer::ShipBoost), "Scene_A1");
    EXPECT_TRUE(zezo().isShipBoostActive());
    EXPECT_EQ(take(ZezoOffer::FloorBoost), "Scene_A1");
    EXPECT_TRUE(zezo().isFloorBoostActive());
}

TEST_F(ZezoGifts, TheOfferOnShowIsPaidThoughZezoHasMovedOn) {
    SavedGame save(*this, Progress::TutorialDone);
    save.preferences.set("FirstBonus", 1);
    save.start();
    openOffer(ZezoOffer::ShipBoost);
    tap("BonusButton");
    // Breaking the video off pays nothing, but the offer's panel stays open, which lets watchVideo
    // tap the same button again below.
    tap("RewardedVideo/CloseButton");
    EXPECT_FALSE(zezo().isShipBoostActive() || isShown("ZezoOffer"));

    ZezoBonusController::setZezoBonusScores({0, 0, 0, 1, 0, 0, 0, 0, 0});
    wait(11);
    // Without this move to another kind, the check that the ship boost is still the one paid would
    // prove nothing.
    ASSERT_EQ(Preferences::getString("Bonus"), "Diamonds");
    watchVideo();
    EXPECT_TRUE(zezo().isShipBoostActive());
    EXPECT_EQ(GameManager::getDiamonds(), 500);
}

TEST_F(ZezoGifts, OnlyATakenOfferCountsForTheDailyQuest) {
    SavedGame save(*this, Progress::MidGame);
    save.preferences.set("FirstBonus", 1);
    save.quests.dailyRandomQuests = allRandomTasks();
    std::ranges::reverse(save.quests.dailyRandomQuests); // Brings Zezo's task among the first ten.
    save.quests.dailyQuestDate = save.quests.weeklyTimer = options.clock;
    save.start();
    openOffer(ZezoOffer::TrainBoost);
    // Declined first and taken second, so a counter of 1 shows that the refusal was not counted.
    tap("DeclineButton");
    EXPECT_THAT(scenes(), ElementsAre("Scene_A1"));
    EXPECT_FALSE(zezo().isTrainBoostActive() || isShown("ZezoOffer"));
    take(ZezoOffer::TrainBoost);
    EXPECT_EQ(ZezoBonusState::getZezoBoostCounter(), 1);
}

TEST_F(ZezoGifts, TheCityOfferComesEveryMinuteAndAVideoQuadruplesIt) {
    startAt(*this, Progress::TutorialDone, "Choclate_City");
    SCMElementManager& machine = *scripts<SCMElementManager>();
    machine.getSCMElementAtIndex(0).unlock();
    machine.calcAndSetSCMProduction();
    // Hidden after 58 seconds, on show after 106 and gone again after 108.
    wait(58);
    EXPECT_FALSE(isShown("CityZezoOffer/Zezo"));
    wait(48);
    EXPECT_TRUE(isShown("CityZezoOffer/Zezo"));
    wait(2);

    for (const auto& [button, seconds] : {std::pair{"CollectButton", 900}, {"BonusButton", 3600}}) {
        EXPECT_FALSE(isShown("CityZezoOffer/Zezo"));
        wait(60);
        tap("CityZezoOffer/Zezo");
        const double rate = machine.getIdleSuperCandyProduction();
        const double before = game().getAmountOfSuperCandies();
        ASSERT_GT(rate, 0);
        tap(button);
        wait(6);
        // Dividing by the rate turns the gain into seconds of production: 900, or four times that
        // for the video. The margin of 10 covers the 6 seconds in which the machine keeps
        // producing.
        EXPECT_NEAR((game().getAmountOfSuperCandies() - before) / rate, seconds, 10);
        EXPECT_THAT(scenes(), ElementsAre("Choclate_City"));
    }
}

} // namespace
} // namespace quorrin
