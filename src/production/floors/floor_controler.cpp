/*
 * Restores the houses from the idle records at the start, then keeps at most one locked house on
 * offer, bound to a cash and a diamond button. A paid tap goes through buyFloor to
 * UnlockProductionFacility, which opens the house, starts its timed build and has
 * SetUnlockPanelStatus move the offer on. An active lock symbol is what marks a house as locked,
 * so symbols must be set before the next offer is looked up. floorToUnlock tells whether there is
 * an offer, and floorUnlocked tells a purchase from a restored house.
 */
#include "production/floors/floor_controler.hpp"

#include "core/bars/fake_navbar_controller.hpp"
#include "core/logging/orvel_logger.hpp"
#include "core/scripts.hpp"
#include "core/state/game_manager.hpp"
#include "core/state/game_scene_manager.hpp"
#include "core/switching/scene_change_manager.hpp"
#include "core/timing/double_click_suppressor.hpp"
#include "core/tutorial/tutorial_controller.hpp"
#include "platform/services/time.hpp"
#include "platform/widgets/button.hpp"
#include "platform/widgets/image.hpp"
#include "platform/widgets/label.hpp"
#include "production/barriers/barrier_terms.hpp"
#include "production/barriers/blockade_controller.hpp"
#include "production/floors/door_spawn.hpp"
#include "production/floors/floor_idle.hpp"
#include "production/floors/money_bucket.hpp"
#include "production/hub/idle_manager.hpp"
#include "production_management/camera/a2_intro.hpp"
#include "production_management/ledger/production_continent_manager.hpp"
#include "production_management/tutorial/tutorial_stages.hpp"
#include "shop_online/attribution/attribution_script.hpp"
#include "shop_online/rating/rating_state.hpp"
#include "shop_online/statistics/diamond_reasons.hpp"
#include "shop_online/statistics/player_data_controller.hpp"
#include "ui/availability.hpp"

#include <fmt/core.h>

