/*
 * Builds the three scenes in which a video buys a boost, each a boostDialog with its own picture
 * and text and the controller attached last. The controllers find their widgets by the names given
 * here, so a renamed part must be renamed in its controller as well. Texts left empty here are
 * filled in by the controllers when they refresh. The ice variants of the pictures are picked when
 * a scene's layout is built.
 */
#include "core/rewards/coin_changer.hpp"
#include "core/state/game_manager.hpp"
#include "progression/boosts/boost_panel_controller.hpp"
#include "progression/boosts/boost_scenes.hpp"
#include "progression/boosts/four_hour_boost_panels.hpp"
#include "ui/kit.hpp"
#include "ui/named_frame.hpp"

namespace quorrin {
namespace {

constexpr BoxStyle nightWell{rgb(0x2b2466), rgb(0x6a4fb8), 40};

bool isOnIce() {
    return GameManager::getCurrentLocation() == Location::Location2;
}

/// The boost's picture among sparkles.
Layout showcase(const std::string& sprite, const BoxStyle& well, float height) {
    // Three places to the left of the picture and three to the right. Even ones get the larger
    // sparkle, and the factor .37 gives each its own value for twinkle, from 0 to 1.85, so they do
    // not all move alike.
    constexpr Vec2 places[] = {{-330, -70}, {-250, 60}, {-370, 40}, {270, -80}, {350, 10}, {290, 80}};
    const Layouts sparkles = repeat(std::size(places), [&](int index) {
        return image("skills/sky/sparkle")
            .size(index % 2 == 0 ? 52 : 36)
            .offset(places[index].x, places[index].y)
            .moving(motion::twinkle(1.8f, .37f * static_cast<float>(index)));
    });
    // The picture is 24 lower than its well, 246 in a well of 270, which leaves room for the
    // bobbing.
    return box("", well, sparkles)
        .holding({image("AdIcon", sprite).height(height - 24).moving(motion::bob({0, 6}, 2.2f))})
        .fillWidth()
        .height(height);
}

// Starts in the state of a boost that is not running: the time is hidden and NoBoostText shown.
// showTimeLeft switches between the two, which both fill the same bar.
Layout timeLeft() {
    const Layout bar = progressBar("ProgressBar", "Fill", theme::goldFill)
                           .height(68)
                           .holding({label("Text", "", theme::body.sized(38)).fill().hidden(),
                                     label("NoBoostText", Text{"BoostNotRunning"}, theme::note).fill()});
    return row({image("icons/clock").size(72),
                label("RemainingBoostTimeText", Text{"BoostTimeLeft"}, theme::body.sized(36).left()).size(210, 56),
                bar})
        .fillWidth();
}

Layout purchaseButtons() {
    const Layout play = button("PlayButton", theme::green,
                               {image("icons/video").size(88), label("PlayText", Text{"Watch"}, theme::outlined)})
                            .fillWidth()
                            .height(156);
    // The label is made from the same constant that the click handler charges, so the price shown
    // and the price taken cannot drift apart.
    const Layout diamonds =
        textButton("DiamondsButton", std::to_string(VideoBoostPanel::diamondPrice), theme::blue, "icons/diamond")
            .size(240, 156);
    return row("Background2", {play, label("OrText", Text{"BoostOr"}, theme::note), diamonds}).gap(18).fillWidth();
}

// The column's name, the row "Background2" and the header's name "TopBarHolder" are parts of the
// paths by which VideoBoostPanel finds the bar, the play button and the exit button.
Layout boostDialog(const std::string& titleKey, Layouts content) {
    const Layout details = column("BoostTimeGOs", std::move(content)).holding({timeLeft()}).gap(26).fillWidth();
    return withNamedFrame(
        dialog("BoostPanel", Text{titleKey}, {details, purchaseButtons()}, {.gap = 32, .headerName = "TopBarHolder"}));
}

// Takes its name from tileNames, through which the controller reaches the tile again. "Gained" and
// "active" start hidden: the first is shown for each stage reached, the second only for the stage
// that is running.
Layout stageTile(int index) {
    constexpr BoxStyle ahead{theme::white, theme::cream, 38, theme::outline, theme::ink, 14, rgb(0xe6cfa8)};
    // One bolt more per stage. The negative gap makes them overlap: three take 3 * 64 - 2 * 14 =
    // 164 of the tile's 268.
    const Layout bolts = row("", repeat(index + 1, [](int) { return image("icons/boost").size(64); })).gap(-14);
    return box(BoostPanelController::tileNames[index], ahead,
               {box("Gained", theme::gold).fill().hidden(), bolts.anchor(Anchor::Top, 0, 26),
                label("BoostText", "", theme::outlined.sized(80)).size(230, 100).anchor(Anchor::Top, 0, 90),
                label("TimeText", "", theme::body.sized(34)).size(236, 48).anchor(Anchor::Bottom, 0, -32),
                image("active", "icons/check")
                    .size(76)
                    .anchor(Anchor::TopRight, 12, -18)
                    .moving(motion::pulse(.1f, 1.2f))
                    .hidden()})
        .size(268, 276);
}

// All three income boxes share this form, so showIncome can fill the "Value" of each in the same
// way.
Layout income(std::string name, const std::string& captionKey, Color colour) {
    const Layout value = row({image("Coin", "icons/coin").size(60).with<CoinChanger>(),
                              label("Value", "", theme::body.sized(46).colored(colour))});
    return box(std::move(name), theme::inset, {label("Caption", Text{captionKey}, theme::note), value.gap(10)})
        .asColumn(4)
        .padding(24, 12)
        .fillWidth()
        .height(150);
}

} // namespace

Layout boostScene() {
    const Layout arrow = image("icons/arrowRight").size(72).anchor(Anchor::Left, -50, 0);
    // The arrow belongs to the next value's box and so vanishes with it at the last stage, when
    // MaxValueGO takes the place of the other two.
    const Layout incomes = row({income("CurrentValueGO", "BoostIncomeNow", theme::ink),
                                income("NextValueGO", "BoostIncomeNext", theme::gain).holding({arrow}),
                                income("MaxValueGO", "BoostIncomeMax", theme::gain).hidden()});
    // The count comes from tileNames, so tiles and names stay in step. Three tiles need 3 * 268 +
    // 2 * 20 = 844 in width.
    return boostDialog("BoostSceneTitle",
                       {showcase(isOnIce() ? "boosts/sceneVideoIce" : "boosts/sceneVideo", theme::skyWell, 270),
                        paragraph("Description", Text{"BoostSceneDescription"}, theme::body.sized(36)),
                        row("", repeat(std::size(BoostPanelController::tileNames), stageTile)).gap(20),
                        incomes.gap(28).fillWidth()})
        .with<BoostPanelController>();
}

Layout cityBoostScene() {
    return boostDialog("BoostCityTitle",
                       {showcase(isOnIce() ? "boosts/cityBoostIce" : "boosts/cityBoost", theme::skyWell, 380),
                        paragraph("Description", Text{"BoostCityDescription"})})
        .with<BoostPanelControllerCity>();
}

Layout continentBoostScene() {
    return boostDialog("BoostNightTitle", {showcase("boosts/nightBoost", nightWell, 380),
                                           paragraph("Description", Text{"BoostNightDescription"})})
        .with<BoostPanelControllerContinent>();
}

} // namespace quorrin
