/*
 * Checks how panels stack on a city, close, replace each other and make way for a journey. The
 * tests start in the chocolate city and drive the switcher, then compare the list of loaded
 * scenes, bottom first, and the active one. Loading takes time, so a test waits before it looks,
 * except where it is the unfinished state that matters.
 */
#include "core/core_test.hpp"
#include "core/switching/loading_panel.hpp"

namespace quorrin {
namespace {

class Switching : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        giveSave();
        enter("Choclate_City");
    }

    void open(const std::string& panel) {
        switcher().LoadSceneAdditive(panel);
        wait(0.1);
    }
};

TEST_F(Switching, TheBackKeyClosesOnePanelAtATimeAndThenAsksToQuit) {
    open("MapScene");
    open("ShopScene");
    back();
    EXPECT_THAT(scenes(), ElementsAre("Choclate_City", "MapScene"));
    EXPECT_EQ(Scenes::activeName(), "MapScene");
    backNow();
    EXPECT_EQ(scenes().size(), 2) << "the second of two quick presses";
    tap("ExitButton");
    EXPECT_EQ(Scenes::activeName(), "Choclate_City");

    // With no panel left, the back key saves before it asks, so the five coins are in the file
    // while the question is still open.
    game().addCashMoney(5);
    back();
    EXPECT_THAT(scenes(), ElementsAre("Choclate_City", "CloseGame"));
    EXPECT_EQ(savedAmount("savedCashMoney"), 1005);
}

TEST_F(Switching, APanelGetsItsArgumentWithoutASave) {
    game().addCashMoney(5);
    game().startRoutine(SceneChangeManager::LoadSceneAndStartDialog<std::string>("MessageScene", "Hello"));
    wait(0.1);
    EXPECT_EQ(object("MessageScene/Panel").get<PlainPanel>()->message, "Hello");
    // The game stands at 1005, but opening a panel with an argument writes nothing.
    EXPECT_EQ(savedAmount("savedCashMoney"), 1000);

    // The shop has nothing that takes a number. That is logged as an error, and the panel opens
    // all the same.
    game().startRoutine(SceneChangeManager::LoadSceneAndStartDialog<int>("ShopScene", 7));
    wait(0.1);
    expectError("No controller found");
    EXPECT_EQ(Scenes::activeName(), "ShopScene");
}

TEST_F(Switching, ChainsEndWithTheNewPanelActive) {
    open("ShopScene");
    const Handle<Scene> oldShop = Scenes::named("ShopScene");
    open("NotEnoughDiamonds");
    switcher().UnloadNotEnoughDiamondsPanelAsnyc("NotEnoughDiamonds");
    wait(0.2);
    EXPECT_THAT(scenes(), ElementsAre("Choclate_City", "ShopScene"));
    // The list above looks as if the shop had stayed, but the old handle is dead: the chain closed
    // it and opened a new one.
    EXPECT_FALSE(oldShop);

    switcher().ReplaceAdditiveScene("MapScene");
    wait(0.2);
    EXPECT_THAT(scenes(), ElementsAre("Choclate_City", "MapScene"));
    EXPECT_EQ(Scenes::activeName(), "MapScene");

    open("ShopScene");
    switcher().UnloadAllAditiveScenesAndLoadNewAdditive("MessageScene");
    wait(0.2);
    EXPECT_THAT(scenes(), ElementsAre("Choclate_City", "MessageScene"));
    EXPECT_EQ(Scenes::activeName(), "MessageScene");
}

TEST_F(Switching, ClosingEveryPanelAlsoClosesOneStillOnItsWay) {
    open("MapScene");
    // The map would hand the shop something once it stands, but the map goes first.
    switcher().LoadSceneAdditive("ShopScene");
    // Called without a wait, so the shop is still loading and has to be dropped as well.
    switcher().UnloadAllAditiveScenesAndLoadNewAdditive("MessageScene");
    wait(0.5);
    EXPECT_THAT(scenes(), ElementsAre("Choclate_City", "MessageScene"));
}

TEST_F(Switching, TheLoadingPanelCoversEverythingAndShowsTheDestination) {
    open("MapScene");
    switcher().LoadScene("Icecream_City");
    // Checked before any wait: the panel covers the map at once and shows the picture of the
    // destination, not that of another scene.
    EXPECT_TRUE(isShown("LoadingPanel/Icecream_City"));
    EXPECT_FALSE(isShown("LoadingPanel/Scene_A1"));
    EXPECT_FALSE(isShown("MapScene/Panel"));
    EXPECT_NE(text("TipText"), "");
    showLoadingProgress(object("LoadingPanel"), 0.125f);
    // 0.125 is 12.5 percent, which shows as 12.
    EXPECT_EQ(text("LoadingBarText"), "12 %");
    wait(0.2);
    EXPECT_THAT(scenes(), ElementsAre("Icecream_City"));
}

TEST_F(Switching, AJourneyToNowhereGivesTheGameBack) {
    open("MapScene");
    // No such scene exists. The error names it, the loading panel goes away, and the map below can
    // be used again.
    switcher().LoadScene("Scene_Z9");
    wait(1);
    expectError("Scene_Z9");
    EXPECT_FALSE(isShown("LoadingPanel"));
    EXPECT_TRUE(canTap("ExitButton"));
}

} // namespace
} // namespace quorrin
