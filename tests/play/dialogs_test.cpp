/*
 * Brings up the game's dialogs without playing up to them, and checks what they show and where
 * their buttons lead. What a dialog is to say reaches it through shared state, such as the
 * congratulations manager or the preferences, so a test fills that in before the scene opens. Two
 * tests do without a started game: they build a single panel with show() and drive or measure it
 * directly.
 */
#include "core/congratulations/congratulations_manager.hpp"
#include "core/congratulations/congratulations_panel_controller.hpp"
#include "core/congratulations/congratulations_scenes.hpp"
#include "core/scripts.hpp"
#include "core/state/game_manager.hpp"
#include "core/switching/scene_change_manager.hpp"
#include "platform/storage/preferences.hpp"
#include "platform/widgets/image.hpp"
#include "production_management/ledger/production_continent_manager.hpp"
#include "support/game_test.hpp"
#include "support/saves/progress.hpp"
#include "ui/kit.hpp"

namespace quorrin {
namespace {

class Dialogs : public GameTest {
protected:
    // The scene is added on top of those already open, so a stack is built by opening from bottom
    // to top.
    void open(const std::string& scene) {
        scripts<SceneChangeManager>()->LoadSceneAdditive(scene);
        wait(.5);
    }

    std::string sprite(const char* path) { return object(path).get<Image>()->sprite(); }

