#include "customisation/cards/material_card.hpp"

#include "customisation/outfits/outfit_manager.hpp"
#include "platform/widgets/image.hpp"
#include "platform/widgets/label.hpp"
#include "ui/kit.hpp"

namespace quorrin {

Layout materialCard(std::string name, float width, std::string imageName) {
    // The frames are drawn 360 x 500. Their cream plate, from (28, 356) to (332, 464) inside a line 5 wide, takes the
    // name, clear of that line; a name of two words may take two lines.
    const float unit = width / 360;
    const float textSize = std::max(30.0f, 38 * unit);
    const TextStyle style = theme::body.sized(textSize).wrapped();
    const Layout picture =
        image(std::move(imageName), "collectibles/materials/Unknown").size(260 * unit).at(180 * unit, 196 * unit);
    const Layout frame = image(std::move(name), "collectibles/cards/Common").size(width, 500 * unit);
    const float room = 92 * unit, twoLines = 2.2f * textSize;
    if (twoLines <= room)
        return frame.holding({picture, label("Name", "", style).size(276 * unit, room).at(180 * unit, 410 * unit)});
    // On a small card, such as the chest's tray and the forge's, two lines of the smallest text are taller than the
    // frame's plate: a taller one of the same cream lies over it, down to the frame's lower edge.
    constexpr float inset = theme::outline + 4;
    const float height = twoLines + 2 * inset;
    const Layout plate =
        box("", theme::bubble.rounded(22 * unit), {label("Name", "", style).fill().margin(theme::outline + 2, inset)})
            .size(336 * unit, height)
            .at(180 * unit, 482 * unit - height / 2);
    return frame.holding({picture, plate});
}

void showMaterialCard(Object& frame, const Ressource& card) {
    frame.get<Image>()->setSprite(OutfitManager::getContentSpriteByRarityType(card.rarity));
    frame.childAt(0)->get<Image>()->setSprite(OutfitManager::getRessourceSpriteByMaterial(card.material));
    frame.child<Label>("Name")->setText(OutfitManager::getMaterialNameByRessource(card.material));
}

} // namespace quorrin
