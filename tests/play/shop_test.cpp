/*
 * Runs the shop from the tap on a card to the goods received, for purchases with money, diamonds,
 * a continent's cash or a watched video. Most tests write a save with a known purse, start the
 * game from it, open the shop and buy through the fixture's helpers, then read the result from the
 * game's own managers, the preferences or the save file. Reading the boosts also clears them, so
 * the order of checks matters within a test. The last test builds a small candy counter by hand
 * and needs no shop.
 */
#include "core/congratulations/congratulations_manager.hpp"
#include "core/scripts.hpp"
#include "core/state/game_manager.hpp"
#include "core/state/game_scene_manager.hpp"
#include "core/state/location.hpp"
#include "core/switching/scene_change_manager.hpp"
#include "customisation/chests/chest_manager.hpp"
#include "platform/services/rewarded_video.hpp"
#include "platform/services/store.hpp"
#include "platform/storage/preferences.hpp"
#include "platform/text/strings.hpp"
#include "production/hub/idle_manager.hpp"
#include "production_management/machine/scm_element_manager.hpp"
#include "progression/boosts/boost_manager.hpp"
#include "progression/skills/skill_tree_manager.hpp"
#include "shop_online/account/user_controller.hpp"
#include "shop_online/offers/candy_controller.hpp"
#include "shop_online/offers/offer_sections.hpp"
#include "shop_online/shop/shop_items_manager.hpp"
#include "shop_online/statistics/player_data_controller.hpp"
#include "support/online_test.hpp"
#include "support/saves/progress.hpp"
#include "ui/kit.hpp"

#include <fmt/core.h>

namespace quorrin {
namespace {

using Texts = std::vector<std::string>;

class Shop : public OnlineTest {
protected:
    // The save must be complete before start(), because the game begins from it. Ends with the
    // shop already open, so a test that first has to change the game must go back and open it
    // again.
    void enter(int diamonds, const std::string& sceneId = "A1", Progress progress = Progress::MidGame) {
        SavedGame save(*this, progress, sceneId);
        save.game.savedSuperCashMoney = diamonds;
        save.start();
        open();
    }

    void open() { tap(isCityName(Scenes::baseName()) ? "BottomRight/ShopButton" : "BottomNavBar/Shop"); }

    void buyForMoney(const std::string& path) {
        revealAndTap(path);
        // Packages show a panel of their own first: WelcomePackage leads to
        // WelcomePackagePanel/BuyButton, and only then does the store's sheet appear. Other
        // products open the sheet at once.
        if (path.ends_with("Package")) tap(path + "Panel/BuyButton");
        tap("StoreSheet/BuyButton");
    }

    void buyForDiamonds(const std::string& card) {
        // The card's button only opens the offer panel; the panel's button pays. With too few
        // diamonds the same two taps end in the NotEnoughDiamonds scene, which some tests rely on.
        revealAndTap(card + "/BuyButton");
        tap("Panel/Button");
    }

    /// Closes "Congratulations", and gives what it was about.
    Texts acceptReward() {
        EXPECT_THAT(scenes(), ElementsAre(testing::_, "ShopScene", "Congratulations"));
        const Texts reward = scripts<CongratulationsManager>()->getCongratulationsInfo();
        tap("CloseButton");
        return reward;
    }

    /// Empties the inventory, and gives what was in it as "name amount factor seconds".
    static Texts takeBoosts() {
        Texts boosts;
        // Swaps the live list for an empty one, so the next call reports only what was added
        // since. A doubling for one hour reads "1hx2 1 2 3600".
        for (const BoostInfo& b : std::exchange(BoostManager::getInstance().getAvailableBoostsList(), {}))
            boosts.push_back(fmt::format("{} {} {} {}", b.name, b.amount, b.factor, b.durationInSeconds));
        return boosts;
    }

