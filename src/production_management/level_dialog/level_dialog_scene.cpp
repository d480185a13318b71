/*
 * Builds the tree of named objects that LevelDialogControler fills. The names are the contract
 * between the two: the controller finds its labels, pictures and groups by these strings, so a
 * name changed here has to change there as well. What depends on the element starts blank or with
 * a first text key and is written by the controller, while icons, sizes and motions are fixed
 * here. Five builders each give one strip of the panel, and levelDialogScene puts them in order.
 */
#include "production_management/level_dialog/level_dialog_scene.hpp"

#include "core/rewards/coin_changer.hpp"
#include "core/state/game_scene_manager.hpp"
#include "production/elements/idle_base.hpp"
#include "production_management/level_dialog/level_dialog_controler.hpp"
#include "ui/ground.hpp"
#include "ui/kit.hpp"

namespace quorrin {
namespace {

using Dialog = LevelDialogControler;

// The look behind the chosen amount; markBuyAmount decides which button shows it.
constexpr BoxStyle chosenAmount{theme::blue.top, theme::blue.bottom, 36, theme::outline, theme::ink};

// Places a picture by its bottom edge, so x and y say where it stands. Pictures of different
// heights can then share a ground line without their heights entering the numbers.
Layout standing(const Layout& picture, float x, float y) {
    return picture.pivot(Anchor::Bottom).at(x, y);
}

/// The element's building and one of its workers, among things from the scene that the dialog lies over.
Layout illustration() {
    // Read while the layout is being built, so the scenery belongs to the production scene that is
    // current at that moment.
    const std::string sceneId = GameSceneManager::GetSceneId();
    const std::string skin = "production/" + sceneId + "/";
    // Decides only the strip of ground, snow or meadow. The props, the engine, the ship and the
    // drifter come from the scene's own folder.
    const bool isOnIce = locationOf(sceneId) == Location::Location2;
    const Layout production = group(
        "Production", {standing(image(skin + "prop1").height(170), 176, 340),
                       standing(image("production/common/workbench").height(112), 676, 366),
                       image("production/common/smoke").size(56).at(676, 256).moving(motion::puff({10, -80}, 2.2f))});
    const Layout wheel = image("production/common/wheel").size(68).moving(motion::spin(3));
    // The wheels are held by the engine at places in its unscaled picture, so the scale of .72 in
    // the station shrinks and shifts them with it: the 70 becomes about 50.
    const Layout engine = image(skin + "engine").holding({wheel.at(70, 166), wheel.at(205, 166)});
    const Layout station = group("Trainstation", {standing(image(skin + "prop2").height(170), 690, 330),
                                                  standing(engine.scaled(.72f), 200, 376)});
    const Layout harbour =
        group("Harbour", {box("", ground::sea).size(300, 96).anchor(Anchor::BottomLeft),
                          standing(image(skin + "ship").height(190), 170, 372).moving(motion::sway(2, 3)),
                          image("production/common/gull").width(76).at(660, 96).moving(motion::bob({10, 8}, 3))});
    // The order is the depth. The drifter and the ground come first, so the building, the groups
    // and the figure stand in front of them, and the arrows come last to stay on top. "Building"
    // and "Figure" have no sprite until showLevel and showOutfit set one.
    return box("Animations", theme::skyWell,
               {image(skin + "drifter").width(170).at(190, 70).moving(motion::bob({20, 0}, 9)),
                box("", isOnIce ? ground::snow : ground::meadow).fillWidth().height(96).anchor(Anchor::Bottom),
                standing(image("Building", "").size(312, 380), 410, 372), production, station, harbour,
                standing(image("Figure", "").size(140, 153), 566, 378).moving(motion::sway(3, 1.6f)),
                iconButton("PreviousButton", "icons/arrowLeft", theme::blue)
                    .anchor(Anchor::Left, -30, -30)
                    .onClick(&Dialog::OnPreviousButtonClicked),
                iconButton("NextButton", "icons/arrowRight", theme::blue)
                    .anchor(Anchor::Right, 30, -30)
                    .onClick(&Dialog::OnNextButtonClicked)})
        .fillWidth()
        .height(390);
}

Layout levelAndNextBoost() {
    // The number is a label of its own because showNextBoost hides it at the top level, while the
    // caption stays and changes its key.
    const Layout goal = row({label("NextBoostText", Text{"NextBoostAtLevel"}, theme::note),
                             label("NextBoostValue", "", theme::body.sized(36))})
                            .gap(10);
    const Layout reward =
        row({progressBar("BoostTrack", "BoostBar", theme::goldFill),
             image("BoostDiamond", "icons/diamond").size(72).moving(motion::pulse(.08f, 1.6f)),
             label("AdditionalDiamondValue", "", theme::body), image("VovuvSymbol", "icons/rodive").size(68)})
            .gap(12)
            .fillWidth();
    // The controller reaches the label as "Level/LevelText", so it has to stay inside this named
    // row.
    const Layout level = row("Level", {label("LevelText", "", theme::heading)}).fillWidth().justify(Align::Start);
    return column("NextBoostPanel", {row({level, goal}).fillWidth(), reward}).gap(4).fillWidth();
}

Layout productionRow() {
    // Fixed sizes keep the two numbers in their places although the controller rewrites them again
    // and again as the production changes.
    const Layout numbers =
        row("ProductionStatNumberPanel",
            {label("ProductionValue", "", theme::body.right()).size(200, 56),
             label("ProductionUpgradeValue", "", theme::body.right().colored(theme::gain)).size(210, 56)});
    const Layout perSecond =
        row("ProductionPerSecond", {image("icons/output").size(80),
                                    label("Name", Text{"ProductionRate"}, theme::body.left()).fillWidth(), numbers});
    // The hint lies below the numbers in the same band, and updateUpgradeStats shows it while the
    // element has no manager.
    return band("IdleStatsPanel", {perSecond.fillWidth(), paragraph("NeedsManagerHint", Text{"ProductionNeedsManager"},
                                                                    theme::note.sized(30))})
        .asColumn(4);
}

Layout workerBox() {
    const Layout outfit = row({label("WorkerText", Text{"WorkersOutfit"}, theme::body.colored(theme::softInk)),
                               label("WorkerName", "", theme::body.left()).fillWidth()});
    const Layout details =
        row({image("icons/star").size(48), label("WorkerRarity", "", theme::note).margin({0, 0, 24, 0}),
             image("icons/upgrade").size(48), label("WorkerLevel", "", theme::note)});
    const Layout words = column({outfit.fillWidth(), details.gap(10)}).gap(10).align(Align::Start).fillWidth();
    // The portrait has the size of "Figure" in the illustration, 140 by 153, and showOutfit gives
    // both the same sprite.
    return band("Worker", {image("WorkerImage", "").size(140, 153), words,
                           label("WorkerBoostValue", "", theme::heading.sized(48).colored(theme::gain)),
                           iconButton("TailoringButton", "icons/tailor").onClick(&Dialog::onTailoringButtonClicked)});
}

// The background's name is derived from the button's, and markBuyAmount puts it together in the
// same way: "Factor10" gives "Factor10Background". It starts hidden until updateUpgradeStats has
// marked the amount in use.
Layout amountButton(const std::string& name, Caption caption, int amount) {
    return group(name, {box(name + "Background", chosenAmount).hidden(),
                        label("Text", std::move(caption), theme::body).fill().margin(10, 0)})
        .fill()
        .onClick<Dialog>([amount](Dialog& dialog) { dialog.OnUpgradeFactorSwitchButtonClicked(amount); });
}

Layout purchaseRow() {
    // The third button passes IdleBase::maxBuyAmount in place of a count, and updateUpgradeStats
    // recognises that choice by isMaxFactorBuyAmount, not by the number.
    const Layout amounts = box("BuyAmountBar", theme::track,
                               {amountButton("Factor1", "x1", 1), amountButton("Factor10", "x10", 10),
                                amountButton("FactorMax", Text{"Max"}, IdleBase::maxBuyAmount)})
                               .asRow(0)
                               .fillWidth()
                               .height(116);
    const TextStyle caption = theme::outlined.sized(42);
    // The coin and the cost share the row "Price", so the controller can take both away at once
    // when there is nothing to pay.
    const Layout buy =
        button("BuyLevelButton", theme::green,
               {row({label("Caption", Text{"BuyLevelsCaption"}, caption), label("FactorValue", "", caption)}).gap(12),
                row("Price", {image("CoinImage", "icons/coin").size(58).with<CoinChanger>(),
                              label("CashNeededValue", "", theme::outlined)})
                    .gap(10)})
            .asColumn(0)
            .size(410, 184)
            .onClick(&Dialog::OnUpgradeButtonClicked);
    // The hand must stay in this row, since the controller looks it up as
    // "UpgradeFactorPanel/TutArrow". It starts hidden, and onFrame decides when it shows.
    return row("UpgradeFactorPanel",
               {amounts, buy, pointer("TutArrow", Pointing::Up).anchor(Anchor::BottomRight, -20, 96).hidden()})
        .gap(28)
        .fillWidth();
}

} // namespace

// The title is blank because showLevel writes it. The header and title names are set for the
// controller, which looks for "HeaderBar/Text" and "HeaderBar/ExitButton".
Layout levelDialogScene() {
    return dialog("LevelPanel", "",
                  {illustration(), levelAndNextBoost(), productionRow(), workerBox(), purchaseRow(),
                   pointer("ExitTutArrow", Pointing::Up).anchor(Anchor::TopRight, 50, 66).hidden()},
                  {.headerName = "HeaderBar", .titleName = "Text"})
        .with<Dialog>();
}

} // namespace quorrin
