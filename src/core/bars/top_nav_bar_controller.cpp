/*
 * Finds the chest button's marker at start and sets it anew in each frame, so it follows the
 * chests without being told of changes. The base onStart supplies the scene change manager that a
 * tap uses.
 */
#include "core/bars/top_nav_bar_controller.hpp"

#include "core/scripts.hpp"
#include "core/switching/scene_change_manager.hpp"
#include "customisation/chests/chest_manager.hpp"
#include "platform/widgets/button.hpp"

namespace quorrin {

void TopNavBarController::onStart() {
    GUIHandler::onStart();
    chestButtonInfoGO = child("ChestButton/Image");
    child<Button>("ChestButton")->onClick.add(this, &TopNavBarController::OnChestButtonClicked);
}

void TopNavBarController::onFrame() {
    chestButtonInfoGO->setActive(scripts<ChestManager>()->hasAnyChest());
}

void TopNavBarController::OnChestButtonClicked() {
    sceneChangeManager->LoadSceneAdditive("ChestInventoryScene");
}

} // namespace quorrin
