/*
 * Builds the three congratulation layouts on one frame: celebration puts a stage with the prize
 * above the words and the closing button. Pictures and labels left blank here are filled by the
 * controllers, which find them by object name, so a name must change in both places.
 */
#include "core/congratulations/congratulations_scenes.hpp"

#include "core/congratulations/congratulation_controller.hpp"
#include "core/congratulations/congratulations_panel_controller.hpp"
#include "ui/kit.hpp"

namespace quorrin {
namespace {

constexpr float stageWidth = 784, stageHeight = 620;
constexpr BoxStyle stageStyle{rgb(0x8a5fdc), rgb(0xf58bb8), 44};

// The index alone decides a flake's look and course. Since 17 is prime, each stride spreads the 17
// flakes over 17 different shares: index 2 with stride 7 gives 14/17, which places the flake at
// about 620 across.
Layout confetti(int index) {
    constexpr const char* colours[] = {"pink", "blue", "green", "gold"};
    const auto share = [index](int stride) { return static_cast<float>(index * stride % 17) / 17; };
    const Layout flake = image(std::string("collectibles/ceremony/confetti-") + colours[index % 4])
                             .width(36)
                             .moving(motion::spin(1.5f + share(3)));
    // The flake goes from -30 to 650, so it starts and ends outside the stage's height of 620,
    // where clipping hides it.
    return group({flake})
        .at(40 + share(7) * (stageWidth - 80), -30)
        .moving(motion::drift({0, stageHeight + 60}, 3 + 2 * share(5), share(11)));
}

/// The prize pops up in front of turning rays and falling confetti.
Layout stage(Layout prize) {
    // The number of flakes equals the divisor in confetti; with more of them, the shares would
    // repeat and flakes would fall in the same place and rhythm.
    return box("", stageStyle,
               {image("collectibles/ceremony/rays").size(stageHeight).moving(motion::spin(18)),
                image("collectibles/ceremony/glow").size(stageHeight).moving(motion::pulse(.06f, 2)),
                group("", repeat(17, confetti)),
                group({std::move(prize)}).moving(motion::both(motion::popIn(.15f), motion::bob({0, 10}, 2.2f)))})
        .size(stageWidth, stageHeight)
        .clipped();
}

// The dialog gets no exit button of its own, because the closing layout brings one. Its width is
// 784 + 96 = 880, which leaves room beside the stage.
Layout celebration(std::string name, Layout prize, Layout words, Layout closing) {
    return dialog(std::move(name), Text{"CongratulationsTitle"},
                  {stage(std::move(prize)), std::move(words), std::move(closing)},
                  {.width = stageWidth + 96, .exitButton = "", .gap = 36});
}

Layout cheerButton() {
    return primaryButton("CloseButton", Text{"CongratulationsClose"}).size(460, 146);
}

} // namespace

Layout congratulationsScene() {
    // The dialog's name and the group around it form the path "Reward/Panel" through which
    // CongratulationController reaches the picture and the text.
    const Layout panel = celebration("Panel", image("ContentImage", "").size(480, 420),
                                     paragraph("InfoText", "", theme::heading.sized(54)), cheerButton());
    return group({group("Reward", {panel})}).with<CongratulationController>();
}

Layout zezoCardCongratulationsScene() {
    const Layout prize =
        image("BackgroundImage", "")
            .size(360, 500)
            .holding({image("MaterialImage", "").size(240).offset(0, -64),
                      label("MaterialText", "", theme::body.sized(34).wrapped()).size(280, 90).offset(0, 160)});
    const Layout words = paragraph("InfoText", Text{"CongratulationsZezoCard"}, theme::body.sized(44));
    // Here the controller sits on the dialog itself, so it finds its objects without a path.
    return celebration("Reward", prize, words, cheerButton()).with<CongratulationZezoController>();
}

Layout purchaseCongratulationsPanel() {
    Layouts items;
    // The order is the numbering of InvokeCongratsPanel: 0 is the barrier remover and 6 the double
    // income. Add new pictures at the end.
    for (const char* sprite : {"shop/products/blockaderemover", "shop/products/boostpack",
                               "shop/products/welcomepackage", "dialogs/sceneBoost3", "shop/products/removeads",
                               "shop/products/chocolatepack", "shop/products/doubleincome"})
        items.push_back(image(sprite).size(500, 430));
    const Layout words =
        row({label("AmountText", "", theme::outlined.sized(60)), label("TypeText", "", theme::heading.sized(54))})
            .gap(24)
            .fillWidth();
    return celebration("CongratulationsPanel", group("Items", items), words,
                       cheerButton().onClick(&CongratulationsPanelController::CloseCongratsPanel))
        .hidden();
}

} // namespace quorrin
