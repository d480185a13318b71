#pragma once

#include "platform/scene/object.hpp"

namespace quorrin {

class Button;
class IdleBase;
class Image;
class Label;

/// Drives an element's "LevelFastButton": a press buys one level, and holding it goes on buying. It shows the price of
/// one level, and is grey while none is left or the cash falls short of it; a tap on it then says why.
class FastLevelButton {
public:
    FastLevelButton(IdleBase& element, Object& buttonObject);

    /// Once a frame: a held button buys on.
    void handleFastlevelButton();
    /// Brings level, price and progress up to date. The button does so by itself whenever it is drawn or tapped, and
    /// only then: most floors' buttons are off screen.
    void refresh();
    void forgetTexts() { shownLevel = -1; }
    /// Held down, it buys on in every frame.
    bool isHeld() const { return startedLeveling; }

private:
    void findFastLevelButtonElements(Object& buttonObject);
    void startLevlingWithFastLevelButton();
    void resetFastLevelElements();
    void buyLevel();
    void hold();
    void setLevelProgress();
    /// Whether a press would buy a level now.
    bool canLevelNow() const;
    static bool isPastLesson();
    void sayWhyNot();

    IdleBase& element;
    Handle<Button> levelFastButton;
    Handle<Image> fillBarImage;
    Handle<Label> _fastLevelButtonText;
    Handle<Label> _fastLevelUpCostText;
    Handle<Object> coin;

    bool startedLeveling = false;
    /// The last press found the button grey.
    bool refusedPress = false;
    float timeSinceButtonPressed = 0;
    int levelCounterSinceButtonPressed = 0;

    // Texts are built only when one of these changes.
    int shownLevel = -1;
    double shownPrice = -1;
};

} // namespace quorrin
