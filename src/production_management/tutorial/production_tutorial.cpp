/*
 * Leads the player through the production scene one numbered stage at a time. onCreate collects
 * the object and the panel of each stage, and initializeObjectsForTutorial hides what is still to
 * come. startNewTutStage raises the flags of a stage, and repeated calls of
 * checkIfPlayerFulfilledTutorialStep work them off in the order camera, explanation, reveal,
 * lesson. A flag is cleared when its step is taken, so the next call does not repeat it. onFrame
 * and giveDueMessages look after hints that do not follow the stages.
 */
#include "production_management/tutorial/production_tutorial.hpp"

#include "core/bars/fake_navbar_controller.hpp"
#include "core/offline/offline_manager.hpp"
#include "core/scripts.hpp"
#include "core/state/game_manager.hpp"
#include "core/state/game_scene_manager.hpp"
#include "core/texts/script_texts.hpp"
#include "core/tutorial/tutorial_controller.hpp"
#include "platform/storage/preferences.hpp"
#include "platform/widgets/button.hpp"
#include "platform/widgets/scroll_view.hpp"
#include "production/floors/floor_controler.hpp"
#include "production/floors/vovuv_controller.hpp"
#include "production/harbour/ship_controler.hpp"
#include "production/hub/idle_manager.hpp"
#include "production/train/car_controler.hpp"
#include "production_management/camera/switch_camera.hpp"
#include "ui/guide_panel.hpp"

#include <algorithm>

