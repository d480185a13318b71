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
    if (shown == amount.getValue()) return;
    shown = amount.getValue();
    get<Label>()->setText(format ? format(amount) : amount.ToString());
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
