/*
 * Polls the game for one tutorial stage at a time. runLesson picks the lesson by stage number; the
 * lesson reads money, levels, unlocked floors or loaded scenes, sets arrows and panels to match,
 * and reports whether its goal is met. The lessons share waitingOver, startedCoroutineInGUI and
 * playerReadMessage, whose meaning differs from stage to stage, so most of them end through
 * completeIf, which clears the three for the next stage. A pause does not block a lesson:
 * startWait returns at once, and a later pass finds waitingOver set.
 */
#include "core/bars/fake_navbar_controller.hpp"
#include "core/scripts.hpp"
#include "core/state/game_manager.hpp"
#include "core/state/game_scene_manager.hpp"
#include "core/tutorial/tutorial_controller.hpp"
#include "platform/scene/scenes.hpp"
#include "platform/text/numbers.hpp"
#include "platform/widgets/image.hpp"
#include "platform/widgets/label.hpp"
#include "platform/widgets/scroll_view.hpp"
#include "production/floors/floor_controler.hpp"
#include "production/floors/floor_idle.hpp"
#include "production/floors/vovuv_controller.hpp"
#include "production/harbour/ship_controler.hpp"
#include "production/hub/idle_manager.hpp"
#include "production/train/car_controler.hpp"
#include "production_management/camera/switch_camera.hpp"
#include "production_management/tutorial/production_tutorial.hpp"
#include "quests/story/story_state.hpp"
#include "shop_online/shop/shop_items_manager.hpp"

