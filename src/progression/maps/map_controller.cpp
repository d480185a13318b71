/*
 * Runs the continent map from one continent's table: onCreate picks the continent, marks its first
 * locked scene as the one for sale and connects the buttons. A tap on a scene reaches
 * OnButtonClicked, which travels if the scene is open, opens the unlock dialog if it is the next
 * one, and otherwise shows a notice. While the dialog is open, unlockButtonText holds its scene
 * for onGui, canUnlock and the purchase; closeDialog clears it. A purchase and a visit to the city
 * both end in LoadScene, which saves and starts the travel routine.
 */
#include "progression/maps/map_controller.hpp"

#include "core/logging/orvel_logger.hpp"
#include "core/scripts.hpp"
#include "core/state/balance_figure.hpp"
#include "core/state/game_manager.hpp"
#include "core/switching/loading_panel.hpp"
#include "core/switching/scene_change_manager.hpp"
#include "core/timing/double_click_suppressor.hpp"
#include "core/tutorial/tutorial_controller.hpp"
#include "customisation/candy/candy_picture.hpp"
#include "platform/text/numbers.hpp"
#include "platform/widgets/button.hpp"
#include "platform/widgets/image.hpp"
#include "platform/widgets/label.hpp"
#include "production/hub/idle_manager.hpp"
#include "production_management/ledger/production_continent_manager.hpp"
#include "progression/maps/continents.hpp"
#include "progression/maps/map_state.hpp"
#include "progression/maps/map_tutorial.hpp"
#include "progression/maps/map_tutorial_state.hpp"
#include "progression/prestige/prestige.hpp"
#include "progression/skills/skill_tree_manager.hpp"
#include "shop_online/attribution/attribution_script.hpp"
#include "ui/availability.hpp"

#include <algorithm>
#include <array>
#include <fmt/core.h>

