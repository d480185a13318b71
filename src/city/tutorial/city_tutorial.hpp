#pragma once

#include "platform/scene/component.hpp"

namespace quorrin {

class GuidePanel;
class ScrollView;

/// Teaches the chocolate city, stage by stage. The ice-cream city does not have it.
/// Each stage moves the view, lets Zezo explain, reveals an object and a hint, and then waits for its goal.
class CityTutorial : public Component {
public:
    // Called by the TutorialController.
    void initializeObjectsForTutorial(int stage);
    bool checkIfPlayerFulfilledTutorialStep(int stage);
    void startNewTutStage();
    void deactivateTutorialPanel(int stage);

    void deactivateTutPanelWhenPlayerClicksMap(int stage);
    /// The player has found the map button.
    void completeNextStep();
    /// Plays the show of a filling happiness meter, once in the scene's life.
    void fillHappiness();
    void observatoryUnlocked();
    void activateNewCityStage(int stage);

    // The view glides to a building. The current stage goes on once it is there.
    void scrollToFirstHouse() { scrollTo("Houses/House"); }
    void scrollToSecondHouse() { scrollTo("Houses/House (1)"); }
    void scrollToSCM() { scrollTo("SuperCandyMachine"); }
    void scrollToBakery() { scrollTo("FoodStations/Bakery"); }
    void scrollToCinema() { scrollTo("Entertainments/Cinema"); }
    /// Low enough to keep the park, which comes next, clear of the story goal.
    void scrollToTownhall() { scrollTo("Townhall", {0, -150}); }
    void scrollToObservatory() { scrollTo("Observatory"); }

protected:
    void onCreate() override;
    void onStart() override;

private:
    void checkIfNewCameraPositionIsNeededAndStartLerping(int stage);
    /// Brings it `lift` above the middle of the view, where Zezo's speech does not cover it; a negative x of `lift`
    /// brings it so far right of the middle.
    void scrollTo(std::string_view building, Vec2 lift = {0, 100});
    Routine lerpTo(Handle<Object> target, Vec2 lift);
    /// Slides the other buildings' signs that a side of the window cuts wholly into view.
    void pinSignsInView(const Object& building);
    void releaseSigns();

    bool checkIfTutorialIsInExplanationMode(int stage);
    void activateZezoTutorial(int stage);
    void activateObject(int stage, bool activate);
    void activateTutorialPanel(int stage);
    void setPanel(int index, bool isShown);

    bool isGoalReached(int stage);
    bool machineStep();
    bool foodStep(int stage);
    bool entertainmentStep(int stage);
    bool mapStep();
    bool townHallStep();
    bool houseLevelStep();
    Routine playHappinessShow();

    std::vector<Handle<Object>> allGameObjects;
    std::vector<Handle<Object>> allTutorialPanels;
    Handle<GuidePanel> guide;
    Handle<ScrollView> view;
    RoutineHandle cameraMove;
    /// The signs slid into view, with the places they came from.
    std::vector<std::pair<Handle<Object>, Vec2>> pinnedSigns;

    // What the current stage has still to do.
    bool newTutorialStepActivated = true;
    bool newTutorialStepInitialized = false;
    bool checkIfExplanationNeeded = true;
    bool newStageNeedsToBeActivated = true;

    float waitTimer = 0;
    bool nextStepCompletedManual = false;
    bool townHallHintIsOn = false;
    bool openedScene = false;
    bool happinessShowWasPlayed = false;
};

} // namespace quorrin
