#include "customisation/customisation_scenes.hpp"

#include "customisation/candy/customize_candy_controller.hpp"
#include "customisation/chests/card_scene.hpp"
#include "customisation/chests/chest_inventory_controller.hpp"

namespace quorrin {

void addCustomisationScenes(SceneCatalogue& catalogue) {
    catalogue["ChestInventoryScene"] = chestInventoryScene;
    catalogue["CardScene"] = cardScene;
    catalogue["CustomizeCandy"] = customizeCandyScene;
}

} // namespace quorrin
