#pragma once

#include "core/panels/panel_controller_base.hpp"
#include "customisation/cards/ressource.hpp"

namespace quorrin {

class ChestManager;
class Label;

/// The panel that shows the player's chests and opens them, one at a time or all of a kind.
class ChestInventoryController : public PanelControllerBase {
public:
    /// A kind of chest that can be owned. Its objects in the panel are named after its rarity.
    struct Kind {
        Ressource::RarityType rarity;
        int ChestManager::*count;
        void (ChestInventoryController::*openOne)();
        void (ChestInventoryController::*openAll)();
    };
    /// In the order of ChestManager's indices.
    static const std::array<Kind, 4> kinds;

    // One chest of a kind; the first Common chest is the wooden one.
    void OpenCommonChest() { openChest(0); }
    void OpenRareChest() { openChest(1); }
    void OpenEpicChest() { openChest(2); }
    void OpenLegendaryChest() { openChest(3); }
    // All chests of a kind, revealed together; while the wooden chest waits, Common opens just that one.
    void openMultipleCommonChests() { openMultipleChests(0); }
    void openMultipleRareChests() { openMultipleChests(1); }
    void openMultipleEpicChests() { openMultipleChests(2); }
    void openMultipleLegendaryChests() { openMultipleChests(3); }

protected:
    void onStart() override;
    Handle<Button> getExitButton() override;

private:
    struct Shelf {
        Handle<Button> openOne, openAll;
        Handle<Label> left;
    };

    void openChest(int kindIndex);
    void openMultipleChests(int kindIndex);
    int& countOf(int kindIndex) const;
    void open(int kindIndex, int wanted);

    std::vector<Shelf> shelves;
};

/// "ChestInventoryScene".
Layout chestInventoryScene();

} // namespace quorrin