namespace quorrin {

using namespace tutorial;

namespace {

constexpr float glideSeconds = 10;
constexpr double messageDelay = 5, shopDelay = 30;
constexpr double barrierHintCash = 2.4e8;

/// What each stage reveals.
constexpr std::array<const char*, Finished> stageObjects{
    "Floors/Floor0",
    "Floor0/FloorWorker/clickarea",
    "CarToHarbourStation",
    "ShipObjects/Harbour",
    "Floor0/LevelButton",
    "Floor0/FloorManager",
    "CarManager",
    "ShipManager",
    "IdleCashTextField",
    "BoostButton",
    "QuickInfoPanel",
    "Floors/Floor1",
    "IdleOverviewButton",
    "BottomNavBar/Shop",
    "BottomNavBar/PowerUp",
    "ZezoOffer",
    "BottomNavBar/MapButton",
    "DailyRewardButton",
    "BottomNavBar/MapButton",
    "BottomNavBar/PrestigeButton",
};

// Only the stage and the text key have no default, so a plain entry in the table can stop after
// these two.
struct Explanation {
    int stage;
    const char* textKey;
    GuidePanel::Emotion emotion = GuidePanel::Emotion::Neutral;
    const char* picture = "";
};

using enum GuidePanel::Emotion;
// Searched by stage and not by position, so stages without a text, such as TrainManager, are
// simply left out.
constexpr Explanation explanations[] = {
    {FirstHouse, "TutorialText1"},
    {Worker, "TutorialText2"},
    {Train, "TutorialText3", Happy},
    {Ship, "TutorialText4"},
    {Levels, "TutorialText5", Happy},
    {FloorManager, "TutorialText6"},
    {IdleCash, "TutorialText7", Neutral, "dialogs/welcomeBack"},
    {VideoBoost, "TutorialText8"},
    {StoryGoals, "TutorialText9"},
    {Overview, "TutorialText10"},
    {Shop, "TutorialText25"},
    {PowerUps, "TutorialText26", Happy, "boosts/x2"},
    {ZezoOffers, "TutorialText11"},
    {WayToCity, "TutorialText12", Worried},
    {SecondScene, "TutorialText21", Happy},
    {FirstPrestige, "TutorialText22"},
    {DailyQuestsMessage, "TutorialText90", Neutral, "icons/quests"},
    {CandyMessage, "TutorialText91", Neutral, "icons/candy"},
    {InhabitantsMessage, "TutorialText92", Neutral, "dialogs/notEnoughLivingSpace"},
};

// Returns a pointer into the constant table, or null for a stage that has no explanation.
const Explanation* explanationOf(int stage) {
    const auto found = std::ranges::find(explanations, stage, &Explanation::stage);
    return found == std::end(explanations) ? nullptr : found;
}

// Guards the arrays that hold one entry per stage. activateStage also asks about the stage before
// its own, which is -1 for stage 0.
bool hasPanel(int stage) {
    return stage >= 0 && stage < Finished;
}

} // namespace

void ProductionTutorial::onCreate() {
    const Handle<Object> layer = find("Tutorial");
    for (int stage = 0; stage < Finished; ++stage) {
        // The position in stageObjects is the stage number, and the panels are numbered alike:
        // stage 5 uses TutorialPanel5.
        allGameObjects[stage] = find(stageObjects[stage]);
        allTutorialPanels[stage] = layer->child("TutorialPanel" + std::to_string(stage));
    }
    ZezoTutorialPanel = layer->child<GuidePanel>("ZezoTutorialPanel");
    clickVovuvArrow = layer->child("ClickWorkerArrow");
    clickTrainArrow = layer->child("ClickTrainArrow");
    clickShipArrow = layer->child("ClickShipArrow");
    leftArrow = layer->child("LeftArrow");
    floorManagerExplainPanel = layer->child("FloorManagerExplainPanel");
    clickManagerArrow = layer->child("ClickManagerArrow");
    clickManagerTrainArrow = layer->child("ClickManagerTrainArrow");
    clickManagerShipArrow = layer->child("ClickManagerShipArrow");
    earningHint = layer->child("EarningHint");
    cashTutArrow = layer->child("CashTutArrow");
    BarrierTutArrow = layer->child("BarrierTutArrow");

    fastForwardLeft = find("FastForwardLeft");
    fastForwardRight = find("FastForwardRight");
    harbourPoint = find("HarbourPoint");
    scrollRect = find<ScrollView>("Street_Panel/ScrollView");
    floors = find<FloorControler>("Floors");
    // Needs the loop above to have run, since the worker is found from the object of the Worker
    // stage.
    worker = allGameObjects[Worker]->getInParent<VovuvController>();
    train = find<CarControler>("CarObjects");
    ship = find<ShipControler>("ShipObjects");

    after(messageDelay, [this] { giveDueMessages(); });
}

void ProductionTutorial::initializeObjectsForTutorial(int stage) {
    if (stage <= ShipManager) find<FakeNavbarController>("BottomNavBarFake")->disableFakeNavBar();
    // The current stage is hidden as well, and activateStage shows it when its turn comes. A
    // negative stage is raised to 0 to stay inside the array.
    for (int later = std::max(stage, 0); later < Finished; ++later) {
        // Hidden things stand still, and production must go on.
        const bool produces = later == Train || later == Ship || (later == FirstHouse && isFloorUnlocked(0)) ||
                              (later == SecondHouse && isFloorUnlocked(1));
        if (!produces) allGameObjects[later]->hide();
    }
}

void ProductionTutorial::onFrame() {
    // Checked on every frame, so the arrow goes as soon as the click is stored or the cash is no
    // longer above 240 million.
    BarrierTutArrow->setActive(scripts<GameManager>()->getCashMoney() > barrierHintCash &&
                               scripts<GameSceneManager>()->getBlockadeNr() == 1 &&
                               Preferences::getInt("BlockadeClicked") != 1);
    // Floors count from 0, so this asks for the fourth.
    cashTutArrow->setActive(isFloorUnlocked(3) && !Preferences::hasKey("FreeInstantCash"));
}

void ProductionTutorial::giveDueMessages() {
    if (TutorialController::getTutorialStageForCity() > 0 && !Preferences::hasKey("DailyQuestOpened")) {
        // Written along with the message, so that the next visit finds the key and does not give
        // the message again.
        Preferences::setInt("DailyQuestOpened", 1);
        find("BottomNavBar/QuestButton")->show();
        activateZezoTutorial(DailyQuestsMessage);
    }
    if (Preferences::hasKey("FirstCustomizingCandy") && !Preferences::hasKey("CustomizeCandyTutorial")) {
        Preferences::setInt("CustomizeCandyTutorial", 1);
        activateZezoTutorial(CandyMessage);
    }
}

bool ProductionTutorial::checkIfPlayerFulfilledTutorialStep(int stage) {
    // Returns before any flag is touched, so the whole step stays pending until the welcome back
    // scene is out of the way.
    if (OfflineManager::welcomeBackSceneIsAboutToStart()) return false;
    if (std::exchange(newTutorialStepActivated, false)) moveCamera(stage);
    // Holds the stage until the camera has arrived. Once that is noted, later camera movements,
    // such as the one after a click on the left arrow, no longer stop the lesson.
    if (!newTutorialStepInitialized && scripts<SwitchCamera>()->isGliding()) return false;
    newTutorialStepInitialized = true;
    if (explanationHoldsUp(stage)) return false;
    // Comes after the explanation, so that the object and its hint appear when the guide has
    // finished speaking.
    if (std::exchange(newStageNeedsToBeActivated, false)) activateStage(stage);
    return runLesson(stage);
}

void ProductionTutorial::startNewTutStage() {
    checkIfExplanationNeeded = newStageNeedsToBeActivated = newTutorialStepActivated = true;
    // Has to be lowered together with raising the others, or the new stage would not wait for the
    // camera.
    newTutorialStepInitialized = false;
}

void ProductionTutorial::moveCamera(int stage) {
    // Horizontal scrolling stays off up to and including Levels. Ship is tested before the range
    // below because it has a target of its own. After FloorManager there is no glide to wait for,
    // so the step counts as initialised at once.
    scrollRect->horizontal = stage > Levels;
    if (stage == Ship)
        LerpToChild(ship->getShipClickAreaTransform());
    else if (stage <= FloorManager)
        LerpToChild(train->getCarTransform());
    else
        newTutorialStepInitialized = true;
}

void ProductionTutorial::LerpToChild(Handle<Object> target) {
    scripts<SwitchCamera>()->scrollToObject(target, glideSeconds);
}

bool ProductionTutorial::explanationHoldsUp(int stage) {
    if (!checkIfExplanationNeeded) return ZezoTutorialPanel->isExplaining();
    // The first pass only starts the 30 second timer. Later passes find the offer not yet due and
    // go on to activateStage, which hides the previous panel but keeps the shop back.
    if (stage == Shop && !std::exchange(waitingForShopBoolTriggered, true)) {
        after(shopDelay, [this] { offerShop(); });
        return true;
    }
    // The reveal is put off, not dropped: activateZezoToCityTutorial raises the flag again, and
    // the next pass explains first and then activates.
    if (stage == WayToCity && !notEnoughInhabitantsReached) newStageNeedsToBeActivated = false;
    if (!isExplanationDue(stage)) return false;
    activateZezoTutorial(stage);
    return true;
}

// Four stages wait for a condition of their own; the others are due as soon as the table has a
// text for them.
bool ProductionTutorial::isExplanationDue(int stage) const {
    switch (stage) {
    case Shop: return waitForShopBool;
    case WayToCity: return notEnoughInhabitantsReached;
    case SecondScene: return chocolateCash() >= secondSceneCash;
    case FirstPrestige: return chocolateCash() >= prestigeCash && !hasPrestiged();
    default: return stage < Finished && explanationOf(stage);
    }
}

void ProductionTutorial::activateZezoTutorial(int stage) {
    const Explanation* explanation = explanationOf(stage);
    if (!explanation) return;
    // From here on explanationHoldsUp stops looking for a due explanation and only waits for the
    // guide to finish.
    checkIfExplanationNeeded = false;
    // The first lessons are about things on the ground.
    const auto place = stage >= Worker && stage <= FloorManager ? GuidePanel::Place::High : GuidePanel::Place::Low;
    ZezoTutorialPanel->explain(ScriptTexts::Localize(explanation->textKey), explanation->emotion, explanation->picture,
                               place);
}

void ProductionTutorial::offerShop() {
    waitForShopBool = true;
    FakeNavbarController::disableFakeNavbarComponents();
    // Shown here because activateStage may already have run for this stage while the hint was not
    // due.
    allGameObjects[Shop]->show();
    // The top bar leads to the shop too, so a curious player may be past this stage by now.
    if (TutorialController::getTutorialStageForProdScene() == Shop) allTutorialPanels[Shop]->show();
}

void ProductionTutorial::activateStage(int stage) {
    // Comes before the range check, so that the last panel is hidden too when the stage has
    // reached Finished.
    deactivateTutorialPanel(stage - 1);
    if (!hasPanel(stage)) return;

    const bool isDue = isHintDue(stage);
    // In these stages even the object stays hidden until the hint is due. In the others it appears
    // at once and only the panel waits.
    const bool objectWaitsForHint = stage == Shop || stage == ZezoOffers || stage == DailyReward;
    if (isDue || !objectWaitsForHint) allGameObjects[stage]->show();
    if (isDue) allTutorialPanels[stage]->show();

    // The level button is locked during the Worker stage and released when its own lesson begins.
    if (stage == Worker || stage == Levels) allGameObjects[Levels]->get<Button>()->setInteractable(stage == Levels);
    if (stage == FloorManager) floorManagerExplainPanel->setActive(!waitForCashIncome);
}

bool ProductionTutorial::isHintDue(int stage) const {
    switch (stage) {
    case FloorManager:
    case TrainManager:
    case ShipManager: return false; // These have arrows of their own.
    // The third house has to be unlocked for this hint and the fourth for the daily reward.
    case ZezoOffers: return isFloorUnlocked(2);
    case DailyReward: return isFloorUnlocked(3);
    case FirstPrestige: return isExplanationDue(stage) && scripts<GameManager>()->getSceneInfo("B1", false);
    case Shop:
    case WayToCity:
    case SecondScene: return isExplanationDue(stage);
    default: return true;
    }
}

void ProductionTutorial::activateZezoToCityTutorial() {
    // Both are needed: the first makes the explanation due, the second restores the reveal that
    // explanationHoldsUp has put off.
    notEnoughInhabitantsReached = newStageNeedsToBeActivated = true;
}

void ProductionTutorial::deactivateTutorialPanel(int stage) {
    if (hasPanel(stage)) allTutorialPanels[stage]->hide();
}

void ProductionTutorial::leftArrowClicked() {
    scripts<SwitchCamera>()->switchToLeftEnd();
    arrowClicked = true;
}

// Does not clear waitingOver, so whoever waits a second time has to reset it first.
RoutineHandle ProductionTutorial::startWait(double seconds) {
    return after(seconds, [this] { waitingOver = true; });
}

bool ProductionTutorial::isFloorUnlocked(int floor) {
    return scripts<IdleManager>()->productionIdlesProps.at(floor).unlocked;
}

/// The scene's record learns of a prestige only with the next save.
bool ProductionTutorial::hasPrestiged() {
    return scripts<GameSceneManager>()->getPrestigeCounter() >= 1;
}

// Names the location explicitly, so both thresholds in isExplanationDue are measured against the
// cash of Location1.
double ProductionTutorial::chocolateCash() {
    return scripts<GameManager>()->getCashMoney(Location::Location1);
}

} // namespace quorrin
