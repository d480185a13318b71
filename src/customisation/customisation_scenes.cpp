/*
 * Enters the five customisation scenes in the catalogue under the names by which they are loaded.
 * ChestPanelController asks for "TailoringScene" and "CardScene" by these same strings, so a name
 * must change in both places.
 */
#include "customisation/customisation_scenes.hpp"

#include "customisation/candy/customize_candy_controller.hpp"
#include "customisation/chests/card_scene.hpp"
#include "customisation/chests/chest_inventory_controller.hpp"
#include "customisation/tailoring/changing_room_controller.hpp"
#include "customisation/tailoring/tailoring_panel_controller.hpp"

namespace quorrin {

void addCustomisationScenes(SceneCatalogue& catalogue) {
    catalogue["ChestInventoryScene"] = chestInventoryScene;
    catalogue["CardScene"] = cardScene;
    catalogue["CustomizeCandy"] = customizeCandyScene;
    catalogue["TailoringScene"] = tailoringScene;
    catalogue["ChangingRoomScene"] = changingRoomScene;
}

} // namespace quorrin
