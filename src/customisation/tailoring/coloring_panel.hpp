#pragma once

#include "customisation/outfits/all_outfit_colors.hpp"
#include "customisation/outfits/outfit.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/layout.hpp"

namespace quorrin {

class WorkerSpriteResolvers;

/// One of an outfit's two colours: where it is kept, and how it is put on a figure.
struct DyeSide {
    bool isSecondary;
    /// What the names of its objects begin with.
    const char* prefix;
    Color Outfit::*color;
    bool Outfit::*isDefault;
    std::string Outfit::*colorName;
    float Outfit::*sliderValue;
    void (WorkerSpriteResolvers::*dye)(Color);
    void (WorkerSpriteResolvers::*polish)(const Outfit&);

    static const DyeSide primary, secondary;
    const DyeSide& other() const { return isSecondary ? primary : secondary; }
    /// "PrimaryColorSlider" for "Slider".
    std::string named(std::string_view part) const { return prefix + std::string(part); }
    /// The picture of what the colour in this slot of a palette boosts.
    std::string boostIcon(int slot) const;
};

/// The changing room's lower half. Colours are tried on a copy of the outfit, and reach the outfit only by `confirm`.
class ColoringPanel : public Component {
public:
    static constexpr int goldenSlot = AllOutfitColors::slotCount - 1;
    static constexpr int levelToUnlock(int slot) { return slot + 2; }

    void initColoringPanel(std::shared_ptr<Outfit> outfit, Handle<WorkerSpriteResolvers> figure);
    /// Shows what the outfit's level has unlocked, and the bonuses of its confirmed colours.
    void initBothPalettePanels();

    void OnChoosePrimaryColorButtonClicked() { openPalette(DyeSide::primary); }
    void OnChooseSecondaryColorButtonClicked() { openPalette(DyeSide::secondary); }
    void closePrimaryColorPanel() { closePalette(DyeSide::primary); }
    void closeSecondaryColorPanel() { closePalette(DyeSide::secondary); }
    void OnPrimaryColorButtonClicked(int slot) { pickColor(DyeSide::primary, slot); }
    void OnSecondaryColorButtonClicked(int slot) { pickColor(DyeSide::secondary, slot); }
    void OnPrimarySliderValueChanged() { applyShade(DyeSide::primary); }
    void OnSecondarySliderValueChanged() { applyShade(DyeSide::secondary); }
    void OnDefaultButtonClicked();
    void confirm();
    /// A newly crafted outfit's first colours may be kept as they are.
    void offerFirstColours() { hasNewColours = true; }
    /// Whether "Keep colours" would change anything.
    bool hasColoursToKeep() const { return hasNewColours; }

private:
    /// The names of the side's colours, with what the palette shows of them.
    AllOutfitColors::OrderedMap<std::string_view, Color> paletteOf(const DyeSide& side) const;
    /// The ends of the shade slider: light, then dark.
    std::pair<Color, Color> shadesOf(const DyeSide& side, int slot) const;
    /// -1 for the default look.
    int slotOf(const DyeSide& side, const Outfit& outfit) const;
    std::string bonusText(const DyeSide& side, int slot) const;

    void initColorType(const DyeSide& side);
    void initOutfitColorBoosts();
    void openPalette(const DyeSide& side);
    void closePalette(const DyeSide& side);
    void pickColor(const DyeSide& side, int slot);
    void setActiveColorsForOutfitCopy(const DyeSide& side, int slot);
    void applyShade(const DyeSide& side);
    void showSide(const DyeSide& side);
    void handleSliderAndButtonGameObjects(const DyeSide& side);
    void setOutfitColorBoostTexts(const DyeSide& side, int slot);
    void initColorPalettePanelButtons(const DyeSide& side);
    void setChanged(bool isChanged);

    std::shared_ptr<Outfit> chosenOutfit;
    Outfit outfitCopy;
    Handle<WorkerSpriteResolvers> model;
    bool hasNewColours = false;
};

/// "ColorContent", with a ColoringPanel on it. Its palettes open over whatever lies above it.
Layout colorContent();

} // namespace quorrin
