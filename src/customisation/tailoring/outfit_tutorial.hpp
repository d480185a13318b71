#pragma once

#include "customisation/outfits/outfit.hpp"
#include "customisation/outfits/outfit_tutorial_state.hpp"
#include "platform/scene/component.hpp"
#include "ui/explanation.hpp"

namespace quorrin {

/// One panel's share of the outfit tutorial: an explanation, then a hand that points at the next thing to tap.
class OutfitTutorialLesson : public Component {
public:
    void OnNextButtonClicked();
    void deactivateTutArrows();
    /// What the hand shows the player to tap now; empty while it is hidden.
    Handle<Object> pointedAt() const { return child("Tut01")->isActive() ? nextTap() : Handle<Object>{}; }

protected:
    OutfitTutorialLesson(int explainingStage, int pointingStage)
        : explainingStage(explainingStage), pointingStage(pointingStage) {}
    void onFrame() override;
    void showStage();
    /// What the hand points at; empty while there is nothing to tap.
    virtual Handle<Object> nextTap() const = 0;

private:
    void placeHand(Object& hand, Object& target);

    int explainingStage, pointingStage;
    bool pointing = false;
    /// Where the target was when the hand was last placed beside it, and what lay around.
    Handle<Object> placedFor;
    Rect placedAt;
    std::vector<Rect> placedAmong;
};

/// Explains the wardrobe and points at the first outfit.
class TailoringTutorial : public OutfitTutorialLesson {
public:
    TailoringTutorial();
    void setTailoringTutorialObjects() { showStage(); }
    /// The outfit whose crafting the tutorial teaches: the Worker's, or the first that the cards held can make when
    /// they cannot make the Worker's. None while no outfit can be made.
    static std::shared_ptr<Outfit> lessonOutfit();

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
