/*
 * Opens chests in the running game and follows the cards from the chest button into the player's
 * stock. A save carries the chest counts, the inventory is opened from the start scene, and one
 * chest or a whole rarity is chosen. Where the reveal is played, it is tapped through card by card
 * and its figures or its grid are checked; the stock itself is read from RessourceManager. Two
 * tests go on into a second run of the game, to see what was saved.
 */
#include "core/scripts.hpp"
#include "customisation/cards/ressource_manager.hpp"
#include "customisation/chests/chest_manager.hpp"
#include "platform/storage/preferences.hpp"
#include "platform/widgets/image.hpp"
#include "platform/widgets/scroll_view.hpp"
#include "support/game_test.hpp"
#include "support/saves/progress.hpp"

#include <climits>

namespace quorrin {
namespace {

class Chests : public GameTest {
protected:
    void openInventory(ChestInfo chests, const std::string& place = "A1") {
        SavedGame save(*this, Progress::TutorialDone, place);
        save.game.chestInfo = std::move(chests);
        save.start();
        tap("ChestButton");
    }

    /// Taps through the reveal and gives each large card as "2x Hemp".
    std::vector<std::string> revealCards() {
        // The first card comes some time after the tap that opens the chest. Without this wait the
        // loop below could find no SkipButton and return an empty list.
        waitUntil([&] { return isShown("SkipButton"); }, 5, "the first card");
        std::vector<std::string> seen;
        while (isShown("SkipButton")) {
            // The number of cards seen so far is the index of the card on show: after two cards,
            // the third is read from "StartCards/Ressource 2". It has to be read before the tap
            // that moves on.
            const std::string card = "StartCards/Ressource " + std::to_string(seen.size());
            seen.push_back(text(card + "/Anzahl") + " " + text(card + "/Name"));
            EXPECT_FALSE(isShown("CardOverview/ExitButton"));
            tapNow("SkipButton");
        }
        return seen;
    }

    // Adds up amounts, not stacks: stacks of 2 and 3 cards count as 5.
    static int cardsOwned() {
        int count = 0;
        for (const auto& stack : RessourceManager::getInstance().getRessourceList())
            count += stack.amount;
        return count;
    }
};

TEST_F(Chests, TheFirstCommonChestIsTheWoodenOneEvenThroughOpenAll) {
    openInventory({.CommonChests = 3});
    EXPECT_TRUE(looksGrey("RareButton") && looksGrey("MultipleRareButton"));
    // Three chests are there and open all is tapped, yet "Left: 2" is expected below: the first
    // chest is opened by itself.
    tap("MultipleCommonButton");
    EXPECT_FALSE(Preferences::hasKey("ChestRarity"));
    tap("OpenChestButton");
    EXPECT_THAT(revealCards(),
                ElementsAre("1x Beetroot Powder", "1x Elderberry Juice", "1x Hemp", "1x Leather Button"));
    EXPECT_TRUE(isShown("NewOutfitCraftable"));
    tap("ExitButton");
    EXPECT_THAT(scenes(), ElementsAre("Scene_A1", "ChestInventoryScene"));
    EXPECT_EQ(text("CommonText"), "Left: 2");

    restart(*this);
    tap("ChestButton");
    tap("CommonButton");
    back();
    EXPECT_EQ(text("CommonText"), "Left: 1");
    // The four cards of the first chest outlast the restart. The second chest adds at least three,
    // although back() leaves before OpenChestButton is tapped.
    EXPECT_GE(cardsOwned(), 4 + 3);
}

TEST_F(Chests, CountlessChestsInTheGameFileOpenAllAtOnceInMoments) {
    openInventory({.RareChests = INT_MAX});
    tap("MultipleRareButton");
    // Read straight after the tap, with no reveal played: by then the chests are spent and the
    // cards are in stock.
    EXPECT_EQ(scripts<ChestManager>()->rarechests, 0);
    EXPECT_GE(cardsOwned(), 999);
}

TEST_F(Chests, TheTrayHoldsAFaceDownCardForEachKindToComeAndPointsAtThoseOutOfView) {
    const auto sprite = [&](int card) {
        return object("CardInventoryGrid/Ressource " + std::to_string(card)).get<Image>()->sprite();
    };
    for (const ChestInfo& chests : {ChestInfo{.CommonChests = 1}, ChestInfo{.EpicChests = 5}}) {
        openInventory(chests);
        tap(chests.CommonChests ? "CommonButton" : "MultipleEpicButton");
        tap("OpenChestButton");
        tapNow("CardOverview/Button");
        waitUntil([&] { return isShown("SkipButton"); }, 5, "the first card");
        const int kinds = object("CardInventoryGrid").childCount();
        // Four cards to a row, rounded up: 4 kinds give 7 / 4 = 1 row, 5 give 2, and 9 give 3, the
        // first count that needs the arrows.
        const int rows = (kinds + 3) / 4;
        for (int card = 0; card < kinds; ++card)
            EXPECT_EQ(sprite(card), "collectibles/cards/back") << card;
        const float tray = object("CardTray").size().y;
        EXPECT_LE(tray, 812);
        if (rows == 1) {
            EXPECT_LT(tray, 500) << "one row of cards, one row of tray";
        }
        wait(.5);
        EXPECT_EQ(isShown("MoreCardsBelow"), rows > 2);
        EXPECT_FALSE(isShown("MoreCardsAbove"));

        EXPECT_EQ(std::ssize(revealCards()), kinds);
        for (int card = 0; card < kinds; ++card)
            EXPECT_NE(sprite(card), "collectibles/cards/back") << card;
        wait(.5);
        EXPECT_EQ(isShown("MoreCardsAbove"), rows > 2) << "the first cards have scrolled away";
        EXPECT_FALSE(isShown("MoreCardsBelow"));
        tap("CardOverview/ExitButton");
    }
}

TEST_F(Chests, OpenAllRevealsEachKindOnceAndAKillBringsNoChestBack) {
    openInventory({.EpicChests = 5}, "Choclate_City");
    tap("MultipleEpicButton");
    EXPECT_EQ(object("chest_rig_raster/Chest").get<Image>()->sprite(), "collectibles/chests/Epic-closed");
    tap("OpenChestButton");
    tapNow("CardOverview/Button");
    tapNow("CardOverview/Button");
    const std::vector<std::string> seen = revealCards();
    int shown = 0;
    for (const std::string& card : seen)
        shown += std::stoi(card);
    EXPECT_EQ(shown, cardsOwned());
    EXPECT_EQ(object("CardInventoryGrid").childCount(), std::ssize(seen));
    EXPECT_EQ(object("StartCards").childCount(), std::ssize(seen));
    EXPECT_GT(object("CardScrollView").get<ScrollView>()->offset().y, 0);

    // Killed with the reveal still open, so the spent chests and the new cards must already be in
    // the save.
    kill();
    launch();
    waitForScene("Choclate_City");
    EXPECT_EQ(scripts<ChestManager>()->epicchests, 0);
    EXPECT_EQ(cardsOwned(), shown);
}

} // namespace
} // namespace quorrin
