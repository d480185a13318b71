/*
 * Styles candies in the candy shop's panel and checks what that does to production, to the sprites
 * on the floors and to the stored choice. Choices made in the panel act at once on the boosts it
 * shows, while saving, leaving and discarding differ in what they keep. The tests set cash, levels
 * and preferences directly, then open the panel, go through its buttons and read the result from
 * the scene manager and the boost factors.
 */
#include "core/scripts.hpp"
#include "core/state/game_manager.hpp"
#include "core/state/game_scene_manager.hpp"
#include "customisation/candy/candy_boosts.hpp"
#include "customisation/candy/candy_heap.hpp"
#include "platform/storage/preferences.hpp"
#include "platform/widgets/image.hpp"
#include "production/hub/idle_manager.hpp"
#include "support/game_test.hpp"
#include "support/saves/progress.hpp"

namespace quorrin {
namespace {

using enum CandyVariation::Topping;
using testing::DoubleEq;

class CandyPanel : public GameTest {
protected:
    // Takes the save by value, so a test can prepare one by name or build it in place. It may be
    // called again within a test to go on from another save.
    void open(SavedGame save) {
        save.start();
        tap("CandyShopButton");
    }
    void choose(const std::string& element) { tap(element + "/SelectButton"); }
    std::string boostOf(const std::string& part) { return text("QuickInformationPanel/" + part + "/NumberText"); }
    static const CandyVariation::Toppings& toppings() { return scripts<GameSceneManager>()->getToppings(); }
    /// Of a candy of the first floor.
    std::vector<std::string> layersOf(const std::string& candy) const {
        std::vector<std::string> sprites;
        // Images without a sprite are skipped, so the list holds just the layers in use, in the
        // order of the children.
        for (const auto& layer : object("Floor0").child(candy)->getAllInChildren<Image>())
            if (!layer->sprite().empty()) sprites.push_back(layer->sprite());
        return sprites;
    }
    /// Of the houses, the train and the harbour.
    static std::vector<double> factors() {
        // The order matters to the callers, which compare the whole list or take [0] for the
        // houses.
        return {CandyBoosts::getTotalBoostForIdlyType(IdleType::Floor),
                CandyBoosts::getTotalBoostForIdlyType(IdleType::Car),
                CandyBoosts::getTotalBoostForIdlyType(IdleType::Base)};
    }
};

TEST_F(CandyPanel, AStyledCandyBoostsProductionAfterARestart) {
    SavedGame save(*this, Progress::LateGame, "D1");
    save.preferences.set("UpdateQuestInD1", "true");
    open(save);
    // Taken before anything is chosen, as the measure for the income after the restart.
    const double plainIncome = scripts<GameSceneManager>()->getIdleCash();
    choose("BaseLayer2");
    choose("Topping1");
    tap("SelectTopping1Panel/SelectButton1");
    EXPECT_FALSE(canTap("SelectTopping2Panel/SelectButton2"));
    scripts<GameManager>()->setCashMoney(Location::Location1, 3e81);
    tap("LockedSecondTopping02Button");
    // The topping costs 1e81; the tolerance leaves room for income earned meanwhile. The remaining
    // 2e81 do not pay for the next topping, which leads to the notice.
    EXPECT_NEAR(scripts<GameManager>()->getCashMoney(), 2e81, 1e75);
    tap("LockedSecondTopping03Button");
    EXPECT_EQ(scenes().back(), "NotEnoughCash");
    back();
    tap("SelectTopping2Panel/SelectButton2");
    EXPECT_THAT((std::vector{boostOf("BaseLayer"), boostOf("Glaze"), boostOf("Topping01"), boostOf("Topping02")}),
                ElementsAre("+20%", "+15%", "+25%", "+70%"));

    tap("SaveButton");
    EXPECT_FALSE(canTap("SaveButton") || Preferences::hasKey("CustomizingCandy"));
    // Saving closes the panel by itself, so nothing is tapped here; just the scene may be left.
    waitUntil([&] { return scenes() == std::vector<std::string>{"Scene_D1"}; });
    EXPECT_EQ(Preferences::getString("UpdateQuestInD1"), "false");

    restart(*this);
    wait(1);
    // The bonuses add up: 1 + 0.20 + 0.15 + 0.25 = 1.6 for houses and train. The 70% of the second
    // topping count for the harbour alone, which gives 2.3.
    EXPECT_THAT(factors(), ElementsAre(DoubleEq(1.6), DoubleEq(1.6), DoubleEq(2.3)));
    EXPECT_GT(scripts<GameSceneManager>()->getIdleCash(), 1.5 * plainIncome);
    const auto styled =
        ElementsAre("candies/d1/baseLayer2", "candies/d1/Glaze2", "candies/d1/SugarPearls", "candies/d1/Cornflakes");
    EXPECT_THAT(layersOf("single_a"), styled);
    // Fills the bucket so that its Candy10 is there to look at; the heap must show the same layers
    // as the single candy.
    object("Floor0").child<CandyHeap>("Bucket")->setFillStage(CandyHeap::fullStage);
    frame();
    EXPECT_THAT(layersOf("Bucket/Candy10"), styled);
    tap("CandyShopButton");
    EXPECT_TRUE(canTap("SelectTopping2Panel/SelectButton2"));
}

TEST_F(CandyPanel, AToppingIsBoughtOnceWithItsContinentsCash) {
    open({*this, Progress::LateGame, "D2"});
    // Just the price of the topping: what is left, below 1e80, is next to nothing beside 7.5e88.
    // That leaves no cash for the second topping checked further down.
    scripts<GameManager>()->setCashMoney(Location::Location2, 7.5e88);
    tap("LockedSecondTopping04Button");
    EXPECT_LT(scripts<GameManager>()->getCashMoney(), 1e80);
    EXPECT_TRUE(scripts<GameSceneManager>()->fourthCandyVariationUnlocked);
    EXPECT_FALSE(isShown("LockedSecondTopping04Button") || isShown("LockedSecondTopping04"));
    back();
    tap("CandyShopButton");
    EXPECT_TRUE(canTap("SelectTopping2Panel/SelectButton4"));
    EXPECT_TRUE(isShown("LockedSecondTopping02"));
    // Without enough cash the lock stays but its buy button gives way to a price plate, which can
    // still be tapped.
    EXPECT_FALSE(isShown("LockedSecondTopping02Button"));
    tap("LockedSecondTopping02/CostPlate");
    EXPECT_EQ(scenes().back(), "NotEnoughCash") << "the grey price says why it cannot be paid";
    EXPECT_TRUE(isShown("LockedSecondTopping02"));
}

TEST_F(CandyPanel, SprinklesWaitForTheLevelOfTheirFloor) {
    startAt(*this, Progress::LateGame, "F1");
    for (const int level : {399, 400}) {
        // Set before the panel opens, which is when the lock is judged: 399 keeps it, 400 lifts
        // it.
        scripts<IdleManager>()->productionIdlesProps[28].idleLevel = level;
        tap("CandyShopButton");
        EXPECT_EQ(isShown("LockedFirstTopping04"), level == 399);
        back();
    }
}

TEST_F(CandyPanel, LeavingKeepsOnlyTheToppingsAndCancellingNothing) {
    open({*this, Progress::MidGame});
    EXPECT_TRUE(isShown("ZezoText") && isShown("InfoTutArrow"));
    wait(4.6);
    EXPECT_EQ(Preferences::getInt("FirstCustomizingCandy"), 1);
    EXPECT_EQ(Preferences::getInt("StageFinished"), 1);
    choose("BaseLayer2");
    choose("Topping1");
    // Stored as soon as it is chosen, without a tap on the save button.
    EXPECT_EQ(Preferences::getInt("GlazeA1"), 1);
    back();
    // Just the glaze's 15% remain; the base layer, chosen but not saved, is lost on leaving.
    EXPECT_DOUBLE_EQ(factors()[0], 1.15);

    tap("CandyShopButton");
    tap("RemoveFirstTopping");
    tap("SelectTopping1Panel/SelectButton1");
    tap("DiscardButton");
    // Discarding goes back to the toppings the panel opened with, so the glaze removed above is
    // there again.
    EXPECT_THAT(toppings(), ElementsAre(Glaze, NothingSelected, NothingSelected));
    EXPECT_DOUBLE_EQ(factors()[0], 1.15);
}

TEST_F(CandyPanel, LocksNameTheirStageOrMark) {
    open({*this, Progress::MidGame});
    EXPECT_EQ(text("BaseLayer3/Locked/LockedText"), "Unlocked at quest stage 14");
    EXPECT_EQ(text("Topping2Locked/LockedText"), "Unlocked at quest stage 17");
    EXPECT_EQ(text("LockedFirstTopping02/LockedText"), "Bring the ship to level 400");
    EXPECT_EQ(text("LockedFirstTopping04/LockedText"), "Buy 18\u00a0candy houses");
    EXPECT_FALSE(canTap("BaseLayer3/SelectButton") || canTap("SelectTopping1Panel/SelectButton2"));
    // A tap on a lock says the same, with no hand left over the panel under the notice.
    ASSERT_TRUE(isShown("InfoTutArrow"));
    tap("LockedFirstTopping02");
    EXPECT_EQ(scenes().back(), "MessageScene");
    EXPECT_EQ(text("MessageText"), "Bring the ship to level 400");
    EXPECT_FALSE(isShown("InfoTutArrow"));
    tap("OKButton");
    EXPECT_TRUE(isShown("InfoTutArrow"));

    open({*this, Progress::LateGame, "E2"});
    EXPECT_TRUE(isShown("Topping2Locked"));
    EXPECT_FALSE(canTap("LockedSecondTopping02Button"));
    EXPECT_TRUE(canTap("SelectTopping1Panel/SelectButton4"));
}

TEST_F(CandyPanel, ASlushTakesAsManyDifferentFlavoursAsItsCupHolds) {
    open({*this, Progress::LateGame, "B2"});
    choose("BaseLayer2");
    for (const char* flavour : {"ContentBox05", "ContentBox05", "ContentBox06", "ContentBox07"})
        choose(flavour);
    // The second cup holds two flavours: the repeated 05 takes no second place, and 07 comes too
    // late. The third cup has room for one more, ContentBox10.
    EXPECT_THAT(toppings(), ElementsAre(Woodruff, BerryBurst, NothingSelected));
    EXPECT_FALSE(canTap("ContentBox10/SelectButton"));
    choose("BaseLayer3");
    choose("ContentBox10");
    EXPECT_THAT(factors(), ElementsAre(1.75, 1.75, 1.75));
    choose("BaseLayer1");
    choose("ContentBox07");
    // Back in the smallest cup, the flavours of the larger one are gone and the new choice stands
    // alone.
    EXPECT_THAT(toppings(), ElementsAre(GummyBears, NothingSelected, NothingSelected));
    tap("SaveButton");
    EXPECT_THAT(layersOf("Packages03/Candy1"), ElementsAre("candies/b2/baseLayer1", "candies/b2/Flavour1-1"));

    // The hand at "i" does not stand dimmed behind a flavour's panel; it is back when that closes, until "i" is read.
    open({*this, Progress::LateGame, "B2"});
    ASSERT_TRUE(isShown("InfoTutArrow"));
    tap("ContentBox06/FlavourInfoButton");
    EXPECT_TRUE(isShown("SlushPanel"));
    EXPECT_FALSE(isShown("InfoTutArrow"));
    tap("SlushPanel/GotItButton");
    EXPECT_TRUE(isShown("InfoTutArrow"));
    // Reading the information is what puts the hand away for good; closing a flavour's panel
    // before that brought it back.
    tap("InfoButton");
    tap("InformationPanel/GotItButton");
    tap("ContentBox06/FlavourInfoButton");
    tap("SlushPanel/GotItButton");
    EXPECT_FALSE(isShown("InfoTutArrow"));
}

} // namespace
} // namespace quorrin
