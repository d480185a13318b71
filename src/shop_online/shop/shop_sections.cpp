/*
 * Shows and hides parts of the shop page, finding a section's panel by child name and a package's
 * sheet by product id.
 */
#include "shop_online/shop/shop_sections.hpp"

#include "core/scripts.hpp"
#include "core/switching/scene_change_manager.hpp"

namespace quorrin {

void ShopSection::openInfoPanel() {
    const Handle<Object> infoPanel = section()->child("InfoPanel");
    infoPanel->setActive(!infoPanel->isActive());
}

void ShopSection::unfoldInfoPanel() {
    section()->child("InfoPanel")->show();
}

void ShopSection::CloseScene() {
    scripts<SceneChangeManager>()->UnloadScene();
}

void PackagesPanelController::showSheet(std::string_view productId, bool shown) {
    // The loop runs on after a match, so sheets that share an id switch together.
    for (const auto& [id, sheet] : sheets)
        if (id == productId) sheet->setActive(shown);
}

} // namespace quorrin
