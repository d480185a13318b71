/*
 * Builds the controls that stand beside a production element: level buttons, the mark for a
 * possible level-up, and the manager's seat with its effect panel. These are layouts only, with
 * empty texts and hidden parts that other code finds by name and fills or shows, so the names must
 * stay as they are. managerSeat() places effectPanel() inside itself, which puts one button within
 * another.
 */
#include "production/elements/element_controls.hpp"

#include "core/rewards/coin_changer.hpp"
#include "ui/kit.hpp"

namespace quorrin {
namespace {

/// The panel's state shows in its ring and its timer, so it keeps its colours while it cannot be tapped.
void keepColoursWhenDisabled(Button& button) {
    button.colors.disabled = {};
}

Layout effectPanel() {
    // A dark plate on the podium, since the red of the resting time cannot be read against the grass.
    const Layout timer = box("", theme::pill, {label("Text", "", theme::outlined.sized(30)).margin(4, 0)})
                             .size(136, 44)
                             .anchor(Anchor::Bottom, -86, 124)
                             .ignoresInput()
                             .hidden();
    // The glow, ring, rest icon and timer are each hidden on their own, so showing the panel
    // brings up just the disc and the boost icon; the others must be shown one by one. The radial
    // fill lets the ring show progress as a part of a circle.
    return group("EffectPanel",
                 {image("circle_glow", "production/controls/effectGlow").moving(motion::spin(6)).hidden(),
                  image("production/controls/effectDisc"),
                  image("ProgressCircle", "production/controls/effectRing")
                      .wire<Image>([](Image& ring) { ring.fillMethod = Image::FillMethod::Radial; })
                      .hidden(),
                  image("Image", "icons/boost").size(66).moving(motion::pulse(0.1f, 1.2f)),
                  image("RestIcon", "icons/clock").size(62).hidden(), timer})
        .size(104)
        .with<Button>()
        .wire<Button>(keepColoursWhenDisabled);
}

} // namespace

Layout levelButton() {
    return tapArea("LevelButton");
}

Layout levelUpMark() {
    // Ignores input so that the bobbing arrow does not take taps meant for the control beneath it.
    return image("LevelUpPossible", "icons/arrowUp").moving(motion::bob({0, 12}, 0.9f)).ignoresInput().hidden();
}

Layout levelFastButton() {
    const Layout price = row({image("Coin", "icons/coin").size(42).with<CoinChanger>(),
                              label("LevelCost", "", theme::outlined.sized(36))})
                             .gap(6)
                             .height(46);
    const Layout bar = box("", theme::pill, {box("ProgressBar", theme::goldFill).margin(4, 4)}).size(220, 22);
    // The rows are 52, 46 and 22 high, 120 of the 170 in all, which leaves 50 for spacing and
    // padding; a taller row has to fit into that.
    return box("LevelFastButton", theme::green,
               {label("LevelNumber", "", theme::outlined.sized(40)).size(256, 52), price, bar})
        .size(290, 170)
        .asColumn(2)
        .padding({0, 10, 0, 24})
        .with<Button>();
}

Layout managerSeat(std::string name) {
    // Podium and figure share these values so that they stay aligned: the podium's top edge lies
    // at 138 and the figure's bottom at 168, so the figure stands 30 deep on the podium. The
    // caption keeps its own height of 172 and must be moved by hand if `feet` changes.
    constexpr float middle = 82, feet = 160;
    return group(std::move(name),
                 {image("production/controls/podium").pivot(Anchor::Top).at(middle, feet - 22),
                  image("ManagerFigure", "production/controls/vacantSeat")
                      .size(168, 183)
                      .pivot(Anchor::Bottom)
                      .at(middle, feet + 8)
                      .moving(motion::sway(2, 3.1f)),
                  label("Text", "", theme::outlined.sized(30).wrapped()).size(176, 84).at(middle, 172),
                  image("ManagerMark", "icons/alert").size(60).at(150, 60).moving(motion::pulse(0.14f, 0.9f)).hidden(),
                  effectPanel().at(168, 52).hidden()})
        .size(220, 240)
        .with<Button>();
}

} // namespace quorrin
