#pragma once

#include "core/panels/panel_controller_base.hpp"
#include "core/panels/start_dialog.hpp"
#include "customisation/outfits/outfit.hpp"
#include "platform/scene/layout.hpp"

namespace quorrin {

class ColoringPanel;
class TailoringPanelController;
class WorkerSpriteResolvers;

/// Shows one outfit on a model, over the tailoring panel. Here it is crafted, upgraded, equipped and given the colours
/// that the player has tried on in the ColoringPanel.
class ChangingRoomController : public PanelControllerBase, public IStartDialog<std::shared_ptr<Outfit>> {
public:
    /// The objects that show one of the four materials.
    struct MaterialSlot {
        const char* name;
        const char* picture;
    };
    /// In the order of a recipe.
    static constexpr MaterialSlot materialSlots[] = {{"MaterialObjects", "MaterialImage"},
                                                     {"ButtonObjects", "ButtonsImage"},
                                                     {"PrimaryColorObjects", "PrimaryColorImage"},
                                                     {"SecondaryColorObjects", "SecondaryColorImage"}};

    void startDialog(std::shared_ptr<Outfit> outfit) override { initChangingRoomPanel(std::move(outfit)); }

    void OnCraftButtonClicked();
    /// Equipping takes the colours being tried on along, and so counts as colouring.
    void OnActivateButtonClicked();
    /// Equips the outfit in the colours being tried on.
    void OnSelectColorButtonClicked();

    /// "+10% house output".
    static std::string getFactorStringByOutfit(const Outfit& outfit);
    static std::string getNextFactorStringByOutfit(const Outfit& outfit);

protected:
    Handle<Button> getExitButton() override;

private:
    void initChangingRoomPanel(std::shared_ptr<Outfit> thisOutfit);
    void initOutfitPanel();
    void displayOutfitInOutfitPanel();
    void setRessourceImagesAndAmountsNeeded();
    void setTransparencyForNeededRessourceImage();
    void showEquipped();
    void finishTutorial();
    void activateOutfit();
    /// Puts the outfit on, in the colours being tried on.
    void equip();
    void startAnimation(const std::string& parameterName);
    /// Why a grey button of this panel cannot be pressed now, in a message.
    void explain(const char* textKey);

    /// The catalogue's own record.
    std::shared_ptr<Outfit> chosenOutfit;
    Handle<WorkerSpriteResolvers> model;
    Handle<ColoringPanel> coloring;
    Handle<TailoringPanelController> tailoring;
};

Layout changingRoomScene();

} // namespace quorrin
