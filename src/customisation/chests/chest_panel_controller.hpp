#pragma once

#include "core/panels/panel_controller_base.hpp"
#include "customisation/cards/ressource_manager.hpp"

namespace quorrin {

class ScrollView;

/// Opens a chest and turns over its cards one kind at a time, rarest first. It only shows them: they are already in
/// the inventory, so leaving early loses nothing.
class ChestPanelController : public PanelControllerBase, public IStartDialog<std::vector<Ressource>> {
public:
    /// The card tray at its tallest, two rows of cards.
    static constexpr float trayHeight = 812;

    void startDialog(std::vector<Ressource> cards) override;

    void openChest();
    void skipAnimation();
    /// Shows the next kind of card large, or ends the reveal.
    void showCards4Type();
    void DeactivateCardAndAddToGrid();

    // Two ways on to the tailor.
    void openTailoringScene();
    void OnCollectButtonClicked();

protected:
    Handle<Button> getExitButton() override;
    void onFrame() override;

private:
    static int getChestTypeByRarity();
    void layCardBacks();
    void FillCards4Type();
    void endReveal();

    /// One for each kind that was drawn, in the order of the reveal.
    std::vector<RessourceManager::Stack> stacks;
    int revealed = 0;
    bool skipped = false;
    Handle<ScrollView> cardView;
    Handle<Object> moreCardsAbove, moreCardsBelow;
};

} // namespace quorrin
