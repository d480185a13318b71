/*
 * Finds the loading panel's parts by name, so these strings must match those the layout gives
 * them.
 */
#include "core/switching/loading_panel.hpp"

#include "core/state/game_manager.hpp"
#include "platform/text/numbers.hpp"
#include "platform/widgets/image.hpp"
#include "platform/widgets/label.hpp"

namespace quorrin {

void showLoadingPanel(Object& panel, const std::string& destination) {
    panel.child<Label>("TipText")->setText(GameManager::getRandomTip());
    // Without a matching child the panel still appears, with just its common background, tip and
    // bar.
    if (const auto picture = panel.tryChild(destination)) picture->show();
    panel.show();
}

void showLoadingProgress(Object& panel, float progress) {
    panel.child<Image>("LoadingBar/LoadingBarForeground")->setFillAmount(progress);
    // A progress of 0.125 becomes 12.5 and reads "12 %".
    panel.child<Label>("LoadingBar/LoadingBarText")->setText(std::to_string(roundHalfToEven(progress * 100)) + " %");
}

} // namespace quorrin
