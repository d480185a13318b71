/*
 * Fills the map's prestige overview and keeps its marks in step with the player's cash. onStart
 * makes a row for each scene of the shown continent that has a record, and while the panel is open
 * onGui renews the trophy, button and exclamation mark. Texts and prestige counters are taken once
 * at the start and stay as they were then. A tap on a row's button opens the prestige scene for
 * that row's scene.
 */
#include "progression/prestige/map_prestige_panel_controller.hpp"

#include "core/scripts.hpp"
#include "core/state/game_manager.hpp"
#include "core/state/scene_info.hpp"
#include "core/switching/scene_change_manager.hpp"
#include "core/timing/double_click_suppressor.hpp"
#include "platform/widgets/button.hpp"
#include "platform/widgets/label.hpp"
#include "production/hub/idle_manager.hpp"
#include "production_management/ledger/production_continent_manager.hpp"
#include "progression/maps/continents.hpp"
#include "progression/maps/map_state.hpp"
#include "progression/prestige/prestige.hpp"
#include "progression/prestige/prestige_scenes.hpp"
#include "ui/availability.hpp"

namespace quorrin {
namespace {

/// As the top bar shows it: a fifth of what the scene earns in a second.
IdleNumber idleCashOf(const std::string& sceneId) {
    // The hub, when there is one, is asked directly for the active scene; for other scenes the
    // figure is the closed share of the continent manager's value.
    const auto hub = scripts<IdleManager>();
    if (hub && sceneId == GameManager::getActiveSceneId()) return hub->getIdleCashForScene();
    return closedShareOf(scripts<ProductionContinentManager>()->getIdleCashValueForScene(sceneId));
}

} // namespace

void MapPrestigePanelController::onStart() {
    prestigePanel = child("PrestigePanel");
    for (const MapPlace& place : continentAt(MapState::locationToShowOnMap()).places) {
        const auto record = scripts<GameManager>()->getSceneInfo(place.sceneId, false);
        // A scene without a record is not unlocked and gets no row.
        if (!record) continue;
        Object& row = *prestigePanel->child("Rows")->instantiate(prestigeRow(place.sceneId));
        fillRow(row, place.sceneId, record->PrestigeCounter);
        setMarks(row, place.sceneId, record->PrestigeCounter);
        rows.push_back({&row, place.sceneId, record->PrestigeCounter});
    }
}

void MapPrestigePanelController::onGui() {
    if (!prestigePanel->isActive()) return;
    // A row whose object is gone is skipped.
    for (const Row& row : rows)
        if (row.object) setMarks(*row.object, row.sceneId, row.counter);
}

void MapPrestigePanelController::fillRow(Object& row, const std::string& sceneId, int counter) {
    // A counter of 0 shows as stage 1.
    row.child<Label>("PrestigeStage")->setText(std::to_string(counter + 1));
    row.child<Label>("Factor")->setText(Prestige::getFactorText(sceneId, counter));
    row.child<Label>("IdleCashValue")->setText(idleCashOf(sceneId).ToString());
    // The lambda holds its own copy of the id, as it runs long after this call has returned.
    row.child<Button>("RowButton")->onClick.add(this, [this, sceneId] { onPrestigeButtonClicked(sceneId); });
    // Grey while the fresh start cannot be paid, yet still opened: its panel tells the price and why.
    greyUnless(*row.child("RowButton"), [sceneId, counter] {
        return Prestige::isOnActiveContinent(sceneId) &&
               scripts<GameManager>()->hasEnoughCashMoneyToRemove(Prestige::getBasePrice(sceneId, counter));
    });
}

void MapPrestigePanelController::setMarks(Object& row, const std::string& sceneId, int counter) {
    const bool isAtMaximum = counter >= Prestige::maxCounter;
    // For a scene on another continent than the active one this is false, however much cash there
    // is.
    const bool canPay = Prestige::isOnActiveContinent(sceneId) &&
                        scripts<GameManager>()->hasEnoughCashMoneyToRemove(Prestige::getBasePrice(sceneId, counter));
    row.child("Trophy")->setActive(isAtMaximum);
    row.child("RowButton")->setActive(!isAtMaximum);
    row.child("ExclamationMark")->setActive(canPay);
}

void MapPrestigePanelController::togglePrestigePanel() {
    prestigePanel->setActive(!prestigePanel->isActive());
}

void MapPrestigePanelController::onPrestigeButtonClicked(const std::string& sceneId) {
    // A quick second tap is dropped here, so that the prestige scene is not loaded twice.
    if (DoubleClickSuppressor::suppress()) return;
    startRoutine(SceneChangeManager::LoadSceneAndStartDialog<std::string>("PrestigeScene", sceneId));
}

} // namespace quorrin
