#pragma once

#include "customisation/outfits/outfit_tutorial_state.hpp"
#include "platform/scene/component.hpp"
#include "ui/explanation.hpp"

namespace quorrin {

/// One panel's share of the outfit tutorial: an explanation, then a hand that points at the next thing to tap.
class OutfitTutorialLesson : public Component {
public:
    void OnNextButtonClicked();
    void deactivateTutArrows();

protected:
    OutfitTutorialLesson(int explainingStage, int pointingStage)
        : explainingStage(explainingStage), pointingStage(pointingStage) {}
    void onFrame() override;
    void showStage();
    /// What the hand points at.
    virtual Handle<Object> nextTap() const = 0;

private:
    int explainingStage, pointingStage;
};

/// Explains the wardrobe and points at the first outfit.
class TailoringTutorial : public OutfitTutorialLesson {
public:
    TailoringTutorial();
    void setTailoringTutorialObjects() { showStage(); }

protected:
    void onStart() override;
    Handle<Object> nextTap() const override;
};

/// Explains the changing room and points at its craft button.
class ChangingRoomTutorial : public OutfitTutorialLesson {
public:
    ChangingRoomTutorial();
    void setChangingRoomTutorialObjects() { showStage(); }

protected:
    void onStart() override { showStage(); }
    Handle<Object> nextTap() const override { return find("CraftButton"); }
};

/// Takes the wardrobe's hand away when the player backs out of the changing room's explanation. It sits beside the
/// TailoringTutorial.
class OutfitTutorial : public Component, public OutfitTutorialState {
protected:
    void onFrame() override;

private:
    void setActiveSceneForOutfitTut();

    // Which of the two is on top.
    bool tailoringOpen = false;
    bool changingRoomOpen = false;
};

/// The hidden sheet "ExplainTailoring" and the hidden hand "Tut01", for an OutfitTutorialLesson to sit on.
Layout outfitTutorialObjects(std::string name, Caption title, const std::vector<ExplanationPoint>& points);

} // namespace quorrin
