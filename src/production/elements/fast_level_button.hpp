#pragma once

#include "platform/scene/object.hpp"

namespace quorrin {

class Button;
class IdleBase;
class Image;
class Label;

/// Drives an element's "LevelFastButton": a press buys one level, and holding it goes on buying.
class FastLevelButton {
public:
    FastLevelButton(IdleBase& element, Object& buttonObject);

    /// Once a frame: a held button buys on.
    void handleFastlevelButton();
    /// Brings level, price, progress and greyness up to date. The button does so by itself whenever it is drawn or
    /// tapped, and only then: most floors' buttons are off screen.
    void refresh();
    void forgetTexts() {
        shownLevel = -1;
        shownAmount = -1;
    }
    /// Held down, it buys on in every frame.
    bool isHeld() const { return startedLeveling; }

private:
    void findFastLevelButtonElements(Object& buttonObject);
    void startLevlingWithFastLevelButton();
    void resetFastLevelElements();
    void buyLevel();
    void hold();
    void setLevelProgress();

    IdleBase& element;
    Handle<Button> levelFastButton;
    Handle<Image> fillBarImage;
    Handle<Label> _fastLevelButtonText;
    Handle<Label> _fastLevelUpCostText;
    Handle<Label> levelCountText;

    bool startedLeveling = false;
    float timeSinceButtonPressed = 0;
    int levelCounterSinceButtonPressed = 0;

    // Texts are built, and price and cash compared, only when one of these changes.
    int shownLevel = -1;
    int shownAmount = -1;
    double shownPrice = -1;
    double knownCash = -1;
    bool affordable = false;
};

} // namespace quorrin
