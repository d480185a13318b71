/*
 * Builds the pieces from which the production and city HUDs are put together. The counters share
 * pill(), which lays a text between an icon and the room for a plus, and receiving() registers a
 * piece's icon as the place to which a kind of reward flies. That registration runs when the
 * objects are built and searches upwards for SpawnObjects, so receiving pieces belong under
 * canvas(), which adds it.
 */
#include "scenes/hud_pieces.hpp"

#include "core/rewards/coin_changer.hpp"
#include "core/state/balance_figure.hpp"
#include "core/switching/loading_panel_scene.hpp"
#include "core/switching/panel_opener.hpp"
#include "quests/story/quick_info_panel.hpp"
#include "ui/kit.hpp"

namespace quorrin::hud {
namespace {

constexpr float tapHeight = 100;

/// Room that the text of a pill leaves for the icon on its left and for a plus on its right.
constexpr float iconRoom = 80, plusRoom = 66;

// The text starts at 80 + 6 = 86, just clear of the icon, which is 84 wide at the left edge. The
// background begins at 34, so the icon juts out of it. Without a `balance` the label stays empty
// here and its text has to come from elsewhere.
Layout pill(std::string labelName, const Layout& icon, float rightRoom, BalanceFigure::Reading balance = {},
            BalanceFigure::Format format = {}) {
    Layout figure =
        label(std::move(labelName), "", theme::light.sized(40)).fill().margin({iconRoom + 6, 20, rightRoom, 20});
    if (balance) figure = showingBalance(figure, std::move(balance), std::move(format));
    return group({box("", theme::pill).fill().margin({34, 12, 0, 12}), figure,
                  icon.named("Icon").size(iconRoom + 4).anchor(Anchor::Left)});
}

Layout plus() {
    constexpr BoxStyle disc{theme::green.top, theme::green.bottom, 28, 5, theme::ink};
    constexpr BoxStyle stroke = theme::flat(theme::white, 4);
    return box("", disc, {box("", stroke).size(30, 9), box("", stroke).size(9, 30)}).size(56);
}

} // namespace

std::string spriteFor(Location location, const std::string& sprite) {
    return location == Location::Location2 ? sprite + "Ice" : sprite;
}

// `target` needs a child named "Icon"; pill() gives its icon that name.
Layout receiving(Reward reward, const Layout& target) {
    return target.whenBuilt(
        [reward](Object& built) { built.getInParent<SpawnObjects>()->addTarget(reward, *built.child("Icon")); });
}

Layout drippingBar(Location location) {
    // Input is blocked by an empty strip 140 high rather than by the image, so what hangs lower
    // does not stop touches.
    return image(spriteFor(location, "hud/topBar"))
        .anchor(Anchor::Top)
        .holding({group({}).fillWidth().height(140).anchor(Anchor::Top).blocksInput()});
}

Layout hudCounter(std::string name, std::string labelName, std::string icon, float width) {
    return pill(std::move(labelName), image(std::move(icon)), 18)
        .named(std::move(name))
        .size(width, tapHeight)
        .with<Button>();
}

Layout cashCounter(std::string shopButtonName) {
    const Layout toShop = tapArea(std::move(shopButtonName)).holding({plus()}).size(96).anchor(Anchor::Right, 10, 0);
    return receiving(Reward::Cash,
                     pill("BankText", image("icons/coin").with<CoinChanger>(), plusRoom + 6, BalanceFigure::cash()))
        .named("CashCounter")
        .size(330, tapHeight)
        .onClicked(panelOpener("NumberExplanation"))
        .holding({toShop})
        .at(499, countersY);
}

Layout diamondsCounter(std::string name) {
    // Here the plus is just a picture and the whole pill is one button, unlike the cash counter,
    // whose plus is a tap area of its own.
    return receiving(Reward::Diamonds, pill("DiamondsText", image("icons/diamond"), plusRoom + 6,
                                            BalanceFigure::diamonds(), BalanceFigure::whole))
        .named(std::move(name))
        .holding({plus().anchor(Anchor::Right, -10, 0)})
        .size(274, tapHeight)
        .with<Button>()
        .at(815, countersY);
}

Layout settingsButton() {
    return tapArea("SettingsButton").holding({image("icons/settings").size(84)}).size(108).at(1016, countersY);
}

Layout storyGoal() {
    return quickInfoPanel().at(350, goalY);
}

Layout chestButton() {
    return receiving(Reward::Chests, iconButton("ChestButton", "icons/chest"))
        .holding({alertBadge("Image").size(54).hidden()});
}

Layout canvas(Layouts children) {
    return group("Canvas_GUI", std::move(children)).holding({loadingPanel()}).with<SpawnObjects>();
}

} // namespace quorrin::hud
