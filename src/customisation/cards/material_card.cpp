#include "customisation/cards/material_card.hpp"

#include "customisation/outfits/outfit_manager.hpp"
#include "platform/widgets/image.hpp"
#include "platform/widgets/label.hpp"
#include "ui/theme.hpp"

namespace quorrin {

Layout materialCard(std::string name, float width, std::string imageName) {
    // The frames are drawn 360 x 500.
    const float unit = width / 360;
    const TextStyle style = theme::body.sized(std::max(30.0f, 38 * unit)).wrapped();
    return image(std::move(name), "collectibles/cards/Common")
        .size(width, 500 * unit)
        .holding(
            {image(std::move(imageName), "collectibles/materials/Unknown").size(260 * unit).at(180 * unit, 196 * unit),
             label("Name", "", style).size(304 * unit, 108 * unit).at(180 * unit, 410 * unit)});
}

void showMaterialCard(Object& frame, const Ressource& card) {
    frame.get<Image>()->setSprite(OutfitManager::getContentSpriteByRarityType(card.rarity));
    frame.childAt(0)->get<Image>()->setSprite(OutfitManager::getRessourceSpriteByMaterial(card.material));
    frame.child<Label>("Name")->setText(OutfitManager::getMaterialNameByRessource(card.material));
}

} // namespace quorrin
