/*
 * Lays out the barriers on the line and the panel in which the player pays for their removal. The
 * panel holds both stages at once, with the second hidden, and BlockadeController shows one or the
 * other. It also finds labels, bars and buttons by the names given here, so a name must change in
 * both places. Most buttons get their handlers there; the OK button and the barriers themselves
 * get theirs here.
 */
#include "production/barriers/barrier_panel.hpp"

#include "core/rewards/coin_changer.hpp"
#include "customisation/figures/rodive_figure.hpp"
#include "platform/animation/animator.hpp"
#include "production/barriers/blockade_controller.hpp"
#include "ui/kit.hpp"

namespace quorrin {
namespace {

constexpr float wellHeight = 440;

// The picture is 20 shorter than the well, and the extras are laid over it; their heights are
// worked out from wellHeight, so they follow if it changes.
Layout well(const std::string& sprite, Layouts extras) {
    return box("", theme::skyWell, {image(sprite).height(wellHeight - 20)})
        .holding(std::move(extras))
        .fillWidth()
        .height(wellHeight);
}

Layout crewMember(float x, bool facesRight, bool isWorking) {
    return rodiveFigure().at(x, wellHeight - 24).wire<Animator>([=](Animator& rig) {
        rig.setBool("working", isWorking);
        rig.setBool("flip", facesRight);
    });
}

// The phase shifts the puff within its cycle, so that two clouds with different phases do not rise
// together.
Layout dust(float x, float phase) {
    return image("production/common/smoke").at(x, wellHeight - 90).moving(motion::puff({0, -140}, 1.4f, phase));
}

// The time, price and wait labels start empty or without a value; BlockadeController fills them in
// showTerms() and onStart().
Layout payStage(const std::string& sprite) {
    const Layout wait = image("icons/clock").size(84).at(720, 70);
    const Layout time =
        band("", {image("icons/clock").size(72), label("", Text{"BarrierClearingTime"}, theme::body.left()).fillWidth(),
                  label("TimeText", "", theme::body.right()).size(290, 56)});
    const Layout pay =
        priceButton("UnblockButton", Text{"BarrierHireCrew"}, "icons/coin").whenBuilt([](Object& button) {
            // The price button builds its own icon, so the CoinChanger can be added only once the
            // button exists.
            button.child("Icon")->add<CoinChanger>();
        });
    return column("Stage1", {well(sprite, {crewMember(200, true, false), wait,
                                           label("WaitTimeText", "", theme::outlined).size(200, 60).at(720, 146)}),
                             paragraph("BarrierText", Text{"BarrierBlocksTheLine"}), time, pay})
        .gap(24)
        .fillWidth();
}

// Starts hidden, so that the two stages do not show together before refreshStage() has first
// chosen between them. The video button holds both the reduction text and the waiting texts, of
// which showVideoOffer() shows one kind at a time.
Layout countdownStage(const std::string& sprite) {
    const Layout countdown = progressBar("Countdown", "CountdownBar", theme::goldFill)
                                 .height(76)
                                 .holding({label("BlockadeTimeText", "", theme::outlined).fill()});
    const Layout video =
        button("VideoButton", theme::blue,
               {image("icons/video").size(84),
                column({label("TimeReduceText", "", theme::outlined).size(230, 64),
                        label("PlaytimeTitle", Text{"BarrierNextVideo"}, theme::outlined.sized(32)).size(240, 48),
                        label("PlaytimeText", "", theme::outlined.sized(38)).size(240, 54)})
                    .gap(0)})
            .size(400, 180);
    const Layout skip = priceButton("DiamondsButton", Text{"BarrierFinishNow"}, "icons/diamond");
    const Layout done = primaryButton("OKButton", Text{"OK"}).onClick(&BlockadeController::ClosePanel);
    return column("Stage2",
                  {well(sprite,
                        {crewMember(250, true, true), crewMember(594, false, true), dust(350, 0), dust(490, 0.5f)}),
                   paragraph("CrewText", Text{"BarrierCrewAtWork"}), countdown, row({video, skip}).gap(30), done})
        .gap(24)
        .fillWidth()
        .hidden();
}

} // namespace

// The object starts hidden until activateBlockade() shows it. The controller reaches the coin and
// the text through the path "LoadingBarBackground/...", so the plate must stay a direct child. The
// number is captured by value because the tap comes long after this function has returned.
Layout barrier(int number, const std::string& sprite) {
    const Layout plate =
        box("LoadingBarBackground", theme::gold,
            {image("Image", "icons/coin").size(64).with<CoinChanger>(), label("Text", "", theme::outlined)})
            .asRow(10)
            .padding({20, 6, 20, 20})
            .size(380, 136)
            .anchor(Anchor::Bottom)
            .moving(motion::pulse(0.03f, 1.6f));
    return group("Blockade" + std::to_string(number), {image(sprite).anchor(Anchor::Top), plate})
        .size(420, 930)
        .hidden()
        .onClick<BlockadeController>([number](BlockadeController& barriers) { barriers.OpenBlockadePanel(number); });
}

Layout barrierPanel(const std::string& sprite) {
    const Layout shop = textButton("ShopButton", Text{"BarrierRemoveAll"}, theme::blue, "icons/shop").size(660, 120);
    return dialog("BlockadePanel", Text{"BarrierTitle"}, {payStage(sprite), countdownStage(sprite), shop},
                  {.exitButton = "CloseButton"})
        .hidden();
}

} // namespace quorrin
