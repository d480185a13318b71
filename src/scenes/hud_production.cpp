/*
 * Lays out the HUD over a production scene. The bottom bar is built twice from the table `tiles`:
 * a grey, locked bar whose buttons explain a feature, and in front of it the real one in the same
 * places. EarnedButtons sits on the panel around both bars and the top bar, finds three buttons by
 * name and sets them by progress, so a renamed button has to be renamed there too.
 */
#include "core/bars/bottom_nav_bar_handler.hpp"
#include "core/bars/fake_navbar_controller.hpp"
#include "core/bars/top_nav_bar_controller.hpp"
#include "core/scripts.hpp"
#include "core/state/game_manager.hpp"
#include "core/switching/panel_opener.hpp"
#include "core/tutorial/tutorial_controller.hpp"
#include "platform/animation/animator.hpp"
#include "platform/storage/preferences.hpp"
#include "production_management/ledger/population_counters.hpp"
#include "production_management/tutorial/tutorial_hand.hpp"
#include "progression/maps/map_button_controller.hpp"
#include "progression/zezo/zezo_offer_button.hpp"
#include "scenes/hud.hpp"
#include "scenes/hud_pieces.hpp"
#include "ui/guide_panel.hpp"
#include "ui/kit.hpp"

namespace quorrin {
namespace {

using namespace hud;

/// Shows the buttons that depend on progress made elsewhere: in the city, on the map or in the seasonal panel.
class EarnedButtons : public Component {
protected:
    void onStart() override {
        const bool knowsCity = TutorialController::getTutorialStageForCity() > 0;
        child("CityButton")->setActive(knowsCity);
        if (knowsCity) child("QuestButton")->show();
        seasonalButton = child("SeasonalButton");
    }

