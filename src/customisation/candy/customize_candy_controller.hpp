#pragma once

#include "core/panels/panel_controller_base.hpp"
#include "customisation/candy/candy_boosts.hpp"
#include "customisation/candy/candy_menu.hpp"

namespace quorrin {

class GameSceneManager;

/// The panel in which the player styles the open scene's candy. Toppings reach the scene's variation as they are
/// chosen; the base layer only by saving.
class CustomizeCandyController : public PanelControllerBase, public CandyBoosts {
public:
    using Topping = CandyVariation::Topping;

    void onBaseLayerButtonClicked(BaseLayer chosen);
    /// Slot 0 toggles the glaze.
    void onToppingButtonClicked(Topping thisTopping, int toppingNr);
    void onSlushButtonClicked(Topping thisTopping);
    void removeTopping(int position);
    void setZezoAndBubbleText();

    // These buy cornflakes, chocolate drops and fruits for this scene. The next save keeps the purchase.
    void unlock2ndVariation() { unlockVariation(Topping::Cornflakes); }
    void unlock3rdVariation() { unlockVariation(Topping::ChocolateDrops); }
    void unlock4thVariation() { unlockVariation(Topping::Fruits); }

    void saveCandyVariation();
    /// Gives the scene back the variation that the panel began with.
    void resetMaterial();
    void discardAndClose();

    void openInformationPanel();
    void closeInformationPanel();
    /// Tells about one column of flavours.
    void openSlushPanel(int nr);
    void closeSlushPanel();

protected:
    void onStart() override;
    void onFrame() override;
    void onDestroy() override;
    Handle<Button> getExitButton() override;

private:
    bool isSlush() const { return sceneId == CandyVariation::slushScene; }
    int offeredSlots() const;
    Object& selectButton(const CandyMenu::Row& row, const CandyMenu::Item& item) const;
    void greet();
    void closeInfoPanel();
    void applyChange();
    void rebuildStoredBoost() const;
    void reloadScene();

    // The display.
    void showPreview();
    void showSummaryLine();
    void setActivatedBaseLayer();
    void setActivatedToppingImage();
    void setCandyBoostPanel();

    // The locks. Everything is laid out open, and these close what the player has not reached.
    void deactivateSlushFlavours();
    void deactivateButtonsAndImages();
    void setTextForLockedItem();
    void setUnlockTextForToppings();
    void setUnlockButtonsAndTextsForVariations();
    void setItemLocked(const CandyMenu::Row& row, const CandyMenu::Item& item, bool isLocked);
    void unlockVariation(Topping topping);

    Handle<GameSceneManager> gameSceneManager;
    std::string sceneId;
    BaseLayer baseLayer{}, cloneBaseLayer{};
    CandyVariation::Toppings toppings, cloneToppings;
    RoutineHandle remark;
};

/// "CustomizeCandy", laid out for the open production scene.
Layout customizeCandyScene();

} // namespace quorrin
