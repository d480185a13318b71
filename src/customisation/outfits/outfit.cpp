/*
 * Hands an outfit's values to a Fields object, each under a fixed text key. The two colours go in
 * as nested objects of four channels, through a small wrapper that holds a reference, so whatever
 * Fields does to a channel happens to the outfit's own colour.
 */
#include "customisation/outfits/outfit.hpp"

#include "platform/storage/fields.hpp"

namespace quorrin {
namespace {

struct ColorFields {
    Color& color;

    void describe(Fields& f) {
        f("r", color.r);
        f("g", color.g);
        f("b", color.b);
        f("a", color.a);
    }
};

} // namespace

void Outfit::describe(Fields& f) {
    ColorFields primary{primaryColor}, secondary{secondaryColor};
    // The keys are plain strings, so renaming a member leaves its key as it was.
    f("id", id);
    f("outfitName", outfitName);
    f("level", level);
    f("boostFactor", boostFactor);
    f("ressourcesNeeded", ressourcesNeeded);
    f("oufitForType", oufitForType);
    f("rarityType", rarityType);
    f("isUnlocked", isUnlocked);
    f("isActive", isActive);
    f("primaryColor", primary);
    f("secondaryColor", secondary);
    f("primaryDefaultColorActive", primaryDefaultColorActive);
    f("secondaryDefaultColorActive", secondaryDefaultColorActive);
    f("primaryActiveColorPaletteName", primaryActiveColorPaletteName);
    f("secondaryActiveColorPaletteName", secondaryActiveColorPaletteName);
    f("primarySliderValue", primarySliderValue);
    f("secondarySliderValue", secondarySliderValue);
}

} // namespace quorrin
