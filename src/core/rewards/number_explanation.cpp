/*
 * Builds a table in which each row equates one of a larger unit with a thousand of the next
 * smaller one, and closes through the base class's exit button. The rows come from the list of
 * suffixes, and the coins get their sprite when the panel starts.
 */
#include "core/rewards/number_explanation.hpp"
#include "core/state/cash_icon.hpp"

#include "core/logging/orvel_logger.hpp"
#include "core/panels/panel_controller_base.hpp"
#include "core/state/game_manager.hpp"
#include "ui/kit.hpp"

namespace quorrin {
namespace {

/// Shows its table with the coin of the continent that the player is on.
class NumberExplanation : public PanelControllerBase {
protected:
    // The base class asks for this in its onCreate and uses the result at once, so the path must
    // match the names given in the layout below.
    Handle<Button> getExitButton() override { return child<Button>("unlockPanel/CloseButton"); }

    void onStart() override {
        const Location location = GameManager::getCurrentLocation();
        if (location != Location::Location1 && location != Location::Location2)
            OrvelLogger::Error("Didn't find coin sprite for location = " + toString(location));
        // The name has to be the one that step() gives its image, since other images in the rows
        // are left alone.
        for (const auto& coin : child("Steps")->getAllInChildren<Image>())
            if (coin->name() == "Coin") coin->setSprite(cashIconOf(location));
    }
};

constexpr const char* suffixes[] = {"", "K", "M", "B", "T", "aa", "ab", "ac"};

// Row 0 reads "1K = 1,000" and row 1 "1M = 1,000K". It reads one suffix past its index, so eight
// suffixes make seven rows.
Layout step(int index) {
    const std::string amount = std::string("1") + suffixes[index + 1], worth = std::string("1,000") + suffixes[index];
    return band("", {image("Coin", "icons/coin").size(72), label("Amount", amount, theme::heading.left()).width(190),
                     label("", "=", theme::body), label("Worth", worth, theme::body.sized(48).right()).fillWidth()});
}

} // namespace

Layout numberExplanationScene() {
    const Layout steps = column("Steps", repeat(std::ssize(suffixes) - 1, step)).gap(12).fillWidth();
    const Layout panel = dialog("unlockPanel", Text{"NumbersTitle"},
                                {steps, paragraph("Hint", Text{"NumbersHint"}, theme::note.sized(36))},
                                {.width = 820, .exitButton = "CloseButton"});
    return group("NumberExplanationPanel", {panel}).with<NumberExplanation>();
}

} // namespace quorrin