namespace quorrin {
namespace {

constexpr int firstStageWithPrestige = 16;
/// A new scene needs more free places in the city than this.
constexpr int tooFewFreePlaces = 8;

/// The cash above which a scene draws attention to itself, a little before it can be paid for.
constexpr std::pair<const char*, double> markThresholds[] = {
    {"B1", 7.6e19}, {"D1", 6e24}, {"E1", 2.45e29}, {"F1", 4.91e35}};

/// One of the candies that the unlock dialog shows off.
struct CandySample {
    CandyVariation::BaseLayer baseLayer;
    // Used for every scene but CandyVariation::slushScene, which takes the flavours instead.
    CandyVariation::Toppings toppings;
    CandyVariation::Toppings flavours;
};

const std::vector<CandySample>& candySamples() {
    using enum CandyVariation::BaseLayer;
    using enum CandyVariation::Topping;
    // The position in this list picks the tile and the text key: the first sample fills "Candy1"
    // and, for "B1", is named by "MapCandyB1_1". Another sample needs another tile in the dialog
    // and another key for each scene.
    static const std::vector<CandySample> samples{
        {baseLayer1, {}, {Woodruff}},
        {baseLayer2, {}, {BerryBurst, GummyBears}},
        {baseLayer3, {}, {BlueDwarf, PineappleParty, BerryBurst}},
        {baseLayer1, {Glaze, Sprinkles}, {BlueDwarf}},
        {baseLayer2, {Glaze, Nuts, Fruits}, {BlackPearl, PineappleParty}},
    };
    return samples;
}

SceneChangeManager& sceneChanges() {
    return *scripts<SceneChangeManager>();
}

} // namespace

std::vector<std::string> MapController::GetSceneOrderList() {
    OrvelLogger::Info("RetrievingSceneIdOrder:");
    std::vector<std::string> order;
    for (const Location location : {Location::Location1, Location::Location2})
        for (const MapPlace& place : continentAt(location).places) {
            OrvelLogger::Info(fmt::format("Adding {} to SceneIdOrderList", place.sceneId));
            order.push_back(place.sceneId);
        }
    return order;
}

void MapController::onCreate() {
    PanelControllerAndroidBackButtonHandler::onCreate();
    canvasGUI = find("CanvasGUI");
    dialog = canvasGUI->child("Dialog");
    cashGO = canvasGUI->child("Cash");

    // Has to come first: it sets continent, which is null until then and which
    // deactivateUnlockNumbers reads.
    switchLocation(MapState::locationToShowOnMap());
    deactivateUnlockNumbers();
    initButtonNamesAndListeners();
    showExclamationMark();

    dialog->child<Button>("CloseButton")->onClick.add(this, &MapController::OnExitButtonClicked);
    // The condition is passed as a function because no scene is chosen yet; unlockButtonText, the
    // cash and the free places change while the map is open.
    greyUnless(*dialog->child("UnlockButton"), [this] { return canUnlock(); });
    canvasGUI->child("PrestigeButton")
        ->setActive(TutorialController::getTutorialStageForProdScene() >= firstStageWithPrestige);
    canvasGUI->child("NightBoostButton")->setActive(isUnlocked("B1"));
    canvasGUI->child("ConstellationButton")->setActive(!SkillTreeManager::Instance().chocIsLocked());
}

void MapController::switchLocation(Location location) {
    OrvelLogger::Info("switchLocation(" + toString(location) + ")");
    continent = &continentAt(location);
    for (const Location each : {Location::Location1, Location::Location2})
        getLocationTransform(each)->setActive(each == continent->location);
    canvasGUI->child<Label>("ContinentName")->setKey(continent->nameKey);
    cashGO->child<Image>("Icon")->setSprite(continent->coin);
    dialog->child<Image>("CoinImage")->setSprite(continent->coin);
    dialog->child<Image>("MultipleChocCoin")->setSprite(continent->stackedCoins);
}

Location MapController::getActivatedLocation() const {
    return continent->location;
}

bool MapController::isUnlocked(std::string_view sceneId) const {
    // The flag is false because this only asks whether the scene has a record; unlock passes true
    // once the scene is paid for.
    return gameManager->getSceneInfo(sceneId, false) != nullptr;
}

Handle<Object> MapController::getLocationTransform(Location location) const {
    return child("MapScrollView/Viewport/Content/" + toString(location));
}

Handle<Object> MapController::getButtonTransform(const std::string& sceneId) const {
    // The continent comes from the id and not from the one on show, so this also finds buttons on
    // the hidden continent, which initButtonNamesAndListeners needs.
    return getLocationTransform(locationOf(sceneId))->child("Map/" + sceneId);
}

void MapController::deactivateUnlockNumbers() {
    for (const MapPlace& place : continent->places) {
        const bool isOpen = isUnlocked(place.sceneId);
        // Places come in unlock order, so the first locked one wins and the empty check keeps
        // later ones from replacing it. With "A1" and "B1" open, "D1" becomes the next scene and
        // gets the unlock panel, while "E1" and "F1" show only the lock. With all five open the
        // name stays empty and no panel shows.
        if (!isOpen && nextLocationToUnlock.empty()) nextLocationToUnlock = place.sceneId;
        Object& button = *getButtonTransform(place.sceneId);
        button.child("LocationImage")->setActive(isOpen);
        button.child("LockImage")->setActive(!isOpen);
        button.child("UnlockPanel")->setActive(place.sceneId == nextLocationToUnlock);
    }
}

void MapController::initButtonNamesAndListeners() {
    for (const std::string& sceneId : GetSceneOrderList()) {
        // The id is captured by copy because the list it comes from is gone after the loop, while
        // the listener stays.
        getButtonTransform(sceneId)->get<Button>()->onClick.add(this, [this, sceneId] { OnButtonClicked(sceneId); });
        OrvelLogger::Info("Using button with name " + sceneId);
    }
}

void MapController::showExclamationMark() {
    // Marks at most one scene, the first in the table that is locked and whose threshold is
    // exceeded. With 7e24 in cash and "B1" open, "D1" gets the mark; were "B1" still locked, it
    // would get it instead.
    for (const auto& [sceneId, threshold] : markThresholds)
        if (gameManager->getCashMoney() > threshold && !isUnlocked(sceneId))
            return getButtonTransform(sceneId)->child("ExclamationMark")->show();
}

// Unlocking

void MapController::OnButtonClicked(const std::string& sceneId) {
    if (DoubleClickSuppressor::suppress()) return;
    // Asked before the comparison below because nextLocationToUnlock is set only in onCreate and
    // still names the scene after it has been bought.
    if (isUnlocked(sceneId))
        LoadScene(sceneId);
    else if (sceneId == nextLocationToUnlock)
        HandleDialog(sceneId);
    else
        canvasGUI->child("NotYetReachableDialog")->show();
}

void MapController::HandleDialog(const std::string& sceneId) {
    // Set before the dialog is filled, since showWhetherAffordable takes its scene from here.
    unlockButtonText = sceneId;
    const IdleNumber cost = IdleManager::getSceneUnlockCosts(sceneId);
    dialog->show();
    dialog->child<Label>("LocationHeader")->setText(displayNameOf(sceneId));
    dialog->child<Image>("Landmark")->setSprite(landmarkOf(sceneId));
    dialog->child<Label>("money_needed")->setText(cost.ToString());
    dialog->child<Label>("TextFactor")->setText("x" + formatNumber(Prestige::getFactor(sceneId, 0)));
    showWhetherAffordable();
    showCandiesOf(sceneId);

    cashGO->show();
    showBalance(cashGO->child<Label>("BankText")->object(), BalanceFigure::cashIn(continent->location));
}

void MapController::onGui() {
    // The empty check keeps a closed dialog from asking for the price of a scene without an id.
    if (!unlockButtonText.empty()) showWhetherAffordable();
}

void MapController::showWhetherAffordable() {
    // Only the cash decides whether the button is visible. A lack of free places shows up through
    // canUnlock, and in unlock as a scene of its own.
    const bool affordable = isAffordable(unlockButtonText);
    dialog->child("UnlockButton")->setActive(affordable);
    dialog->child("TEXT_enough_money")->setActive(affordable);
    dialog->child("TEXT_not_enough_money")->setActive(!affordable);
}

// A scene is paid for only with at least its price, not with cash that merely reads as it; the dialog offers the
// button as a tap would find it.
bool MapController::isAffordable(const std::string& sceneId) const {
    return !(gameManager->getCashMoney(continent->location) < IdleManager::getSceneUnlockCosts(sceneId));
}

bool MapController::canUnlock() const {
    // Nine free places are enough and eight are not. unlock draws the same border with <=, so the
    // two comparisons must change together.
    return !unlockButtonText.empty() && isAffordable(unlockButtonText) &&
           scripts<ProductionContinentManager>()->getAmountOfFreeResidentPlaces(continent->location) > tooFewFreePlaces;
}

void MapController::showCandiesOf(const std::string& sceneId) {
    int number = 0;
    for (const CandySample& sample : candySamples()) {
        // Counted up before use, so tiles run from "Candy1", and the text key below gets the same
        // number.
        Object& tile = *dialog->child(fmt::format("Candy{}", ++number));
        const auto& toppings = sceneId == CandyVariation::slushScene ? sample.flavours : sample.toppings;
        tile.child<CandyPicture>("Picture")->show(sceneId, sample.baseLayer,
                                                  CandyMaterial::of(sceneId, sample.baseLayer, toppings));
        tile.child<Label>("CandyName")->setKey(fmt::format("MapCandy{}_{}", sceneId, number));
    }
}

void MapController::OnUnlockButtonClicked() {
    if (DoubleClickSuppressor::suppress()) return;
    // unlock receives a reference to unlockButtonText itself, so closeDialog, which clears that
    // string, must come after it. The dialog closes whether the purchase succeeds or is refused.
    unlock(unlockButtonText);
    closeDialog();
}

void MapController::unlock(const std::string& sceneId) {
    const Location location = continent->location;
    const IdleNumber cost = IdleManager::getSceneUnlockCosts(sceneId);
    // A price of zero is taken as a missing price; without this stop the scene would be given
    // away.
    if (cost == 0) return OrvelLogger::Error("UnlockLocation: no cash retrievable to unlock for location!");
    if (scripts<ProductionContinentManager>()->getAmountOfFreeResidentPlaces(location) <= tooFewFreePlaces)
        return sceneChanges().LoadNotEnoughInhabitantsScene();

    // The tutorial step counts as done once there are enough free places, even if the cash check
    // below then refuses the purchase.
    if (MapTutorialState::getTutorialStageForMap() == MapTutorial::OpenUnlockDialog) {
        get<MapTutorial>()->deactivateTutorialPanel(MapTutorial::OpenUnlockDialog);
        MapTutorialState::setTutorialStageForMap(MapTutorial::Unlock);
    }
    if (!isAffordable(sceneId)) return sceneChanges().LoadSceneAdditive("NotEnoughCash");

    // Payment and the new scene's records come before LoadScene, because LoadScene saves before it
    // travels and would otherwise save the state from before the purchase.
    gameManager->removeCashMoneyInLocation(cost, location);
    gameManager->getSceneInfo(sceneId, true);
    gameManager->createNewProductionsSceneData("Scene_" + sceneId);
    cashGO->hide();
    AttributionScript::sendEvent("Progress", {{"Location", "Scene_" + sceneId}});
    LoadScene(sceneId);
}

void MapController::OnExitButtonClicked() {
    if (DoubleClickSuppressor::suppress()) return;
    closeDialog();
    OnOkButtonClicked();
    canvasGUI->child("PrestigePanel")->hide();
}

bool MapController::onBackKey() {
    constexpr std::array dialogs{"Dialog", "NotYetReachableDialog", "PrestigePanel"};
    const bool isDialogOpen =
        std::ranges::any_of(dialogs, [&](const char* name) { return canvasGUI->child(name)->isActive(); });
    // The exit handler closes all three dialogs, so it does not matter which of them was found
    // open.
    if (isDialogOpen)
        OnExitButtonClicked();
    else
        SceneChangeManager::askToQuit(*this);
    return true;
}

void MapController::closeDialog() {
    unlockButtonText.clear();
    dialog->hide();
}

void MapController::OnOkButtonClicked() {
    canvasGUI->child("NotYetReachableDialog")->hide();
}

// The other buttons

void MapController::onCityButtonClicked() {
    if (MapTutorialState::getTutorialStageForMap() == MapTutorial::VisitCity) {
        // Closed here by name because LoadScene closes the panel of the current stage, and by then
        // the stage has moved on to OpenUnlockDialog.
        get<MapTutorial>()->deactivateTutorialPanel(MapTutorial::VisitCity);
        MapTutorialState::setTutorialStageForMap(MapTutorial::OpenUnlockDialog);
    }
    LoadScene(continent->cityName);
}

void MapController::onConstellationButtonClicked() {
    if (!DoubleClickSuppressor::suppress()) sceneChanges().LoadSceneAdditive("Constellations");
}

void MapController::OnBoostButtonClicked() {
    if (DoubleClickSuppressor::suppress()) return;
    startRoutine(SceneChangeManager::LoadSceneAndStartDialog<Handle<GameManager>>("BoostSceneContinent", gameManager));
}

void MapController::onPrestigeButtonClicked() {
    if (DoubleClickSuppressor::suppress()) return;
    startRoutine(SceneChangeManager::LoadSceneAndStartDialog<std::string>("PrestigeScene", "A1"));
}

void MapController::onCashGOButtonClicked() {
    sceneChanges().openShopWithPanel("InstantCash");
}

void MapController::loadWorldMap() {
    sceneChanges().ReplaceAdditiveScene("WorldMap");
}

// Travelling

void MapController::LoadScene(const std::string& sceneId) {
    // A second request during a change of base scene is dropped before it saves or starts another
    // routine.
    if (Scenes::isChangingBaseScene()) return;
    sceneChanges().saveToJSONs();
    canvasGUI->child("PrestigePanel")->hide();
    get<MapTutorial>()->deactivateTutorialPanel(MapTutorialState::getTutorialStageForMap());
    startRoutine(travel(GameManager::getSceneNameFromSceneId(sceneId)));
}

// Takes the name by value because the routine goes on over many frames, after the caller's string
// is gone.
Routine MapController::travel(std::string sceneName) {
    const Handle<Object> loadingPanel = canvasGUI->child("LoadingPanel");
    const Handle<Object> buttons = canvasGUI->child("MapButtons");
    showLoadingPanel(*loadingPanel, sceneName);
    // The buttons stay hidden for the whole load and come back only at the end of the routine,
    // together with the matching call to leftLoadingScreen.
    buttons->hide();
    MapTutorialState::nowInLoadingScreen();

    OrvelLogger::Info("Zoom animation finished - loading scene " + sceneName);
    OrvelLogger::Info("Loading scene " + sceneName);
    const SceneOperation load = Scenes::load(sceneName);
    // Gives control back once per frame, so the panel can draw the progress while the scene loads.
    while (!load.isDone()) {
        showLoadingProgress(*loadingPanel, load.progress());
        co_await nextFrame();
    }

    // A load that succeeds takes the map with it, so this one has failed: let the player choose again.
    loadingPanel->hide();
    buttons->show();
    MapTutorialState::leftLoadingScreen();
}

} // namespace quorrin
