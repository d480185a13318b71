#pragma once

#include "customisation/outfits/outfit_tutorial_state.hpp"
#include "platform/scene/component.hpp"
#include "ui/explanation.hpp"

namespace quorrin {

/// One panel's share of the outfit tutorial: an explanation, then a hand that points at the next thing to tap.
class OutfitTutorialLesson : public Component {
public:
    void OnNextButtonClicked();

protected:
    OutfitTutorialLesson(int explainingStage, int pointingStage, const char* target)
        : explainingStage(explainingStage), pointingStage(pointingStage), target(target) {}
    void showStage();

private:
    int explainingStage, pointingStage;
    const char* target;
};

/// Explains the wardrobe and points at the first outfit.
class TailoringTutorial : public OutfitTutorialLesson {
public:
    TailoringTutorial();
    void setTailoringTutorialObjects() { showStage(); }

protected:
    void onStart() override;
};

/// Explains the changing room and points at its craft button.
class ChangingRoomTutorial : public OutfitTutorialLesson {
public:
    ChangingRoomTutorial();
    void setChangingRoomTutorialObjects() { showStage(); }

protected:
    void onStart() override { showStage(); }
};

/// Takes the wardrobe's hand away once the player has followed it. It sits beside the TailoringTutorial.
class OutfitTutorial : public Component, public OutfitTutorialState {
protected:
    void onFrame() override;
};

/// The hidden sheet "ExplainTailoring" and the hidden hand "Tut01", for an OutfitTutorialLesson to sit on.
Layout outfitTutorialObjects(std::string name, Caption title, const std::vector<ExplanationPoint>& points);

} // namespace quorrin
