#pragma once

#include "platform/scene/component.hpp"
#include "production_management/tutorial/tutorial_stages.hpp"

#include <array>

namespace quorrin {

class CarControler;
class FloorControler;
class GuidePanel;
class ScrollView;
class ShipControler;
class VovuvController;

/// Teaches the game in the first production scene. A stage moves the view, has Zezo explain, reveals its object and
/// its hint, and then waits for the player; production_tutorial_lessons.cpp says for what.
class ProductionTutorial : public Component {
public:
    // Called by the TutorialController.
    void initializeObjectsForTutorial(int stage);
    bool checkIfPlayerFulfilledTutorialStep(int stage);
    /// Also replays the current stage's glide and explanation.
    void startNewTutStage();

    /// Has the guide explain a stage or give a message. Either counts as the current stage's explanation.
    void activateZezoTutorial(int stage);
    /// The player has run out of room for workers, so the way to the city may be shown.
    void activateZezoToCityTutorial();
    void deactivateTutorialPanel(int stage);
    void reactivateWaitigOver() { waitingOver = false; }

    void playerClickedMessageAway() { playerReadMessage = true; }
    void leftArrowClicked();

protected:
    void onCreate() override;
    void onFrame() override;

private:
    /// How far the player has brought the money for the first manager.
    enum class Errand { FillBucket, SendTrain, SendShip, Hire };

    void giveDueMessages();
    void moveCamera(int stage);
    void LerpToChild(Handle<Object> target);
    bool explanationHoldsUp(int stage);
    bool isExplanationDue(int stage) const;
    void offerShop();
    void activateStage(int stage);
    bool isHintDue(int stage) const;
    RoutineHandle startWait(double seconds);

    // The lessons. Each is one pass, and true once the player has done what it asks.
    bool runLesson(int stage);
    bool teachFirstHouse();
    bool teachWorker();
    bool teachTrain();
    bool teachShip();
    bool teachLevels();
    bool teachFloorManager();
    void guideEarningRound();
    bool teachManager(Object& arrow, bool isHired);
    bool offerSecondHouse();
    bool teachVideoBoost();
    bool teachStoryGoals();
    bool teachSecondHouse();
    bool teachOverview();
    bool teachShop();
    bool teachPowerUps();
    bool teachZezoOffers();
    bool teachWayToCity();
    bool teachDailyReward();
    bool teachSecondScene();
    bool teachPrestige();
    /// Notes a visit to that panel, and tells whether the visit, or a wait, is over.
    bool hasVisited(const char* sceneName, int stage);
    /// Clears the stage's flags if it is complete, and passes that on.
    bool completeIf(bool isComplete);

    static bool isFloorUnlocked(int floor);
    static double chocolateCash();
    static bool hasPrestiged();

    /// Both by stage.
    std::array<Handle<Object>, tutorial::Finished> allGameObjects, allTutorialPanels;
    Handle<GuidePanel> ZezoTutorialPanel;
    Handle<Object> clickVovuvArrow, clickTrainArrow, clickShipArrow, leftArrow, floorManagerExplainPanel;
    Handle<Object> clickManagerArrow, clickManagerTrainArrow, clickManagerShipArrow, earningHint;
    Handle<Object> cashTutArrow, BarrierTutArrow, fastForwardLeft, fastForwardRight, harbourPoint;
    Handle<ScrollView> scrollRect;
    Handle<FloorControler> floors;
    Handle<VovuvController> worker;
    Handle<CarControler> train;
    Handle<ShipControler> ship;

    // The opening of a stage.
    bool newTutorialStepActivated = true;
    bool newTutorialStepInitialized = false;
    bool checkIfExplanationNeeded = true;
    bool newStageNeedsToBeActivated = true;

    /// Set by the end of any wait, even one from an earlier stage, and by a visit to the stage's panel.
    bool waitingOver = false;
    bool startedCoroutineInGUI = false;
    bool playerReadMessage = false;
    /// The wait of a stage that ends by itself if the player lets it be; stopped when the player ends it first, so
    /// that it cannot end the next stage too.
    RoutineHandle patienceWait;

    Errand recruitManagerSteps = Errand::FillBucket;
    bool waitForCashIncome = false;
    bool arrowClicked = false;
    bool waitingForShopBoolTriggered = false;
    bool waitForShopBool = false;
    bool notEnoughInhabitantsReached = false;
};

} // namespace quorrin
