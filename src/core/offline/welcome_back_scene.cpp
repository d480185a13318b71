/*
 * Builds the layout of the welcome-back dialog: a picture, two paragraphs of text and three offers
 * stacked in a column. The heaps with their amounts form one column, and the buttons that take
 * them are laid over it as siblings, placed by arithmetic from the same height and gap. Clicks go
 * to the controller, which is attached to the outermost group.
 */
#include "core/offline/welcome_back_panel_controller.hpp"
#include "ui/kit.hpp"
#include "ui/vignette.hpp"

namespace quorrin {
namespace {

using Controller = WelcomeBackPanelController;

constexpr float offerHeight = 196, offerGap = 18;
constexpr float buttonWidth = 350, buttonHeight = 156;

/// A heap and its amount, with room on the right for the button that takes it.
Layout offer(const char* imageName, const char* amountName) {
    return band("", {image(imageName, "").size(170, 144), label(amountName, "", theme::heading.left()).fillWidth()})
        .padding({20, 0, buttonWidth + 36, 0})
        .height(offerHeight);
}

// Centres a button vertically on the row with this index, counted from 0. The tops come out at 20,
// 234 and 448: for row 1 that is 196 + 18, plus half of the 40 that the button is lower than its
// row. The rows must therefore keep offerHeight and offerGap, or the buttons drift away from their
// heaps.
Layout besideOffer(int index, Layout button) {
    const float top = static_cast<float>(index) * (offerHeight + offerGap) + (offerHeight - buttonHeight) / 2;
    return button.size(buttonWidth, buttonHeight).anchor(Anchor::TopRight, -20, top);
}

} // namespace

Layout welcomeBackScene() {
    const TextStyle caption = theme::outlined.sized(42);
    // Starts hidden and fills its holder, so it is the holder that besideOffer sizes and places.
    const Layout plain = secondaryButton("ButtonX1", Text{"Collect"})
                             .fill()
                             .moving(motion::popIn())
                             .hidden()
                             .onClick(&Controller::OnButtonX1Clicked);
    const Layout video = button("ButtonX2", theme::green, {image("icons/video").size(72), label("Text1", "", caption)})
                             .moving(motion::pulse(.03f, 1.2f))
                             .onClick(&Controller::OnButtonX2Clicked);
    const Layout diamonds = priceButton("ButtonX5", Text{"EarnX5"}, "icons/diamond", theme::green)
                                .whenBuilt([](Object& built) {
                                    // Written from the controller's constant, so the price shown
                                    // follows diamondPrice.
                                    built.child<Label>("PriceText")->setText(std::to_string(Controller::diamondPrice));
                                })
                                .onClick(&Controller::OnButtonX5Clicked);

    const Layout amounts = column("InfoPanel", {offer("CashImage01", "MoneyAmount"), offer("CashImage02", "x2Text"),
                                                offer("CashImage03", "x5Text")})
                               .gap(offerGap)
                               .fillWidth();
    const Layout offers = column({amounts, besideOffer(0, group("TopBarHolder", {plain})), besideOffer(1, video),
                                  besideOffer(2, diamonds)})
                              .fillWidth();
    const Layout panel = dialog("Panel", Text{"WelcomeBackTitle"},
                                {vignette("Picture", "welcomeBack", 520).holding({group("AdCoins")}),
                                 paragraph("RemainingBoostText", "", theme::body.sized(42)),
                                 paragraph("Hint", Text{"WelcomeBackHint"}, theme::note.sized(36)), offers},
                                {.width = 980, .exitButton = "", .gap = 20});
    return group({panel}).with<Controller>();
}

} // namespace quorrin