    static std::vector<int> chests() {
        const ChestManager& c = *scripts<ChestManager>();
        return {c.commonchests, c.rarechests, c.epicchests, c.legendarychests};
    }
    std::string shownThanksPicture() {
        for (const Object* item : object("CongratulationsPanel/Items").children())
            if (item->isActive()) return item->get<Image>()->sprite();
        return "none";
    }
    // Reads the file and not the running game, so it passes only once the purchase has been
    // written.
    bool isSavedAsOwned(const char* key) { return fileJson("ShopItems_save.json")[key].dump() == "true"; }
};

TEST_F(Shop, TheFreeGiftIsGivenOnceAndSurvivesAKill) {
    enter(0, "A1", Progress::TutorialDone);
    EXPECT_FALSE(isShown("TimeLeftText"));
    EXPECT_FALSE(isShown("InstantSuperCandy"));
    EXPECT_FALSE(isShown("FreeInstantCash")) << "the fourth floor is locked";
    tap("FreeGift/CollectButton");
    // Killed straight after the tap, so the gift counts only if collecting it has already saved
    // it.
    kill();
    launch();
    waitForScene("Scene_A1");
    wait(1);
    EXPECT_THAT(takeBoosts(), ElementsAre("1hx2 1 2 3600"));
    open();
    EXPECT_FALSE(isShown("FreeGift"));
    tap("TitlePanel/ExitButton");
    EXPECT_THAT(scenes(), ElementsAre("Scene_A1"));
}

TEST_F(Shop, DiamondPacksGrantAndAreReported) {
    enter(0);
    UserController::SetUserId("42", secret);
    const std::tuple<const char*, int, const char*> packs[] = {
        {"Product_d650/BuyButton", 1300, "diamonds650"},      {"Product_d1400/BuyButton", 2800, "diamonds1400"},
        {"Product_d3000/BuyButton", 6000, "diamonds3000"},    {"Product_d8000/BuyButton", 16000, "diamonds8000"},
        {"Product_d17000/BuyButton", 34000, "diamonds17000"}, {"OneTimeOffer", 900, "diamondspack"}};
    // Nothing is spent in between, so the purse shows a running sum: 1300, then 4100, 10100,
    // 26100, 60100 and finally 61000.
    int total = 0;
    for (const auto& [path, diamonds, reward] : packs) {
        buyForMoney(path);
        EXPECT_THAT(acceptReward(), ElementsAre(reward, "diamonds"));
        EXPECT_EQ(text("ShopDiamondsText"), std::to_string(total += diamonds));
    }
    EXPECT_FALSE(canTap("OneTimeOffer"));
    EXPECT_EQ(timesLogged("event Unique_PU"), 1);
    EXPECT_EQ(timesLogged("event af_purchase"), 6);
    EXPECT_EQ(timesLogged("event TreePlanted"), 6);
    EXPECT_EQ(PlayerDataController::getTotalInAppPurchaseCount(), 6);
    EXPECT_EQ(awaitRequest("statistic_iap/42/").body, R"({"price":4.99,"currency":"USD"})");
    // ItemBought stands only while a purchase is under way; the test on cancelling shows it set as
    // the store's sheet opens.
    EXPECT_FALSE(Preferences::hasKey("ItemBought"));
}

TEST_F(Shop, OneOffProductsGrantTheirContentAndAreSavedAtOnce) {
    // savedFlag is the key in the saved shop file, and id the name of the picture in the thanks
    // panel. The defaults describe a product that gives no diamonds, chests or boosts, only its
    // flag.
    struct Product {
        const char *button, *id, *savedFlag;
        int diamonds = 0, legendaryChests = 0;
        Texts boosts = {};
    };
    const Product products[] = {
        {"RemoveAds", "removeads", "removeAds"},
        {"WelcomePackage",
         "welcomepackage",
         "welcomePackage",
         1000,
         1,
         {"12h5x 1 5 43200", "1h10x 1 10 3600", "1d2x 2 2 86400"}},
        {"ChocolatePackage",
         "chocolatepack",
         "chocolatePackage",
         2400,
         1,
         {"10m100x 1 100 600", "1h10x 1 10 3600", "12h5x 1 5 43200"}},
        {"BoostPackage",
         "boostpack",
         "boostPackage",
         0,
         0,
         {"30m50x 1 50 1800", "3d4x 1 4 345600", "7d5x 1 5 432000", "4h10x 1 10 14400", "12h20x 1 20 43200",
          "10m100x 1 100 600", "1m1000x 1 1000 60"}},
        {"DoubleIncome", "doubleincome", "allTimeCashBoost"},
        {"DoubleOfflineIncome", "doubleofflineincome", "allTimeIdleCashBoost"},
        {"TripleCityIncome", "tripplecityincome", "allTimeCityBoost"},
        {"BlockadeRemover", "blockaderemover", "blockadeRemover"},
    };
    enter(0);
    for (const Product& product : products) {
        SCOPED_TRACE(product.button);
        // Diamonds and legendary chests start from zero for each product, and takeBoosts() empties
        // the inventory, so the checks see this product's contents alone.
        GameManager::setDiamonds(0);
        scripts<ChestManager>()->legendarychests = 0;
        EXPECT_FALSE(isSavedAsOwned(product.savedFlag));
        buyForMoney(product.button);
        EXPECT_TRUE(isSavedAsOwned(product.savedFlag));
        EXPECT_EQ(GameManager::getDiamonds(), product.diamonds);
        EXPECT_EQ(chests()[3], product.legendaryChests);
        EXPECT_EQ(takeBoosts(), product.boosts);
        // The address comparison is true for the first entry alone: RemoveAds is thanked with the
        // amount 4, all others with 1.
        EXPECT_EQ(text("CongratulationsPanel/AmountText"), &product == products ? "4" : "1");
        EXPECT_EQ(shownThanksPicture(), std::string("shop/products/") + product.id);
        tap("CongratulationsPanel/CloseButton");
        EXPECT_FALSE(canTap(product.button));
    }
    EXPECT_EQ(scripts<GameSceneManager>()->getBlockadeNr(), 6);
    back();
    open();
    for (const Product& product : products)
        EXPECT_EQ(text(product.button), "Bought");
}

TEST_F(Shop, ACancelledPurchaseGrantsNothingAndALateAnswerWaitsForTheNextShop) {
    enter(0);
    revealAndTap("OneTimeOffer");
    EXPECT_EQ(Preferences::getInt("ItemBought"), 1);
    tap("StoreSheet/CancelButton");
    EXPECT_FALSE(Preferences::hasKey("ItemBought"));
    // The default of -1 tells a missing key from a stored 0, so cancelling must have written the
    // value.
    EXPECT_EQ(Preferences::getInt("MadePurchase", -1), 0);
    EXPECT_EQ(text("OneTimeOffer"), "$1.99");

    back();
    // Buys from the store directly while the shop is closed. The answer finds no shop to take it,
    // so the diamonds stay at 0 until the next opening hands over the 1300 of that pack.
    service<Store>().purchase("d650");
    tap("StoreSheet/BuyButton");
    EXPECT_EQ(GameManager::getDiamonds(), 0);
    open();
    wait(.5);
    EXPECT_EQ(GameManager::getDiamonds(), 1300);
    EXPECT_EQ(timesLogged("event af_purchase") + timesLogged("event Unique_PU"), 0) << "no button began it";
    EXPECT_EQ(Preferences::getInt("MadePurchase"), 1);
}

TEST_F(Shop, ChestsAndBoostsCostExactlyTheirPrice) {
    struct Offer {
        const char* card;
        int price;
        const char* reward;
        Texts boosts = {};
    };
    const Offer offers[] = {
        {"WoodenChest", 50, "wooden chest"},
        {"RareChest", 150, "iron chest"},
        {"GoldenChest", 500, "golden chest"},
        {"LegendaryChest", 850, "legendary chest"},
        {"X2Boost", 50, "x2", {"1hx2 1 2 3600"}},
        {"X4Boost", 550, "x4", {"3dx4 1 4 259200"}},
        {"X5Boost", 800, "x5", {"7dx5 1 5 604800"}},
        {"X10Boost", 550, "x10", {"4h10x 1 10 14400"}},
        {"X20Boost", 900, "x20", {"12h20x 1 20 43200"}},
        {"X100Boost", 750, "x100", {"10m100x 1 100 600"}},
    };
    enter(0);
    for (const Offer& offer : offers) {
        SCOPED_TRACE(offer.card);
        // One diamond short, for example 49 for the wooden chest, must be refused; the exact price
        // must then do and leave 0. Together they pin the price from both sides.
        GameManager::setDiamonds(offer.price - 1);
        buyForDiamonds(offer.card);
        EXPECT_EQ(scenes().back(), "NotEnoughDiamonds");
        // Closes the refusal only. The offer panel is still open beneath, so its button can be
        // tapped again without going through the card.
        back();
        EXPECT_EQ(text("CostText"), std::to_string(offer.price));
        GameManager::setDiamonds(offer.price);
        tap("Panel/Button");
        EXPECT_EQ(acceptReward()[0], offer.reward);
        EXPECT_EQ(GameManager::getDiamonds(), 0);
        EXPECT_EQ(takeBoosts(), offer.boosts);
    }
    EXPECT_THAT(chests(), ElementsAre(1, 1, 1, 1));
    // Ten offers make twenty attempts; only the ten that were paid for count.
    EXPECT_EQ(PlayerDataController::records().shop.diamondsPurchasesInShopPerSession, 10);
}

TEST_F(Shop, ShortOfDiamondsTheWayLeadsToAFreshShopAtItsDiamonds) {
    enter(0);
    revealAndTap("GoldenChest/ContentsButton");
    EXPECT_EQ(text("CardContent"), "33-37\u00a0Cards");
    EXPECT_EQ(text("FirstContent"), "1\u00a0Epic Card");
    EXPECT_EQ(text("SecondContent"), "2\u00a0Rare Cards");
    tap("Panel/Button");
    tap("ShopButton");
    wait(.5);
    // The exact list shows that the refusal is gone and that one shop is open, not two on top of
    // each other.
    EXPECT_THAT(scenes(), ElementsAre("Scene_A1", "ShopScene"));
    EXPECT_TRUE(canTap("Product_d650/BuyButton"));
}

TEST_F(Shop, OpensAtTheSectionThatWasAskedFor) {
    enter(0, "Choclate_City");
    // key is what the caller asks for and section the object whose header must show; the two names
    // can differ, as with BlockadeRemover and Barriers. A null section marks a key that matches no
    // section, for which only the button is checked.
    struct Case {
        const char *key, *button, *section;
    };
    const Case sections[] = {{"Diamonds", "Product_d650/BuyButton", "Diamonds"},
                             {"TimeTravel", "H4InstantCash/BuyButton", "TimeTravel"},
                             {"BlockadeRemover", "BlockadeRemover", "Barriers"},
                             {"Boost", "X2Boost/BuyButton", "Boosts"},
                             {"Crates", "FreeChestButton", "Crates"},
                             {"SpecialDeals", "OneTimeOffer", "SpecialDeals"},
                             {"Packages", "WelcomePackage", "Packages"},
                             {"Skillpoints", "ChocolateSkillPoint/CashButton", "Skillpoints"},
                             {"InstantCash", "H4InstantCash/BuyButton", "InstantCash"},
                             {"AllTimeBoost", "DoubleIncome", "AllTimeBoosts"},
                             {"SuperCandy", "H4InstantCandy/BuyButton", "InstantSuperCandy"},
                             {"Junk", "FreeGift/CollectButton", nullptr}};
    for (const auto& [key, button, section] : sections) {
        back();
        scripts<SceneChangeManager>()->openShopWithPanel(key);
        wait(.3);
        // No scrolling happens here, so the button is within reach only if the shop opened at the
        // right place.
        EXPECT_TRUE(canTap(button)) << key;
        // The request must be used up: present but empty. The default tells this from a key that
        // was removed.
        EXPECT_EQ(Preferences::getString("PanelToOpen", "missing"), "");
        // The section's own header shows whole, below the shop's title and purse.
        if (section) {
            EXPECT_GE(object(section).screenRect().origin.y, object("TitlePanel").screenRect().end().y - 1) << key;
        }
    }
}

TEST_F(Shop, InstantCashPaysHoursOfIncomeAndItsFirstHourIsFreeOnce) {
    SavedGame save(*this, Progress::TutorialDone);
    save.buildScene("A1", 4, 10, true);
    // Exactly enough for the three paid trips, which cost 200, 900 and 1700 and leave 0 at the
    // end.
    save.game.savedSuperCashMoney = 2800;
    save.start();
    open();
    // Instant cash is expected to pay five times the idle income per second. The check that
    // follows matters, because a rate of 0 would let the amounts below agree with nothing paid.
    const double rate = scripts<IdleManager>()->CalculateIdleCash() * 5;
    ASSERT_GT(rate, 0);
    const std::tuple<const char*, double, int, const char*> offers[] = {{"FreeInstantCash", 1, 2800, "supercash1"},
                                                                        {"H4InstantCash", 4, 2600, "supercash1"},
                                                                        {"D1InstantCash", 24, 1700, "supercash2"},
                                                                        {"D3InstantCash", 72, 0, "supercash3"}};
    for (const auto& [card, hours, diamondsLeft, reward] : offers) {
        const double before = scripts<GameManager>()->getCashMoney(), amount = rate * hours * 3600;
        revealAndTap(std::string(card) + "/BuyButton");
        // The price on the button is worked out from the purse before and after: 2800 - 2600 gives
        // 200 for four hours. The one-hour trip is the free one and shows a word instead.
        EXPECT_EQ(text("Panel/Button/CostText"),
                  hours == 1 ? "Free" : std::to_string(GameManager::getDiamonds() - diamondsLeft))
            << "the free hour says so on its button";
        tap("Panel/Button");
        EXPECT_NEAR(scripts<GameManager>()->getCashMoney() - before, amount, rate * 60) << "the line works on";
        EXPECT_EQ(GameManager::getDiamonds(), diamondsLeft);
        EXPECT_THAT(acceptReward(), ElementsAre(reward, "Cash", IdleNumber(amount).ToString()));
        EXPECT_FALSE(isShown("FreeInstantCash"));
    }
    back();
    open();
    EXPECT_FALSE(isShown("FreeInstantCash"));

    // From the city, the closed scene counts with its closed share.
    scripts<SceneChangeManager>()->UnloadAllAditiveScenesBeforeLoadingCity();
    waitForScene("Choclate_City");
    wait(1);
    open();
    EXPECT_NE(text("H4InstantCash/AmountText"), "0");
    // 200 is exactly what the four-hour trip cost above, and its amount is not 0, so it can be
    // bought and must not look grey.
    GameManager::setDiamonds(200);
    reveal("H4InstantCash/BuyButton");
    EXPECT_FALSE(looksGrey("H4InstantCash/BuyButton"));
}

// Only managed work earns while the player travels in time, and only a machine that is set up makes super candies.
TEST_F(Shop, ATripThatBringsNothingIsGreyTakesNoDiamondsAndSaysWhy) {
    const auto cityWithoutManagedWork = [&] { enter(5000, "Choclate_City"); };
    const auto cityWhoseMachineZezoHasYetToSetUp = [&] {
        SavedGame save(*this, Progress::TutorialDone, "Choclate_City");
        save.buildCity(Location::Location1, 1, 0, 1);
        save.game.cityTutorialStage = -1;
        save.game.savedSuperCashMoney = 5000;
        save.start();
        waitUntil([&] { return isShown("ZezoTutorialPanel"); }, 5, "Zezo");
        while (isShown("NextTextButton"))
            tap("NextTextButton");
        tap("NextStepButton");
        tap("BankTextField");
    };
    struct Trips {
        std::function<void()> arrive;
        const char* section;
        std::vector<std::string> cards;
        void (*buy)(Object& shop);
    };
    const Trips empty[] = {{cityWithoutManagedWork,
                            "InstantCash",
                            {"H4InstantCash", "D1InstantCash", "D3InstantCash"},
                            [](Object& shop) { shop.get<InstantCashPanelController>()->Buy1dIC(); }},
                           {cityWhoseMachineZezoHasYetToSetUp,
                            "InstantSuperCandy",
                            {"H4InstantCandy", "D1InstantCandy", "D3InstantCandy"},
                            [](Object& shop) { shop.get<CandyPanelController>()->Buy1dSC(); }}};
    for (const auto& [arrive, section, cards, buy] : empty) {
        arrive();
        for (const std::string& card : cards) {
            reveal(card + "/BuyButton");
            ASSERT_EQ(text(card + "/AmountText"), "0") << card;
            EXPECT_TRUE(looksGrey(card + "/BuyButton")) << card;
            tap(card + "/BuyButton");
            EXPECT_THAT(scenes(), ElementsAre("Choclate_City", "ShopScene")) << card;
            EXPECT_TRUE(isShown(std::string(section) + "/InfoPanel")) << "a tap says why";
        }
        // Calls the purchase itself, past the grey button, so the refusal has to come from the
        // controller too. It cannot be for want of diamonds: one day costs 900 for cash and 500
        // for candies elsewhere in these tests, and the purse holds 5000.
        buy(object("ShopCanvas"));
        EXPECT_EQ(GameManager::getDiamonds(), 5000) << section;
    }
}

TEST_F(Shop, ACitySellsHoursOfItsMachineAndTriplesItAtOnce) {
    // The purse covers the three trips to the last diamond: 100, 500 and 1075.
    enter(1675, "Icecream_City");
    // The machine is set up with the shop closed, so that the reopened shop finds a city that
    // already produces.
    back();
    scripts<SCMElementManager>()->getSCMElementAtIndex(0).unlock();
    scripts<SCMElementManager>()->calcAndSetSCMProduction();
    open();
    EXPECT_FALSE(isShown("FreeInstantCash"));
    const double rate = scripts<SCMElementManager>()->getIdleSuperCandyProduction();
    ASSERT_GT(rate, 0);
    const std::tuple<const char*, double, int, const char*> offers[] = {{"H4InstantCandy", 4, 1575, "icecandy1"},
                                                                        {"D1InstantCandy", 24, 1075, "icecandy2"},
                                                                        {"D3InstantCandy", 72, 0, "icecandy3"}};
    for (const auto& [card, hours, diamondsLeft, reward] : offers) {
        // Emptied each round, so the count afterwards is this trip's yield, give or take a minute
        // of the machine's own work.
        scripts<GameManager>()->setSuperCandies(Location::Location2, 0);
        buyForDiamonds(card);
        EXPECT_NEAR(scripts<GameManager>()->getAmountOfSuperCandies(), rate * hours * 3600, rate * 60);
        EXPECT_EQ(GameManager::getDiamonds(), diamondsLeft);
        EXPECT_EQ(acceptReward()[0], reward);
    }
    buyForMoney("TripleCityIncome");
    EXPECT_NEAR(scripts<SCMElementManager>()->getIdleSuperCandyProduction(), 3 * rate, rate * 1e-6);
    back();
    buyForMoney("BlockadeRemover");
    EXPECT_TRUE(isSavedAsOwned("blockadeRemover"));
}

TEST_F(Shop, SkillPointsAreSoldForTheirOwnContinentsCashOrForDiamonds) {
    // Ten points cost 2000 and leave 199, which is too little for a single one. The purse and the
    // count of 10 must stay as they were after the refusal.
    enter(2199);
    const SkillTreeManager& skills = SkillTreeManager::Instance();
    revealAndTap("x10ChocolateSkillPoint/DiamondsButton");
    revealAndTap("ChocolateSkillPoint/DiamondsButton");
    EXPECT_EQ(scenes().back(), "NotEnoughDiamonds");
    back();
    EXPECT_EQ(GameManager::getDiamonds(), 199);
    EXPECT_EQ(text("ChocolateSkillPoint/YouHaveTextSkill"), "10");

    const double price = skills.getCashMoneyNeededToBuy(1, SkillConstellations::Icecream);
    // The player stands in A1, yet the money goes into the second continent's purse, the one
    // ice-cream points draw on. One and a half times the price pays for one point and leaves half,
    // too little for another.
    scripts<GameManager>()->setCashMoney(Location::Location2, price * 1.5);
    revealAndTap("IcecreamSkillPoint/CashButton");
    revealAndTap("IcecreamSkillPoint/CashButton");
    EXPECT_EQ(scenes().back(), "NotEnoughCash");
    EXPECT_EQ(skills.getSkillpoints(SkillConstellations::Icecream), 1);
    EXPECT_DOUBLE_EQ(scripts<GameManager>()->getCashMoney(Location::Location2), price * .5);
}

TEST_F(Shop, TheFreeChestNeedsAWholeVideoAndTwelveHours) {
    enter(0);
    revealAndTap("FreeChestButton");
    // Closing the video early must leave both the chest count and the stored FreeChestOpened value
    // untouched.
    tap("RewardedVideo/CloseButton");
    EXPECT_EQ(chests()[1], 0);
    EXPECT_EQ(Preferences::getString("FreeChestOpened"), "0");

    tap("FreeChestButton");
    wait(5.5);
    EXPECT_THAT(acceptReward(), ElementsAre("iron chest", "chest"));
    EXPECT_EQ(chests()[1], 1);
    EXPECT_FALSE(isShown("FreeChestButton"));
    EXPECT_THAT(text("FreeChestText"), testing::MatchesRegex("11h 59m 5[0-9]s "));

    // Moves the clock on by twelve hours in ticks. The new save then takes over only the stored
    // FreeChestOpened value, so the end of the wait must be worked out from that and the clock.
    options.clock += 12 * 3600 * ticksPerSecond;
    SavedGame later(*this, Progress::MidGame);
    later.preferences.set("FreeChestOpened", Preferences::getString("FreeChestOpened"));
    later.start();
    open();
    ShopItemsManager::setRemoveAds(true);
    revealAndTap("FreeChestButton");
    EXPECT_EQ(scenes().back(), "Congratulations") << "with no video";
}

TEST_F(Shop, AVideoThatBreaksRestartsTheFreeChestsWait) {
    enter(0);
    revealAndTap("FreeChestButton");
    // Reports the failure straight to the service in place of a real broken video. No chest is
    // given, yet the wait starts as if one had been.
    service<RewardedVideo>().onDisplayFailed("", -1);
    wait(.2);
    EXPECT_EQ(timesLogged("Free Chest Error"), 1);
    EXPECT_EQ(chests()[1], 0);
    EXPECT_TRUE(isShown("FreeChestWait"));
}

TEST_F(Shop, TheOfferCountsDownWhileItsEndLiesAhead) {
    // A fixed clock makes the remaining time the same on each run. The text ends in days, hours
    // and two-digit minutes; whatever stands before them is not checked.
    options.clock = DateTime{2021, 6, 28, 20, 55, 20}.ticks();
    enter(0);
    EXPECT_THAT(text("TimeLeftText"), testing::EndsWith(" 2d:3h:04m"));
}

using CandyCounter = GameTest;

TEST_F(CandyCounter, AFullSliderBuysALevel) {
    show(column("Counter", {slider("Candies"), label("Level", "", theme::body),
                            primaryButton("LevelUp", "Up").onClick(&CandyController::LevelUp)})
             .width(600)
             .with<CandyController>()
             .wire<CandyController>([](CandyController& counter) {
                 // The controller reaches its widgets through these pointers, found by the names
                 // given in the layout above; rename one there and its lookup here must follow.
                 counter.slider = counter.child<Slider>("Candies");
                 counter.levelText = counter.child<Label>("Level");
                 counter.levelUp = counter.child<Button>("LevelUp");
             }));
    // The first tap works at once and brings level 2. Afterwards the button stays dead until
    // another candy arrives.
    tap("LevelUp");
    EXPECT_EQ(text("Level"), "2");
    EXPECT_FALSE(canTap("LevelUp"));
    find<CandyController>("Counter")->getCandy();
    frame();
    EXPECT_TRUE(canTap("LevelUp"));
}

} // namespace
} // namespace quorrin
