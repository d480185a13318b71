#include "core/bars/daily_quest_bottom_bar_handler.hpp"

#include "core/scripts.hpp"
#include "core/state/game_manager.hpp"
#include "platform/widgets/label.hpp"

namespace quorrin {

void DailyQuestBottomBarHandler::onFrame() {
    if (tickTimer.tick()) refresh();
}

void DailyQuestBottomBarHandler::refresh() {
    const GameManager& game = *scripts<GameManager>();
    cashText->setText(game.getCashMoney().ToString());
    diamondsText->setText(std::to_string(GameManager::getDiamonds()));
    superCandyText->setText(game.getAmountOfSuperCandies().ToString());
}

} // namespace quorrin