    /// Blank panels in place of those that the dialogs lead to: the real shop would take the key that is checked.
    static void blankOutDestinations() {
        // The builders are replaced in the shared catalogue, so this has to run before one of
        // these scenes is opened. The names stay, and scenes() still lists them.
        for (const char* scene : {"ShopScene", "MapScene", "ConfirmPurchase"})
            Scenes::catalogue()[scene] = [] { return group("Blank"); };
    }
};

TEST_F(Dialogs, CongratulationsShowTheRewardsPictureAndSentence) {
    struct Case {
        const char *type, *name;
        double amount;
        const char *sprite, *sentence;
    };
    startAt(*this, Progress::TutorialDone);
    // Where the sentence holds a number it comes from the amount: 1500 reads 1.5K and 10 reads
    // 10%. The other rows pass 0. For Scene_B1 the type itself carries the place that the sentence
    // names.
    for (const Case& reward : {Case{"boost", "x3", 0, "boosts/x2", "Boost received!"},
                               {"chest", "iron chest", 0, "collectibles/chests/Rare-closed", "Chest received!"},
                               {"Cash", "supercashice2", 1500, "shop/offers/cash2Ice", "1.5K Cash received!"},
                               {"Scene_B1", "Boost2", 0, "dialogs/sceneBoost2", "Port Pralina is boosted!"},
                               {"Car", "Car", 10, "icons/train", "Train improved by 10%"},
                               {"Candy", "SceneA12", 0, "candies/a1/baseLayer2", "You unlocked a new candy!"}}) {
        scripts<CongratulationsManager>()->setCongratulationsInfo(reward.type, reward.name, reward.amount);
        open("Congratulations");
        EXPECT_EQ(sprite("ContentImage"), reward.sprite);
        EXPECT_EQ(text("Reward/Panel/InfoText"), reward.sentence);
        tap("CloseButton");
    }
    EXPECT_THAT(scenes(), ElementsAre("Scene_A1"));
}

TEST_F(Dialogs, ARewardLeftInThePreferencesIsShownOnce) {
    SavedGame save(*this, Progress::TutorialDone);
    save.preferences.set("RewardType", "Floor").set("PrestigeName", "Floor").set("PrestigeFactor", 25);
    save.start();
    // Nothing is opened by hand: the dialog has to come up by itself at the start. It is not
    // closed before the restart, so showing it must already have used up the stored reward.
    EXPECT_EQ(text("Reward/Panel/InfoText"), "Candy House improved by 25%");
    restart(*this);
    EXPECT_THAT(scenes(), ElementsAre("Scene_A1"));
}

TEST_F(Dialogs, ThePurchasePanelShowsOnePictureAtATime) {
    show(group("ShopCanvas", {purchaseCongratulationsPanel()}).with<CongratulationsPanelController>());
    const auto panel = object("ShopCanvas").get<CongratulationsPanelController>();
    panel->InvokeCongratsPanel(2, 1, "Package");
    tap("CloseButton");
    EXPECT_FALSE(isShown("CongratulationsPanel"));
    // The first argument picks the child of Items, the second is the amount and the third the
    // text. This second call has to switch off picture 2, which the first one chose.
    panel->InvokeCongratsPanel(4, 4, "No videos");
    EXPECT_EQ(text("AmountText") + " " + text("TypeText"), "4 No videos");
    EXPECT_FALSE(object("Items").childAt(2)->isActive());
    EXPECT_TRUE(object("Items").childAt(4)->isActiveInHierarchy());
}

TEST_F(Dialogs, APanelShrinksToItsRowsAndKeepsItsTop) {
    // The twelve rows below need 2400, more than this, so the panel is tried both shrunk and full.
    constexpr float fullHeight = 1600;
    const Layout rows =
        column("Rows", repeat(12,
                              [](int index) {
                                  return box("Row" + std::to_string(index), theme::card).fillWidth().height(200);
                              }))
            .gap(0)
            .fillWidth();
    show(dialog("Panel", "Rows",
                {box("Tabs", theme::track).fillWidth().height(100), scrollView("List", Axis::Vertical, rows)},
                {.height = fullHeight}));
    Object& panel = object("Panel");
    Object& frame = *panel.childAt(1);
    const Rect full = frame.screenRect();
    Object& rowsObject = object("Rows");
    const auto showRows = [&](int count) {
        for (int index = 0; index < rowsObject.childCount(); ++index)
            rowsObject.childAt(index)->setActive(index < count);
        // The full height is passed each time, so that a shrunk panel can grow again, as it must
        // when the counts go from 0 to 12.
        fitDialogToContent(panel, object("List"), fullHeight);
        return frame.screenRect();
    };
    for (const int count : {2, 0, 12, 5}) {
        const Rect fitted = showRows(count);
        EXPECT_NEAR(fitted.origin.y, full.origin.y, 1) << count << " rows: the tabs stay put";
        EXPECT_LE(fitted.size.y, full.size.y + 1) << count;
        // The list shows every row it holds, or as many as the full panel has room for.
        const float list = object("List").screenRect().size.y;
        // The difference between frame and list is what the frame holds besides the rows. With 2
        // rows the list must be 400 high and with none 0; 12 rows would need 2400, so the list
        // gets what the full frame has left.
        EXPECT_NEAR(list, std::min(200.0f * count, full.size.y - (fitted.size.y - list)), 1) << count;
    }
    // The checks above would also accept a frame that kept its full height around a short list, so
    // the frames themselves are compared.
    EXPECT_LT(showRows(2).size.y, showRows(5).size.y);
}

TEST_F(Dialogs, ShortagesLeadToTheRightPartOfTheShop) {
    struct Case {
        std::vector<std::string> opened;
        const char* tab;
        std::vector<std::string> left;
    };
    // The last scene opened is the shortage. The map goes after NotEnoughCash but stays after
    // NotEnoughDiamonds, and a shop that was open already must be there once, not twice.
    const Case cases[] = {
        {{"MapScene", "NotEnoughCash"}, "InstantCash", {"Scene_A1", "ShopScene"}},
        {{"MapScene", "NotEnoughDiamonds"}, "Diamonds", {"Scene_A1", "MapScene", "ShopScene"}},
        {{"ShopScene", "ConfirmPurchase", "NotEnoughDiamonds"}, "Diamonds", {"Scene_A1", "ShopScene"}},
        {{"NotEnoughSuperCandies"}, "SuperCandy", {"Scene_A1", "ShopScene"}},
        {{"NotEnoughRodive"}, "SuperCandy", {"Scene_A1", "ShopScene"}}};
    for (const Case& shortage : cases) {
        startAt(*this, Progress::TutorialDone);
        blankOutDestinations();
        for (const std::string& scene : shortage.opened)
            open(scene);
        tap("Background/ShopButton");
        wait(.5);
        EXPECT_EQ(Preferences::getString("PanelToOpen"), shortage.tab);
        EXPECT_EQ(scenes(), shortage.left);
    }
}

TEST_F(Dialogs, InsideACityNoShortageOffersTheWayToTheCity) {
    const char* panels[] = {"NotEnoughSuperCandies", "NotEnoughInhabitantSpaces", "MissingRequirement",
                            "NotEnoughRodive"};
    for (const char* scene : {"A1", "Choclate_City"}) {
        startAt(*this, Progress::TutorialDone, scene);
        for (const char* panel : panels) {
            open(panel);
            // One expectation covers both places: the button has to be there in the camp A1 and
            // must be missing in the city.
            EXPECT_EQ(isShown("Background/CityButton"), !isCityName(scene)) << panel << " in " << scene;
            back();
        }
    }
}

TEST_F(Dialogs, ShortagesBelongToTheContinentThatThePlayerIsOn) {
    for (const std::string panel : {"NotEnoughInhabitantSpaces", "MissingRequirement"}) {
        // Started anew for each panel, because the tap on CityButton leaves A2 for the city.
        startAt(*this, Progress::MidGame, "A2");
        open("NotEnoughCash");
        EXPECT_EQ(sprite("Background/Money"), "dialogs/notEnoughCashIce");
        tap("LaterButton");
        open(panel);
        tap("Background/CityButton");
        waitForScene("Icecream_City");
    }
    // The loop ends in Icecream_City, and this part goes on there. The needed number is handed
    // over through the preferences, so it is set before the panel opens; with 12 workers on the
    // continent the text would be 12/190.
    Preferences::setInt("RodiveNeeded", 190);
    open("NotEnoughRodive");
    EXPECT_EQ(text("NeededRodive"),
              std::to_string(scripts<ProductionContinentManager>()->getTotalWorkersInContinent()) + "/190");
}

} // namespace
} // namespace quorrin
