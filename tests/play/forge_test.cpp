/*
 * Plays the forge through taps and restarts: what it takes, how long it runs and what shortens the
 * wait. The fixture leaves each test in the open forge with a stock of cards from chests. The
 * tests compare amounts owned before and after, and kill the game midway to see that a forging
 * outlasts the process.
 */
#include "core/state/game_manager.hpp"
#include "customisation/cards/ressource_manager.hpp"
#include "customisation/forge/forge_state.hpp"
#include "support/game_test.hpp"
#include "support/saves/progress.hpp"

namespace quorrin {
namespace {

using Rarity = Ressource::RarityType;

class Forge : public GameTest {
protected:
    /// Opens a heap of Epic chests by taps, which gives enough cards of every kind but the Legendary ones.
    void SetUp() override {
        GameTest::SetUp();
        SavedGame save(*this, Progress::TutorialDone);
        save.game.chestInfo.EpicChests = 20;
        save.start();
        tap("ChestButton");
        tap("MultipleEpicButton");
        back();
        back();
        openForge();
        // Dismissed once here: openForge does not look for it, so every return after a restart
        // relies on it staying away.
        tap("ForgeTutorial/GotItButton");
    }

    void openForge() {
        tap("TailoringButton");
        if (isShown("ExplainTailoring")) tap("ExplainTailoring/Button");
        tap("OpenForgeButton");
    }

    /// Taps a fabric on the shelf.
    void choose(const std::string& cardName) {
        int index = 0;
        // Holds index by reference, so each step of the loop reads the next cell. The loop ends
        // only at a match, so the card must be on the shelf.
        const auto cell = [&index] { return "Material" + std::to_string(index); };
        while (text(cell() + "/ContentBox/ContentTitle") != cardName)
            ++index;
        revealAndTap(cell());
    }

    void killAndReturn() {
        kill();
        launch();
        waitForScene("Scene_A1");
        wait(1);
        openForge();
    }

    static int owned(Ressource::Material material) { return RessourceManager::getInstance().amountOf(material); }
    // Sums over all stacks of the rarity, so a forged card counts whichever one it is.
    static int owned(Rarity rarity) {
        int count = 0;
        for (const auto& stack : RessourceManager::getInstance().getRessourceList())
            if (stack.card.rarity == rarity) count += stack.amount;
        return count;
    }
};

TEST_F(Forge, TenCommonCardsBecomeExactlyOneRareCardAcrossRestarts) {
    tap("ForgeButton");
    EXPECT_TRUE(isShown("InfoPanelRessources"));
    const int hemp = owned(Ressource::Material::Hemp), rares = owned(Rarity::Rare);
    choose("Hemp");
    EXPECT_EQ(text("neededAmountText"), std::to_string(hemp) + "/10");
    EXPECT_EQ(text("Stage1/TimePanel/TimeText"), "1\u00a0hour");
    tap("ForgeButton");
    EXPECT_THAT(text("WaitTimeText"), HasSubstr("0h:59m:59."));
    // Another choice during the wait must not change the price: ten Hemp are still what is missing
    // at the end.
    choose("Cashmere");

    // One second past the hour, set before the restart so that the game comes back to a finished
    // forging.
    options.clock = addSeconds(options.clock, 3601);
    killAndReturn();
    const std::string forged = text("ItemCrafted/Name");
    // A second restart before collecting must show the same card, not a new draw.
    killAndReturn();
    EXPECT_EQ(text("ItemCrafted/Name"), forged);
    tap("Stage3/CollectButton");
    EXPECT_EQ(owned(Ressource::Material::Hemp), hemp - 10);
    EXPECT_EQ(owned(Rarity::Rare), rares + 1);
    EXPECT_EQ(ForgeState::materialsForgedCounter(), 1);
    EXPECT_TRUE(looksGrey("ForgeButton"));
}

TEST_F(Forge, OnlyWholeVideosAndEnoughDiamondsShortenTheWait) {
    choose("Cashmere");
    tap("ForgeButton");
    tap("TimeReduceWithAdButton");
    tap("RewardedVideo/CloseButton");
    EXPECT_THAT(text("WaitTimeText"), HasSubstr("11h:59m"));
    wait(11);
    tap("TimeReduceWithAdButton");
    wait(6);
    // The whole video takes four hours off, 12 to 8, and that survives the kill; the one closed
    // early took nothing.
    killAndReturn();
    EXPECT_THAT(text("WaitTimeText"), HasSubstr("7h:59m"));

    const int legendaries = owned(Rarity::Legendary);
    GameManager::setDiamonds(249);
    tap("TimeReduceWithDiamondsButton");
    EXPECT_EQ(scenes().back(), "NotEnoughDiamonds");
    back();
    // The price here is 250: 249 is refused, and 251 leaves 1.
    GameManager::setDiamonds(251);
    tap("TimeReduceWithDiamondsButton");
    killAndReturn();
    EXPECT_TRUE(isShown("Stage3"));
    EXPECT_EQ(GameManager::getDiamonds(), 1);
    // The card already counts as owned, though CollectButton was not tapped.
    EXPECT_EQ(owned(Rarity::Legendary), legendaries + 1);
}

} // namespace
} // namespace quorrin
