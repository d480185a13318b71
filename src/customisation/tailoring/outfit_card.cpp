/*
 * Builds the card that shows an outfit and fills it in for a given one. outfitCard lays out blank
 * parts under names the caller chooses, and showOutfitCard later sets the frame, rarity, picture
 * and padlock. The title, level and tick have names known only to the caller, who has to fill
 * them; outfitLevelText makes the words for a level.
 */
#include "customisation/tailoring/outfit_card.hpp"

#include "core/texts/script_texts.hpp"
#include "customisation/outfits/outfit_manager.hpp"
#include "ui/kit.hpp"

namespace quorrin {

Layout outfitCard(const OutfitCardNames& names, float width) {
    // The frames are drawn 360 x 500.
    const float unit = width / 360;
    const float middle = width / 2;
    // The picture, title and padlock scale with the card, while the tags and the tick keep their
    // size. At width 288 the unit is .8: the card is 400 high and the picture 232 by 209.6, but
    // the rarity tag is still 216 by 52.
    return image(names.frame, "collectibles/cards/Common")
        .size(width, 500 * unit)
        .holding({
            image(names.picture, "").size(290 * unit, 262 * unit).at(middle, 190 * unit),
            box("", theme::bubble.rounded(24), {label("Rarity", "", theme::body.sized(30)).fill().margin(8, 2)})
                .size(216, 52)
                .at(middle, 20 * unit),
            box("", theme::pill, {label(names.level, "", theme::light.sized(30)).fill().margin(10, 0)})
                .size(204, 44)
                .at(middle, 334 * unit),
            label(names.title, "", theme::body.sized(30).wrapped()).size(296 * unit, 100 * unit).at(middle, 414 * unit),
            image(names.equippedMark, "icons/check")
                .size(80)
                .at(width - 30, 110 * unit)
                .moving(motion::popIn())
                .hidden(),
            // Not crafted yet: the grid gives the level it starts at, the changing room says "Locked", and both
            // cards carry the padlock, the same size beside the picture on either.
            image("LockMark", "icons/lock").size(72 * unit).at(width - 58 * unit, 262 * unit).hidden(),
        });
}

void showOutfitCard(Object& frame, const Outfit& outfit) {
    frame.get<Image>()->setSprite("collectibles/cards/" + nameOf(outfit.rarityType));
    frame.child<Label>("Rarity")->setKey(nameOf(outfit.rarityType));
    // The picture is found by position because its name varies, so it must remain the first part
    // in outfitCard.
    Image& picture = *frame.childAt(0)->get<Image>();
    picture.setSprite(OutfitManager::getSpriteForOutfitByNameAndIdletype(outfit.outfitName, outfit.oufitForType));
    // White is set again for a crafted outfit, so a card that was pale before recovers.
    picture.setColor(outfit.isUnlocked ? theme::white : theme::notYet);
    frame.child("LockMark")->setActive(!outfit.isUnlocked);
}

std::string outfitLevelText(const Outfit& outfit) {
    return ScriptTexts::Localize("Level") + " " + std::to_string(outfit.level);
}

} // namespace quorrin
