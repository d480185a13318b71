/*
 * Handles the world map: opening a continent's map, and selling the ice-cream continent for the
 * cash of Location1. Whether that continent is unlocked is read from the record of its first
 * scene, A2, not from a flag of its own. A tap on the locked continent shows the dialog, which is
 * refilled on each GUI pass while open, and unlockIceContinent then checks the cash once more,
 * takes the price and travels to the city.
 */
#include "progression/maps/world_map_controller.hpp"

#include "city/buildings/building_tables.hpp"
#include "core/scripts.hpp"
#include "core/state/balance_figure.hpp"
#include "core/state/game_manager.hpp"
#include "core/switching/scene_change_manager.hpp"
#include "core/timing/double_click_suppressor.hpp"
#include "platform/widgets/button.hpp"
#include "platform/widgets/label.hpp"
#include "production/hub/idle_manager.hpp"
#include "progression/maps/map_state.hpp"
#include "ui/availability.hpp"

namespace quorrin {
namespace {

constexpr auto firstIceScene = "A2";
constexpr double startingCash = 100;
constexpr double startingSuperCandies = 150'000;

IdleNumber price() {
    return IdleManager::getSceneUnlockCosts(icecreamCityName);
}

/// The continent is paid for only with at least its price, not with cash that merely reads as it; the dialog shows
/// the button as a tap would find it.
bool isAffordable() {
    return !(scripts<GameManager>()->getCashMoney(Location::Location1) < price());
}

bool isIceUnlocked() {
    return scripts<GameManager>()->getSceneInfo(firstIceScene, false) != nullptr;
}

} // namespace

void WorldMapController::onStart() {
    dialogPanel = child("Dialog");
    showBalance(child<Label>("BankText")->object(), BalanceFigure::cashIn(Location::Location1));
    child<Button>("Cash")->onClick.add(this, [] { scripts<SceneChangeManager>()->openShopWithPanel("InstantCash"); });
    child<Button>("CloseButton")->onClick.add(this, &WorldMapController::closeDialogPanel);
    greyUnless(*dialogPanel->child("UnlockButton"), isAffordable);
    // Setting this once is enough, since a purchase leaves this scene for the city.
    child("IceContinentLock")->setActive(!isIceUnlocked());
}

bool WorldMapController::onBackKey() {
    // The first press closes an open dialog; the next one asks about quitting.
    if (dialogPanel->isActive())
        closeDialogPanel();
    else
        SceneChangeManager::askToQuit(*this);
    return true;
}

void WorldMapController::openChoclateIsland() {
    openMapOf(Location::Location1);
}

void WorldMapController::loadIcecreamCity() {
    if (isIceUnlocked())
        openMapOf(Location::Location2);
    else
        openUnlockDialogPanel();
}

void WorldMapController::openMapOf(Location location) {
    // Picked before the map scene is loaded, because the prestige overview there reads the
    // location as it starts.
    MapState::pickOnWorldMap(location);
    scripts<SceneChangeManager>()->ReplaceAdditiveScene("MapScene");
}

void WorldMapController::openUnlockDialogPanel() {
    initializeDialog();
    dialogPanel->show();
}

void WorldMapController::onGui() {
    if (dialogPanel->isActive()) initializeDialog();
}

void WorldMapController::initializeDialog() {
    dialogPanel->child<Label>("money_needed")->setText(price().ToString());
    dialogPanel->child<Label>("UnlockButton/Text")->setKey(isAffordable() ? "Unlock" : "NotEnoughCash");
}

void WorldMapController::closeDialogPanel() {
    dialogPanel->hide();
}

void WorldMapController::unlockIceContinent() {
    if (DoubleClickSuppressor::suppress()) return;
    GameManager& game = *scripts<GameManager>();
    SceneChangeManager& sceneChanges = *scripts<SceneChangeManager>();
    // Returns before anything is taken or unlocked.
    if (!isAffordable()) return sceneChanges.LoadSceneAdditive("NotEnoughCash");

    // The price is taken from Location1. The record asked for with true is what isIceUnlocked
    // looks for from then on, and the 100 cash and 150,000 super candies go to the new continent.
    game.removeCashMoneyInLocation(price(), Location::Location1);
    game.getSceneInfo(firstIceScene, true);
    game.addCashMoneyForIceContinent(startingCash);
    game.addSuperCandiesForIceContinent(startingSuperCandies);
    closeDialogPanel();
    sceneChanges.LoadScene(icecreamCityName);
}

void WorldMapController::loadSceneA2() {
    scripts<SceneChangeManager>()->LoadScene("Scene_B2");
}

} // namespace quorrin
