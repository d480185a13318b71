#pragma once

#include "core/panels/panel_controller_base.hpp"
#include "customisation/outfits/outfit.hpp"
#include "platform/scene/layout.hpp"

namespace quorrin {

class ForgePanelController;

/// The player's wardrobe: the cards of one material type above the outfits of one kind of element, or above the forge.
class TailoringPanelController : public PanelControllerBase {
public:
    /// The most card kinds of one material type, and the number of outfits of each kind of element.
    static constexpr int cardCells = 6, outfitCells = 6;

    /// Whose outfits are listed, and so for whom the changing room equips.
    static IdleType& currentlyChosenIdleType();

    void OnRessourceCardButtonClicked(Ressource::MaterialType materialType);
    void OnOutfitCardButtonClicked(IdleType idleType);
    void OnOutfitButtonClicked(const std::shared_ptr<Outfit>& outfit);
    void onMaterialCardClicked(Ressource::Material material, int amount, Ressource::RarityType rarityType);
    void openForgePanel();
    void closeScene();
    void unloadSceneAndOpenCongratsPanel();

    void displayRessourcesAfterCrafting();
    void onSelectButtonClicked() { displayThisOutfitList(); }

protected:
    void onStart() override;
    Handle<Button> getExitButton() override;

private:
    void activateAllNeededRessourcePanels();
    void displayThisOutfitList();
    void showOutfit(Object& cell, const std::shared_ptr<Outfit>& outfit);

    Ressource::MaterialType currentlyChosenMaterialType = Ressource::MaterialType::RawMaterial;
    Handle<ForgePanelController> forge;
};

Layout tailoringScene();

} // namespace quorrin
