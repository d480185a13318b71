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
    };
    /// In the order of ChestManager's indices.
    static const std::array<Kind, 4> kinds;

    void openChest(int kindIndex);
    void openMultipleChests(int kindIndex);

protected:
    void onStart() override;
    void onFrame() override;
    Handle<Button> getExitButton() override;

private:
    struct Shelf {
        Handle<Button> openOne, openAll;
        Handle<Label> left;
    };

    int& countOf(int kindIndex) const;
    void open(int kindIndex, int wanted);

    std::vector<Shelf> shelves;
};

/// "ChestInventoryScene".
Layout chestInventoryScene();

} // namespace quorrin