namespace quorrin {

using namespace tutorial;

namespace {

// Seconds.
constexpr double shortPause = 2, levelsPause = 3, patience = 30;

/// The train is introduced when the bar is half full.
constexpr double cashToEarn = 50, firstLoad = 25;
constexpr int levelGoal = 9;
constexpr double storyGoalsCash = 800;
/// The story task that asks for the third house.
constexpr int thirdHouseTask = 3;

const FloorIdleProps& firstFloor() {
    return scripts<IdleManager>()->productionIdlesProps.at(0);
}

double cash() {
    return scripts<GameManager>()->getCashMoney();
}

bool moneyIsAtTheQuay() {
    return GameSceneManager::getMoneyInTransferStation() > 0;
}

void dropOutgrownFakes() {
    FakeNavbarController::disableFakeNavbarComponents();
}

} // namespace

bool ProductionTutorial::runLesson(int stage) {
    // This relies on the order of the stage numbers. The arrows are shown again on each pass, so
    // they do not depend on one particular stage having run.
    if (stage >= ZezoOffers && stage < Finished) {
        fastForwardLeft->show();
        fastForwardRight->show();
    }
    switch (stage) {
    case FirstHouse: return teachFirstHouse();
    case Worker: return teachWorker();
    case Train: return teachTrain();
    case Ship: return teachShip();
    case Levels: return teachLevels();
    case FloorManager: return teachFloorManager();
    case TrainManager: return teachManager(*clickManagerTrainArrow, scripts<IdleManager>()->carIdleProps.hasManager());
    case ShipManager:
        return teachManager(*clickManagerShipArrow, scripts<IdleManager>()->harbourIdleProps.hasManager());
    case IdleCash: return offerSecondHouse();
    case VideoBoost: return teachVideoBoost();
    case StoryGoals: return teachStoryGoals();
    case SecondHouse: return teachSecondHouse();
    case Overview: return teachOverview();
    case Shop: return teachShop();
    case PowerUps: return teachPowerUps();
    case ZezoOffers: return teachZezoOffers();
    case WayToCity: return teachWayToCity();
    case DailyReward: return teachDailyReward();
    case SecondScene: return teachSecondScene();
    case FirstPrestige: return teachPrestige();
    default: return false;
    }
}

// Until the completing pass the flags are left alone, because they carry a lesson's progress from
// one pass to the next.
bool ProductionTutorial::completeIf(bool isComplete) {
    if (isComplete) waitingOver = startedCoroutineInGUI = playerReadMessage = false;
    return isComplete;
}

// While the scene is loaded the answer is false, even if a wait has already ended, so a stage
// cannot end under an open panel. The visit is noted only when the scene is at index 1 of the
// loaded scenes; StoryGoals accepts it at any index.
bool ProductionTutorial::hasVisited(const char* sceneName, int stage) {
    if (!Scenes::isLoaded(sceneName)) return waitingOver;
    if (Scenes::nameAt(1) == sceneName || stage == StoryGoals) {
        deactivateTutorialPanel(stage);
        waitingOver = true;
    }
    return false;
}

bool ProductionTutorial::teachFirstHouse() {
    // Floors count from 0. The condition stays true on later passes, so the exchanged flag is what
    // keeps the pause from being started again.
    if (isFloorUnlocked(0) && !std::exchange(startedCoroutineInGUI, true)) {
        deactivateTutorialPanel(FirstHouse);
        startWait(shortPause);
    }
    return completeIf(waitingOver);
}

bool ProductionTutorial::teachWorker() {
    Object& panel = *allTutorialPanels[Worker];
    const double bucket = firstFloor().basketMoney;
    // Scrolling is not locked again here, so the view stays free after the worker stops.
    if (worker->isVovuvWorking()) scrollRect->horizontal = true;
    panel.child("ArrowImage")->setActive(!worker->isVovuvWorking() && bucket < firstLoad);
    // A basket of 10 fills the bar to 10 / 50 = 0.2; the stage ends at 25, with the bar at 0.5.
    panel.child<Image>("ProgressBar/FillAmount")->setFillAmount(bucket / cashToEarn);
    panel.child<Label>("ProgressText")->setText(formatNumber(bucket) + "/" + formatNumber(cashToEarn));
    if (bucket >= firstLoad) train->setCarElementsOnStart();
    return completeIf(bucket >= firstLoad);
}

bool ProductionTutorial::teachTrain() {
    // A running train counts as the message having been read. Once it stands still again, a later
    // pass takes the view to the harbour, and the isGliding test keeps further passes from
    // restarting that glide.
    if (train->carActive) {
        playerReadMessage = true;
        deactivateTutorialPanel(Train);
    } else if (playerReadMessage && !scripts<SwitchCamera>()->isGliding()) {
        LerpToChild(harbourPoint);
    }
    return completeIf(moneyIsAtTheQuay());
}

bool ProductionTutorial::teachShip() {
    // Here waitingOver means that the ship has been seen under way. Without it the stage would end
    // at once, since the ship is also inactive before its first trip.
    if (ship->shipActive) {
        deactivateTutorialPanel(Ship);
        waitingOver = true;
    }
    return completeIf(waitingOver && !ship->shipActive);
}

bool ProductionTutorial::teachLevels() {
    // At level 8 without the money for the next level, needsCash swaps the level hint for the
    // earning hint and frees the scrolling, so that the player can go and earn. At level 9 both
    // hints are off.
    const int level = firstFloor().idleLevel;
    const bool needsCash = level < levelGoal && !floors->getFloorIdleComponent(0)->enoughMoneyAvailableToBuyLevel();
    if (Scenes::count() > 1 || level > 0 || needsCash) scrollRect->horizontal = true;
    allTutorialPanels[Levels]->setActive(level < levelGoal && !needsCash);
    earningHint->setActive(needsCash);
    if (level >= levelGoal) startWait(levelsPause);
    return completeIf(waitingOver);
}

bool ProductionTutorial::teachFloorManager() {
    // The guided round comes first and returns false throughout, so even a manager hired early
    // does not end the stage before the round is over.
    if (!waitForCashIncome) {
        guideEarningRound();
        return false;
    }
    // One round may not have paid enough, so the player is shown the way until it has.
    if (cash() > managerPrice && std::exchange(recruitManagerSteps, Errand::Hire) != Errand::Hire)
        LerpToChild(train->getCarTransform());
    const bool isHired = firstFloor().hasManager();
    clickManagerArrow->setActive(!isHired && cash() >= managerPrice);
    earningHint->setActive(!isHired && cash() < managerPrice);
    return isHired;
}

/// Leads the first manager's pay from the worker to the ship.
void ProductionTutorial::guideEarningRound() {
    // The order of the branches matters: each pass takes the first that fits, and the step moves
    // on by at most one. A train that is already running moves SendTrain on to SendShip in the
    // same pass that hides its arrow.
    const double bucket = firstFloor().basketMoney;
    if (recruitManagerSteps == Errand::FillBucket && bucket < managerPrice && !firstFloor().hasManager()) {
        clickVovuvArrow->setActive(!worker->isVovuvWorking());
    } else if (recruitManagerSteps == Errand::FillBucket && bucket > managerPrice) {
        recruitManagerSteps = Errand::SendTrain;
    } else if (recruitManagerSteps == Errand::SendTrain && (train->carActive || !moneyIsAtTheQuay())) {
        clickVovuvArrow->hide();
        clickTrainArrow->setActive(!train->carActive);
        if (train->carActive) recruitManagerSteps = Errand::SendShip;
    } else if (ship->shipActive || recruitManagerSteps != Errand::SendShip) {
        // The round also ends here if money is already at the quay while the train stands idle in
        // SendTrain. Setting waitForCashIncome hands over to the second half of teachFloorManager
        // for good, as nothing here resets it.
        for (const auto& hint : {clickVovuvArrow, clickTrainArrow, clickShipArrow, leftArrow, floorManagerExplainPanel})
            hint->hide();
        waitForCashIncome = true;
    } else {
        leftArrow->setActive(!arrowClicked && moneyIsAtTheQuay());
        clickShipArrow->show();
    }
}

// At exactly managerPrice the arrow shows, and below it the earning hint. A hire counts only after
// the recruiting scene has closed, so the next stage does not begin beneath it.
bool ProductionTutorial::teachManager(Object& arrow, bool isHired) {
    arrow.setActive(!isHired && cash() >= managerPrice);
    earningHint->setActive(!isHired && cash() < managerPrice);
    return isHired && !Scenes::isLoaded("RecruitManagerScene");
}

bool ProductionTutorial::offerSecondHouse() {
    // The plot is prepared only while the second house is still locked; otherwise an owned house
    // would be locked again. The stage asks nothing of the player and completes in this one pass.
    if (!isFloorUnlocked(1)) {
        Object& plot = *allGameObjects[SecondHouse];
        floors->LockFloor(plot);
        floors->SetUnlockPanelStatus(true);
        plot.show();
        plot.child("FloorManager")->hide();
        floors->setMidRailwayForFloor(*allGameObjects[FirstHouse]);
        floors->setRailwayEnd(plot);
    }
    find<FakeNavbarController>("BottomNavBarFake")->enableFakeNavBar();
    return completeIf(true);
}

bool ProductionTutorial::teachVideoBoost() {
    dropOutgrownFakes();
    // The early return is needed: completeIf has just cleared startedCoroutineInGUI, so falling
    // through would start another wait of 30 seconds.
    if (completeIf(hasVisited("BoostScene", VideoBoost))) {
        patienceWait.stop();
        allGameObjects[StoryGoals]->show();
        return true;
    }
    if (!std::exchange(startedCoroutineInGUI, true)) patienceWait = startWait(patience);
    return false;
}

bool ProductionTutorial::teachStoryGoals() {
    dropOutgrownFakes();
    allGameObjects[SecondHouse]->show();
    // The visit stays noted in waitingOver, so the player may close the panel first and reach 800
    // later.
    return completeIf(hasVisited("QuestInfoScene", StoryGoals) && chocolateCash() >= storyGoalsCash);
}

bool ProductionTutorial::teachSecondHouse() {
    if (isFloorUnlocked(1)) {
        deactivateTutorialPanel(SecondHouse);
        if (!std::exchange(startedCoroutineInGUI, true)) startWait(shortPause);
    }
    // The pause alone is not enough. The stage goes on when the third house, floor 2, is unlocked,
    // or when the story has reached its task and no card covers the view.
    const bool storyHasMovedOn =
        !Scenes::isLoaded("CardScene") && StoryState::get().chocolate.counter == thirdHouseTask;
    if (!completeIf(waitingOver && (isFloorUnlocked(2) || storyHasMovedOn))) return false;
    floors->initializeIdleOverview(true);
    return true;
}

bool ProductionTutorial::teachOverview() {
    dropOutgrownFakes();
    return completeIf(hasVisited("IdleOverviewScene", Overview));
}

bool ProductionTutorial::teachShop() {
    const bool hasBeenThere = hasVisited("ShopScene", Shop);
    // The tutorial cannot go on without the gift, so the hand returns for a player who has left it behind.
    if (hasBeenThere && waitForShopBool) allTutorialPanels[Shop]->setActive(!ShopItemsManager::getFreeGift());
    // Having been there stays true after the first visit, so a gift taken on a later one still
    // ends the stage.
    return completeIf(hasBeenThere && ShopItemsManager::getFreeGift());
}

bool ProductionTutorial::teachPowerUps() {
    dropOutgrownFakes();
    return completeIf(hasVisited("BoosterScene", PowerUps) && isFloorUnlocked(2));
}

bool ProductionTutorial::teachZezoOffers() {
    // The panel is taken down here as well, because a stage that ends by patience has had no visit
    // to do it. Requiring a single loaded scene holds the end back while anything else is open.
    if (completeIf(hasVisited("ZezoBonus", ZezoOffers) && Scenes::count() == 1)) {
        deactivateTutorialPanel(ZezoOffers);
        patienceWait.stop();
        return true;
    }
    if (!std::exchange(startedCoroutineInGUI, true)) patienceWait = startWait(patience);
    return false;
}

bool ProductionTutorial::teachWayToCity() {
    // Here waitingOver means that the hint has been put up, which happens once. A click noted
    // before that does not end the stage by itself.
    if (notEnoughInhabitantsReached && !std::exchange(waitingOver, true)) {
        dropOutgrownFakes();
        allGameObjects[WayToCity]->show();
        allTutorialPanels[WayToCity]->show();
    }
    // A city tutorial that has already begun also ends the stage, but on that path the shared
    // flags are not cleared.
    if (!completeIf(playerReadMessage && waitingOver)) return TutorialController::getTutorialStageForCity() > 0;
    dropOutgrownFakes();
    startWait(shortPause);
    return true;
}

bool ProductionTutorial::teachDailyReward() {
    allGameObjects[WayToCity]->show();
    // Floor 3 is the fourth house; until it is unlocked, neither the button nor its hint is shown
    // from here.
    if (isFloorUnlocked(3)) {
        allGameObjects[DailyReward]->show();
        allTutorialPanels[DailyReward]->show();
    }
    return completeIf(hasVisited("DailyReward", DailyReward));
}

bool ProductionTutorial::teachSecondScene() {
    // The flag makes the hint appear once, so it stays down after the map has been opened.
    // Completion does not look at the cash: a record for B1 is enough, even if the hint never
    // appeared.
    if (chocolateCash() >= secondSceneCash && !std::exchange(waitingOver, true)) allTutorialPanels[SecondScene]->show();
    if (Scenes::isLoaded("MapScene")) deactivateTutorialPanel(SecondScene);
    return completeIf(scripts<GameManager>()->getSceneInfo("B1", false) != nullptr);
}

bool ProductionTutorial::teachPrestige() {
    if (chocolateCash() >= prestigeCash && !std::exchange(waitingOver, true)) {
        dropOutgrownFakes();
        allTutorialPanels[FirstPrestige]->show();
    }
    if (Scenes::isLoaded("MapScene")) {
        dropOutgrownFakes();
        deactivateTutorialPanel(FirstPrestige);
    }
    // A prestige ends the stage whether or not the hint was ever due, so the counter is set
    // exactly on the completing pass.
    if (!completeIf(hasPrestiged())) return false;
    FakeNavbarController::setPrestigeCounter();
    dropOutgrownFakes();
    return true;
}

} // namespace quorrin
