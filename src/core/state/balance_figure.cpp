#include "core/state/balance_figure.hpp"

#include "core/scripts.hpp"
#include "core/state/game_manager.hpp"
#include "platform/text/numbers.hpp"
#include "platform/widgets/label.hpp"

namespace quorrin {

void BalanceFigure::follow(Reading newReading, Format newFormat) {
    reading = std::move(newReading);
    format = std::move(newFormat);
    rewrite();
}

void BalanceFigure::refresh() {
    if (!reading) return;
    const IdleNumber amount = reading();
    // An amount read from a file keeps the file's text, so the same value may come with another text after a
    // purchase too small to move it. Texts are compared only where one of the two was not worked out from the value,
    // since that costs a formatting every frame.
    const bool carriedText = !format && amount.hasText();
    if (shown == amount.getValue() && !(carriedText || shownCarriedText)) return;
    std::string text = format ? format(amount) : amount.ToString();
    shownCarriedText = carriedText;
    if (shown == amount.getValue() && text == shownText) return;
    shown = amount.getValue();
    shownText = std::move(text);
    get<Label>()->setText(shownText);
}

BalanceFigure::Reading BalanceFigure::cash() {
    return [] {
        const auto game = scripts<GameManager>();
        return game ? game->getCashMoney() : IdleNumber();
    };
}

BalanceFigure::Reading BalanceFigure::cashIn(Location location) {
    return [location] {
        const auto game = scripts<GameManager>();
        return game ? game->getCashMoney(location) : IdleNumber();
    };
}

BalanceFigure::Reading BalanceFigure::superCandies() {
    return [] {
        const auto game = scripts<GameManager>();
        return game ? game->getAmountOfSuperCandies() : IdleNumber();
    };
}

BalanceFigure::Reading BalanceFigure::diamonds() {
    return [] { return IdleNumber(GameManager::getDiamonds()); };
}

std::string BalanceFigure::whole(const IdleNumber& amount) {
    return std::to_string(roundHalfToEven(amount));
}

void showBalance(Object& label, BalanceFigure::Reading reading, BalanceFigure::Format format) {
    Handle<BalanceFigure> figure = label.get<BalanceFigure>();
    if (!figure) figure = label.add<BalanceFigure>();
    figure->follow(std::move(reading), std::move(format));
}

Layout showingBalance(const Layout& label, BalanceFigure::Reading reading, BalanceFigure::Format format) {
    return label.with<BalanceFigure>().wire<BalanceFigure>(
        [reading = std::move(reading), format = std::move(format)](BalanceFigure& figure) {
            figure.follow(reading, format);
        });
}

} // namespace quorrin