    void onFrame() override {
        // Checked on each frame, so the button goes away as soon as the preference becomes 1,
        // without a reload of the scene.
        seasonalButton->setActive(scripts<GameManager>()->getSceneInfo("F1", false) &&
                                  Preferences::getInt("ChristmasQuestFulfilled") != 1);
    }

private:
    Handle<Object> seasonalButton;
};

/// A button of the bottom bar, with the locked stand-in that holds its place at first.
struct Tile {
    const char* name;
    const char* fakeName;
    const char* icon;
    const char* textKey;
    /// What FakeNavbarController::openInfoPanel takes.
    int feature;
    bool startsHidden = false;
    // Null for a tile without an alert badge.
    const char* markName = nullptr;
};

// The overview is not a tile, so its number, which the table below leaves out, stands here.
constexpr int overviewFeature = 3;
constexpr int candyFeature = -1;

// The order is that on the screen from left to right, since tileAt() derives the place from the
// index.
constexpr Tile tiles[] = {
    {"Shop", "ShopFake", "icons/shop", "HudShop", 1},
    {"PowerUp", "PowerUpFake", "icons/boost", "HudPowerUps", 0},
    {"TailoringButton", "TailoringButtonFake", "icons/tailor", "HudTailor", 2, true},
    {"CandyShopButton", "CandyShopButtonFake", "icons/candy", "HudCandy", candyFeature, true},
    {"QuestButton", "QuestButtonFake", "icons/quests", "HudQuests", 6, true, "Image"},
    {"PrestigeButton", "PrestigeButtonFake", "icons/prestige", "HudPrestige", 4, false, "PrestigeExclamationMark"},
    {"MapButton", "MapButtonFake", "icons/map", "Map", 5},
};

// Index 3 is the middle tile at x 540; index 0 lands at 540 - 3 * 152 = 84 and index 6 at 996.
// Tiles are 148 wide, which leaves gaps of 4. Another number of tiles needs another middle than 3.
Layout tileAt(int index, const char* name) {
    constexpr float step = 152;
    const Tile& tile = tiles[index];
    return tileButton(name, tile.icon, Text{tile.textKey})
        .padding({5, 6, 5, 20})
        .size(148, 164)
        .at(540 + step * static_cast<float>(index - 3), 1830);
}

Layout realTile(int index) {
    const Tile& tile = tiles[index];
    const Layout button = tileAt(index, tile.name).hidden(tile.startsHidden);
    if (!tile.markName) return button;
    return button.holding({alertBadge(tile.markName).size(54).anchor(Anchor::TopRight, 0, -22).hidden()});
}

Layout locked(const Layout& button, int feature) {
    return button.grey()
        .holding({image("icons/lock").size(46).anchor(Anchor::TopRight, -6, 6)})
        .onClick<FakeNavbarController>([feature](FakeNavbarController& bar) {
            if (feature == candyFeature) return bar.openCandyShopInfo();
            bar.openInfoPanel(feature);
        });
}

Layout overviewButton(std::string name) {
    return iconButton(std::move(name), "icons/overview").at(fromRight(1), shortcutsY);
}

/// It lies beneath the real bar, so a button that the tutorial reveals covers its stand-in.
Layout fakeBar() {
    const Layouts fakes = repeat(
        std::size(tiles), [](int index) { return locked(tileAt(index, tiles[index].fakeName), tiles[index].feature); });
    // The panel ignores input, so while it is up, taps still reach what lies behind it.
    const Layout info = box("FakeInfoPanel", theme::bubble,
                            {image("icons/lock").size(80), paragraph("FakeInfoText", "", theme::body.sized(36).left())})
                            .asRow(24)
                            .padding(32, 16)
                            .size(980, 160)
                            .at(540, 1636)
                            .moving(motion::popIn())
                            .ignoresInput()
                            .hidden();
    const Layout overview = locked(overviewButton("IdleOverviewButtonFake"), overviewFeature);
    return group("BottomNavBarFake", {group("BarBottomFake", fakes).holding({overview}), info})
        .with<FakeNavbarController>();
}

const AnimatorGraph& beckoningGraph() {
    // Static because the Animator is given its address. The number swells to 1.25 and wobbles,
    // comes to rest at .55 and stays still until 2. The first and last keys agree, so the loop
    // does not jump.
    static const AnimatorGraph graph = AnimatorGraph().state(
        "Beckon", Clip(2)
                      .looping()
                      .keys("", Clip::Property::Scale, {{0, 1}, {.2f, 1.25f}, {.5f, 1}, {2, 1}})
                      .keys("", Clip::Property::Rotation, {{0, 0}, {.15f, -10}, {.35f, 8}, {.55f, 0}, {2, 0}}));
    return graph;
}

Layout boostButton() {
    const Layout number = image("Number", "production/controls/times2").width(96).with<Animator>(&beckoningGraph());
    // Centred on 132 and 224 wide, it ends at 244, and the row of gifts starts at 260, so a much
    // wider button would run into them.
    return group("BoostButton", {button("Button", theme::purple.rounded(32), {image("icons/video").size(76), number})
                                     .padding({14, 6, 14, 20})
                                     .fill()})
        .size(224, 126)
        .at(132, sideButtonsY);
}

Layout topBar(Location location) {
    const Layout inhabitants =
        receiving(Reward::Inhabitants, hudCounter("InhabitantsTextField", "InhabitantsText", "icons/inhabitants", 330))
            .onClicked(panelOpener("VovuvExplanation"))
            .at(895, goalY - 36);
    // Gifts come and go, and close ranks beside the boost button.
    const Layout gifts =
        row({iconButton("DailyRewardButton", "icons/calendar", theme::gold).moving(motion::sway(5, 1.4f)).hidden(),
             iconButton("SeasonalButton", "icons/snowflake", theme::blue)
                 .onClicked(panelOpener("ChristmasQuest"))
                 .hidden()})
            .pivot(Anchor::Left)
            .at(260, sideButtonsY);
    return group("TopNavBar",
                 {drippingBar(location),
                  hudCounter("IdleCashTextField", "IdleCashText", spriteFor(location, "icons/idleCash"), 304)
                      .at(168, countersY),
                  cashCounter("CashTextField"), diamondsCounter("DiamondsTextField"), inhabitants, gifts,
                  chestButton().at(fromRight(0), shortcutsY), storyGoal()})
        .with<TopNavBarController>()
        .with<PopulationCounters>();
}

} // namespace

Layout productionHud(Location location) {
    // Blocks input, so that a tap between two tiles does not reach the scene behind the HUD.
    const Layout ground = image(spriteFor(location, "hud/bottomBar")).anchor(Anchor::Bottom).blocksInput();
    const Layout bottomBar = group("BottomNavBar", repeat(std::size(tiles), realTile)).with<BottomNavBarHandler>();
    const Layout panel =
        group("GUI_Panel",
              {ground, fakeBar(), bottomBar,
               overviewButton("IdleOverviewButton").holding({alertBadge("ImbalanceMark").size(54).hidden()}),
               iconButton("CityButton", "icons/city").at(fromRight(2), shortcutsY), boostButton(),
               zezoOfferButton().at(120, 750), topBar(location), settingsButton(),
               // Small, in the room between the diamonds and the counter of beds, clear of the settings.
               glowingHand("InhabitantsTutArrow", Pointing::Down)
                   .scaled(.62f)
                   .at(895, goalY - 108)
                   .hidden()
                   .with<YieldsToLessons>(Precedence::ZezosWord)})
            .with<MapButtonController>()
            .with<EarnedButtons>();
    return canvas({panel});
}

} // namespace quorrin
