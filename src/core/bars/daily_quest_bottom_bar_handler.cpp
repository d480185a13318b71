/*
 * Passes each label's object with its balance figure to showBalance, so the three labels must be
 * assigned before onStart runs.
 */
#include "core/bars/daily_quest_bottom_bar_handler.hpp"

#include "core/state/balance_figure.hpp"
#include "platform/widgets/label.hpp"

namespace quorrin {

void DailyQuestBottomBarHandler::onStart() {
    showBalance(cashText->object(), BalanceFigure::cash());
    showBalance(diamondsText->object(), BalanceFigure::diamonds(), BalanceFigure::whole);
    showBalance(superCandyText->object(), BalanceFigure::superCandies());
}

} // namespace quorrin