namespace quorrin {
namespace {

// Both the free resident places a purchase requires and the number of workers it then adds; the
// two must stay equal.
constexpr int workersPerFloor = 6;
constexpr double buildSeconds = 2;

// The stages of the production tutorial from which things are offered.
constexpr int managersStage = 5, furtherFloorsStage = 9, overviewStage = 12, cityStage = 16;

/// The juice of Frosty Fruits, by the base layer of its candy.
constexpr Color juiceColors[] = {{0.9921f, 0.4941f, 0.0157f},  {0.898f, 0.7961f, 0.5137f},
                                 {0.8588f, 0.0863f, 0.08627f}, {0.9921569f, 0.8980392f, 0.01568628f},
                                 {0.7765f, 0.898f, 0.0667f},   {0.9647f, 0.141f, 0.0627f}};

int tutorialStage() {
    return TutorialController::getTutorialStageForProdScene();
}

bool hasRoomForWorkers() {
    return scripts<ProductionContinentManager>()->getAmountOfFreeResidentPlaces() >= workersPerFloor;
}

// Floors count from 0, so the fifth house asks a player who has not answered yet, and the ninth
// asks only one who chose to be reminded later.
bool asksForRating(int floor) {
    const std::string& answer = RatingState::getRatedGameString();
    return (floor == 4 && answer.empty()) || (floor == 8 && answer == RatingState::later);
}

} // namespace

void FloorControler::onCreate() {
    blockadeController = scripts<BlockadeController>();
    // Symbols are stored in child order, so an index into lockedSymbols is also the floor's
    // sibling index. A floor without a symbol must still fill its slot, or the later ones would
    // shift.
    for (Object* floor : object().children())
        lockedSymbols.push_back(floor->tryChild("FloorLockedSymbol"));
    firstLockedRT = object().childAt(0);
}

void FloorControler::onStart() {
    initializeIdleOverview(false);
    const auto& records = scripts<IdleManager>()->productionIdlesProps;
    for (int i = 0; i < object().childCount(); ++i) {
        Object& floor = *object().childAt(i);
        // Floor 0 is left out, as 0 is a multiple of everything and the first house would
        // otherwise start behind a barrier.
        if (i > 0 && i % floorsPerBarrier == 0) blockadeController->setFloorsToBlock(floor);
        if (!records.at(i).unlocked) {
            LockFloor(floor);
            setRailwayEnd(floor);
            continue;
        }
        // The first house gets its railway here because UnlockProductionFacility lays it only for
        // later ones. Until further floors are offered, the line ends at this house.
        if (i == 0) tutorialStage() >= furtherFloorsStage ? setMidRailwayForFloor(floor) : setRailwayEnd(floor);
        // floorUnlocked is still false at this point, so the house is finished at once, without
        // the build animation or the purchase event.
        UnlockProductionFacility(floor);
        if (i + 1 < object().childCount()) firstLockedRT = object().childAt(i + 1);
    }
    // Has to follow the loop: the offer goes to the first floor whose lock symbol is still active,
    // and the loop is what sets those symbols.
    SetUnlockPanelStatus(false);
}

void FloorControler::onFrame() {
    // The price is written out only when it changes: the scene steps sixty times a second, and the panel is most
    // often scrolled out of view.
    if (const double cost = getCostToUnlockFloor().getValue(); cashButtonText && cost != shownCost) {
        cashButtonText->setText(IdleNumber(cost).ToString());
        shownCost = cost;
    }
    // A newly bound panel raises the flag and is priced in the next frame; otherwise this part
    // runs about once a second.
    if (!superCashCalcNeeded && Time::now() - lastTime < 1) return;

    superCashCalcNeeded = false;
    lastTime = Time::now();
    // The diamond price works out the scene's idle cash on the way, and others count on that being fresh.
    if (superCashButtonText)
        superCashButtonText->setText(fmt::format("{:.0f}", getUnlockDiamonds().getValue()));
    else
        scripts<IdleManager>()->CalculateIdleCash();
}

// The index of the first locked floor equals the number of open ones before it: with houses 0 to 3
// open it is 4. The lookup may show that floor, so this is more than a plain query.
int FloorControler::getTotalAmountOfUnlockedFloors() {
    const Handle<Object> floor = FirstLockedTransform();
    return floor ? floor->siblingIndex() : object().childCount();
}

/// Also brings that floor into view, unless the tutorial or a barrier holds it back.
Handle<Object> FloorControler::FirstLockedTransform() {
    for (int i = 0; i < std::ssize(lockedSymbols); ++i) {
        // A hidden symbol means the floor is open. A missing symbol does not: the search stops at
        // that floor, and SetUnlockPanelStatus then reports the error.
        if (lockedSymbols[i] && !lockedSymbols[i]->isActive()) continue;
        const Handle<Object> floor = object().childAt(i);
        const bool isOffered = i == 0 || tutorialStage() >= furtherFloorsStage;
        if (isOffered && !blockadeController->checkIfFloorIsStillBlocking(i)) floor->show();
        // The floor is returned even when it was not shown, so callers must not take the result as
        // proof that it may be bought.
        return floor;
    }
    return {};
}

void FloorControler::SetUnlockPanelStatus(bool activateByTutorial) {
    OrvelLogger::Info("====================== SetUnlockPanelStatus called ===============================");
    // The old offer is dropped first, so each early return below leaves no offer and the click
    // handlers do nothing.
    unbindUnlockPanel();
    const Handle<Object> floor = FirstLockedTransform();
    if (!floor) return OrvelLogger::Info("FirstLockedTransform(): no FirstLockedTransform found!");

    const int index = floor->siblingIndex();
    const Handle<Object> panel = lockedSymbols[index];
    if (!panel) return OrvelLogger::Error("SetUnlockPanelStatus(): FloorLockedSymbol not found!!!");
    if (panel->childCount() != 3)
        return OrvelLogger::Error("FloorController.SetUnlockPanelStatus: unexpected child count");
    // While the tutorial holds back further floors, only the first house is offered, unless the
    // tutorial itself asks for the next one.
    if (index == 0 || tutorialStage() >= furtherFloorsStage || activateByTutorial) bindUnlockPanel(*floor, *panel);
}

void FloorControler::bindUnlockPanel(Object& floor, Object& panel) {
    panel.show();
    cashButton = panel.child<Button>("UnlockWithCashButton");
    superCashButton = panel.child<Button>("UnlockWithSCButton");
    cashButton->onClick.add(this, &FloorControler::OnCashButtonClicked);
    superCashButton->onClick.add(this, &FloorControler::OnSuperCashButtonClicked);
    greyUnless(cashButton->object(), [this] { return canBuildWithCash(); });
    greyUnless(superCashButton->object(), [this] { return canBuildWithDiamonds(); });
    OrvelLogger::Info("cashButton has value = " + cashButton->name());
    cashButtonText = cashButton->child<Label>("PriceText");
    // NaN differs from every number, itself included, so onFrame writes the new panel's price even
    // if it equals the previous one.
    shownCost = IdleNumber::NaN;
    superCashButtonText = superCashButton->child<Label>("PriceText");
    floorToUnlock = &floor;
    thisIdleOfFloorToBeUnlocked = floor.siblingIndex();
    superCashCalcNeeded = true;
    // Gives the offered house its unbuilt look: the placeholder is on and the working parts are
    // off.
    setTransformStatesForFloors(floor, false);
}

// Only floorToUnlock says that the offer is gone. thisIdleOfFloorToBeUnlocked keeps its last
// value, so the two price getters go on answering for the previous floor.
void FloorControler::unbindUnlockPanel() {
    if (cashButton) cashButton->onClick.remove(this);
    if (superCashButton) superCashButton->onClick.remove(this);
    cashButton = superCashButton = nullptr;
    cashButtonText = superCashButtonText = nullptr;
    floorToUnlock = nullptr;
}

IdleNumber FloorControler::getCostToUnlockFloor() const {
    return scripts<IdleManager>()->getUnlockCash(thisIdleOfFloorToBeUnlocked);
}

IdleNumber FloorControler::getUnlockDiamonds() const {
    return scripts<IdleManager>()->getUnlockDiamonds(thisIdleOfFloorToBeUnlocked);
}

bool FloorControler::canBuildWithCash() const {
    return floorToUnlock && scripts<GameManager>()->hasEnoughCashMoneyToRemove(getCostToUnlockFloor()) &&
           (hasRoomForWorkers() || tutorialStage() == cityStage);
}

// Unlike cash, diamonds have no exception for the city stage: without room the button is grey, and
// a tap leads to the notice about inhabitants.
bool FloorControler::canBuildWithDiamonds() const {
    return floorToUnlock && GameManager::HasEnoughDiamondsToRemove(getUnlockDiamonds()) && hasRoomForWorkers();
}

void FloorControler::OnCashButtonClicked() {
    if (!floorToUnlock) return;
    const auto game = scripts<GameManager>();
    const auto scenes = scripts<SceneChangeManager>();
    // Read once, so the amount tested, logged and removed is the same.
    const IdleNumber price = getCostToUnlockFloor();
    if (!game->hasEnoughCashMoneyToRemove(price)) {
        scenes->LoadSceneAdditive("NotEnoughCash");
        OrvelLogger::Warning(fmt::format("Not enough money to unlock the floor: needed {}, available {}",
                                         price.ToString(), game->getCashMoney().ToString()));
    } else if (hasRoomForWorkers()) {
        // Money leaves only after both tests have passed; the other branches merely open a scene
        // or the tutorial.
        game->removeCashMoney(price);
        buyFloor();
    } else if (tutorialStage() == cityStage) {
        // At this stage a tap without room costs nothing and leads on in the tutorial instead of
        // reporting the lack of places.
        scenes->UnloadAllAdditiveScenesAndStartZezoTutorial();
    } else {
        OrvelLogger::Info("Not enough resident places!");
        scenes->LoadNotEnoughInhabitantsScene();
    }
}

void FloorControler::OnSuperCashButtonClicked() {
    // The offer is tested first, so a tap without one never reaches the double-click check.
    if (!floorToUnlock || DoubleClickSuppressor::suppress()) return;
    const IdleNumber price = getUnlockDiamonds();
    if (!GameManager::HasEnoughDiamondsToRemove(price)) {
        OrvelLogger::Warning("Not enough diamonds to unlock the floor: needed " + price.ToString());
        scripts<SceneChangeManager>()->LoadSceneAdditive("NotEnoughDiamonds");
    } else if (hasRoomForWorkers()) {
        GameManager::removeDiamonds(price, ShopItemsForDiamonds::UNLOCK_PRODUCTION);
        buyFloor();
    } else {
        scripts<SceneChangeManager>()->LoadNotEnoughInhabitantsScene();
    }
}

void FloorControler::buyFloor() {
    scripts<ProductionContinentManager>()->addWorkersToSceneAndContinent(workersPerFloor);
    // Must be set before the unlock, which reads it to choose between the celebrated build and
    // finishing at once.
    floorUnlocked = true;
    UnlockProductionFacility();
}

void FloorControler::UnlockProductionFacility() {
    if (!floorToUnlock) return;
    const int index = thisIdleOfFloorToBeUnlocked;
    OrvelLogger::Info(fmt::format("Unlocking floor {} for idle#{}", floorToUnlock->name(), index));
    // Hides this floor's lock symbol, which is what lets SetUnlockPanelStatus below move on to the
    // following floor.
    UnlockProductionFacility(*floorToUnlock);
    scripts<IdleManager>()->productionIdlesProps.at(index).SetTriggerUpgradeFlag();
    if (const Handle<FloorIdle> unlocked = scripts<IdleManager>()->getFloorIdle(index)) unlocked->wake();
    SetUnlockPanelStatus(false);
    // Counted here and not in the overload below, because onStart uses that one to restore houses
    // that were opened earlier.
    PlayerDataController::countNewUnlockedProduction();
}

void FloorControler::UnlockProductionFacility(Object& floor2Unlock) {
    floor2Unlock.child("FloorLockedSymbol")->hide();
    checkAndHandleSpecialFloors(floor2Unlock);
    // Set before the branch, so a bought house becomes the last unlocked one as soon as its build
    // starts, not when it ends.
    rightEnd = &floor2Unlock;
    if (floorUnlocked) return celebratePurchase(floor2Unlock);

    if (floor2Unlock.siblingIndex() > 0) layRailwayThrough(floor2Unlock);
    finishBuilding(floor2Unlock);
}

void FloorControler::celebratePurchase(Object& floor) {
    const std::string& sceneId = GameManager::getActiveSceneId();
    if (asksForRating(floor.siblingIndex())) scripts<SceneChangeManager>()->LoadSceneAdditive("RateGame");
    if (sceneId == "A2" && !A2Intro::isFinished()) A2Intro::finish();
    AttributionScript::sendEvent("Progress", {{"FloorUnlocked", sceneId + "_" + floor.name()}});
    // Stays visible until finishBuilding hides it at the end of the wait in stopAnimation.
    floor.child("AnimationPanel")->show();
    startRoutine(stopAnimation(&floor));
}

Routine FloorControler::stopAnimation(Handle<Object> floor) {
    const int index = floor->siblingIndex();
    // If another house is still going up, it is finished now and gets the middle railway piece,
    // since the line goes on to the new one. Its own routine will still wake later and finish it a
    // second time.
    if (floorBeingBuilt) {
        finishBuilding(*floorBeingBuilt);
        setMidRailwayForFloor(*floorBeingBuilt);
    }
    floorBeingBuilt = floor;
    // At tutorial stage 0 the new house keeps the railway it has; buying house 1 only turns the
    // end piece at house 0 into a middle piece.
    if (tutorialStage() != 0)
        layRailwayThrough(*floor);
    else if (index == 1)
        setMidRailwayForFloor(*object().childAt(0));
    // The following house cannot be bought by button while this one is being built. After the last
    // house the index is out of range and the call does nothing.
    setUnlockButtonsInteractable(index + 1, false);

    co_await seconds(buildSeconds);

    // The first locked floor is looked up afresh, as it may have changed during the wait.
    setUnlockButtonsInteractable(getTotalAmountOfUnlockedFloors(), true);
    finishBuilding(*floor);
    // A later purchase may have put its own house here during the wait; that entry must stay.
    if (floorBeingBuilt == floor) floorBeingBuilt = nullptr;
    floorUnlocked = false;
    floor->child<DoorSpawn>("DoorSpawn")->startSpawnAnimation(*floor->child("Worker"));
}

void FloorControler::finishBuilding(Object& floor) {
    floor.child("AnimationPanel")->hide();
    setTransformStatesForFloors(floor, true);
    // The barrier check is about the next floor, hence the + 1. It runs for restored houses as
    // well as bought ones.
    blockadeController->checkIfNextFloorActivatesBlockade(floor.siblingIndex() + 1);
}

void FloorControler::LockFloor(Object& floor2Lock) {
    setTransformStatesForFloors(floor2Lock, false);
    floor2Lock.child("FloorLockedSymbol")->show();
    // Hides the whole floor, symbol included. FirstLockedTransform later shows the one that is on
    // offer, while the others stay out of sight.
    floor2Lock.hide();
}

void FloorControler::setTransformStatesForFloors(Object& floor, bool state) {
    // The placeholder is the opposite of all the other parts, so a floor shows either the empty
    // plot or the working house.
    floor.child("PlaceHolderSprite")->setActive(!state);
    for (const char* part : {"FloorImage", "Packages03", "SinglePackage", "HidePackage", "AnimationsandObjects",
                             "LevelFastButton", "Worker", "LevelUpPossible", "MoneyBucket"})
        floor.child(part)->setActive(state);
    floor.child<Button>("LevelButton")->setInteractable(state);
    // Before managers are introduced, the manager button is left untouched in both directions
    // rather than switched off.
    if (tutorialStage() >= managersStage) {
        floor.child("FloorManager")->setActive(state);
        floor.child<Button>("FloorManager")->setInteractable(state);
    }
}

void FloorControler::setRailwayEnd(Object& floor) {
    floor.child<Image>("Railway")->setSprite(railwayEndSprite);
}

void FloorControler::setMidRailwayForFloor(Object& floor) {
    floor.child<Image>("Railway")->setSprite(railwayMidSprite);
}

void FloorControler::layRailwayThrough(Object& floor) {
    // The last house in the row has nothing after it and gets the end piece: with ten floors that
    // is index 9.
    floor.siblingIndex() + 1 == object().childCount() ? setRailwayEnd(floor) : setMidRailwayForFloor(floor);
}

void FloorControler::checkAndHandleSpecialFloors(Object& floor) {
    const std::string& sceneId = GameManager::getActiveSceneId();
    if (sceneId == "D2") handleFloorD2(floor);
    if (sceneId != "A2") return;

    const int layer = static_cast<int>(scripts<GameSceneManager>()->getBaseLayer());
    // Layers 1 to 5 pick their own colour; anything else, such as 0 or 7, falls back to the first
    // entry.
    const int fruit = layer >= 1 && layer < std::ssize(juiceColors) ? layer : 0;
    const Handle<Object> decoration = floor.child("AnimationsandObjects");
    for (const char* part : {"a2_liquid01", "a2_liquid02", "a2_liquid03", "FruitCrates"})
        decoration->child<Image>(part)->setColor(juiceColors[fruit]);
    // The sprite list needs an entry for each juice colour, because at() throws when the index is
    // beyond its end.
    decoration->child<Image>("a2_fruit")->setSprite(f2DifferentFruitSpirtes.at(fruit));
}

void FloorControler::handleFloorD2(Object& thisFloor) {
    constexpr int secondCrateLevel = 99, thirdCrateLevel = 399;
    const int level = thisFloor.get<FloorIdle>()->getIdleLevel();
    // The two crates never show together: up to level 98 there is neither, from 99 to 398 the
    // second, and from 399 on the third.
    thisFloor.child("HidePackagePrestige2")->setActive(level >= secondCrateLevel && level < thirdCrateLevel);
    thisFloor.child("HidePackagePrestige3")->setActive(level >= thirdCrateLevel);
}

void FloorControler::setUnlockButtonsInteractable(int floor, bool interactable) {
    // Callers rely on this check: they pass the index after the last house, or the full floor
    // count once everything is open.
    if (floor < 0 || floor >= std::ssize(lockedSymbols)) return;
    for (const char* button : {"UnlockWithCashButton", "UnlockWithSCButton"})
        lockedSymbols[floor]->child<Button>(button)->setInteractable(interactable);
}

void FloorControler::blockFloor(int floor) {
    setUnlockButtonsInteractable(floor, false);
}

void FloorControler::unblockFloor(int floor) {
    setUnlockButtonsInteractable(floor, true);
}

void FloorControler::setNextBlockedFloor() {
    scripts<GameSceneManager>()->setNextBlockedFloor();
}

IdleNumber FloorControler::getMoneyOfAllBuckets() const {
    const auto& records = scripts<IdleManager>()->productionIdlesProps;
    IdleNumber sum;
    // Stops at the shorter of the two lists, and locked floors add nothing even if their record
    // holds money.
    for (int i = 0; i < std::ssize(records) && i < object().childCount(); ++i)
        if (records[i].unlocked) sum += records[i].basketMoney;
    return sum;
}

bool FloorControler::hasMoneyToPickUp(int floorNum) const {
    return scripts<IdleManager>()->productionIdlesProps.at(floorNum).basketMoney > 0;
}

Handle<MoneyBucket> FloorControler::getMoneyBucketComponent(const std::string& floorName) const {
    const Handle<Object> floor = getFloorTransform(floorName);
    // An unknown floor name gives an empty handle, which the caller has to test.
    return floor ? floor->get<FloorIdle>()->getMoneyBucketComponent() : nullptr;
}

void FloorControler::produceMoneyWithClick(const std::string& floorName) {
    // An unknown name is ignored. Otherwise the bucket gains the worker capacity at the house's
    // current level.
    if (const Handle<Object> floor = getFloorTransform(floorName))
        getMoneyBucketComponent(floorName)->addCashMoney(getMoneyToProduce(floor->siblingIndex()));
}

IdleNumber FloorControler::getMoneyToProduce(int floorNum) const {
    return scripts<IdleManager>()->calculateWorkerCapacity(floorNum, getFloorIdleComponent(floorNum)->getIdleLevel());
}

std::vector<Handle<Object>> FloorControler::getFloorLoadingpoint() const {
    // The starting point takes slot 0, so the stop of floor n is at n + 1.
    std::vector<Handle<Object>> points{find("CarObjects/CarStartingPoint")};
    for (Object* floor : object().children())
        points.push_back(floor->child("loadingpoint"));
    return points;
}

Handle<FloorIdle> FloorControler::getFloorIdleComponent(int floorNum) const {
    return scripts<IdleManager>()->getFloorIdle(floorNum);
}

Handle<Object> FloorControler::getFloorTransform(const std::string& floorName) const {
    for (Object* floor : object().children())
        if (floor->name() == floorName) return floor;
    return {};
}

std::vector<Handle<Object>> FloorControler::getFloors() const {
    if (object().childCount() == 0)
        OrvelLogger::Error("Error in getFloors(): No floors found, returned list has 0 entries!!");
    return {object().children().begin(), object().children().end()};
}

int FloorControler::getTotalAmountOfAvailableScenes() const {
    if (object().childCount() == 0)
        OrvelLogger::Error("Error in getTotalAmountOfAvailableScenes(): floor child counts is 0!!!");
    return object().childCount();
}

void FloorControler::initializeIdleOverview(bool activateByTutorial) {
    const auto bind = [this](Object* target) {
        const Handle<Button> button = target ? target->getInChildren<Button>() : nullptr;
        if (!button) return;
        // Removing first keeps a single handler when the tutorial calls this again after onStart;
        // otherwise one tap would open the overview twice.
        button->onClick.remove(this);
        button->onClick.add(this, &FloorControler::OnIdleOverviewButtonClicked);
    };
    if (activateByTutorial || tutorialStage() >= overviewStage) bind(idleOverviewTransform);
    // The income figure answers from the lesson that shows it on, whenever the stage moves on.
    if (const auto figure = find("IdleCashTextField"); figure && figure->getInChildren<Button>()) {
        const Handle<Button> button = figure->getInChildren<Button>();
        button->onClick.remove(this);
        button->onClick.add(this, &FloorControler::OnIncomeFigureClicked);
    }
}

void FloorControler::OnIncomeFigureClicked() {
    // Going through the overview handler gives this tap the same double-click protection as the
    // button.
    if (tutorial::incomeFigureOpensOverview(tutorialStage())) return OnIdleOverviewButtonClicked();
    // Before the overview is open, the figure says what it counts.
    if (const auto bar = tryFind("BottomNavBarFake"); bar && bar->get<FakeNavbarController>())
        bar->get<FakeNavbarController>()->showNotice("IdleCashInfoText");
}

void FloorControler::OnIdleOverviewButtonClicked() {
    if (DoubleClickSuppressor::suppress()) return;
    startRoutine(SceneChangeManager::LoadSceneAndStartDialog<Handle<FloorControler>>("IdleOverviewScene", this));
}

} // namespace quorrin
