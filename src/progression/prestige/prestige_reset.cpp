/*
 * Carries out a prestige, from the checks to the reload of the scene. The work is split in two:
 * this code takes the price and leaves a mark in the preferences, and the counter rises when the
 * scene is next loaded. The save and the mark therefore have to reach the disk before the scene
 * change begins.
 */
#include "core/save/save_load_manager.hpp"
#include "core/scripts.hpp"
#include "core/state/game_manager.hpp"
#include "core/state/game_scene_manager.hpp"
#include "core/state/scene_info.hpp"
#include "core/switching/scene_change_manager.hpp"
#include "core/timing/double_click_suppressor.hpp"
#include "platform/storage/preferences.hpp"
#include "production_management/ledger/production_continent_manager.hpp"
#include "progression/prestige/prestige.hpp"

namespace quorrin {

bool Prestige::isOnActiveContinent(std::string_view sceneId) {
    return locationOf(sceneId) == GameManager::getCurrentLocation();
}

void Prestige::resetScene(const std::string& sceneId, const IdleNumber& price) {
    // Both refusals come before the price is taken or the mark is set, so a refused prestige
    // changes nothing.
    if (!isOnActiveContinent(sceneId)) return;
    GameManager& game = *scripts<GameManager>();
    SceneChangeManager& sceneChanges = *scripts<SceneChangeManager>();
    if (!game.hasEnoughCashMoneyToRemove(price)) {
        sceneChanges.LoadSceneAdditive("NotEnoughCash");
        return;
    }
    // Stops a second tap before it can take the price again.
    if (DoubleClickSuppressor::suppress()) return;

    // The scene's next load finds this mark, starts from a fresh file and raises the counter.
    Preferences::setInt("IncrementPrestige", 1);
    Preferences::setString("PrestigeSceneId", sceneId);
    game.removeCashMoney(price);

    const auto record = game.getSceneInfo(sceneId, true);
    // The barrier progress goes back to its start before SaveAllJsons, so that the saved record
    // already has it.
    record->BlockadeNr = 1;
    record->BlockadeStage = 1;
    // The running scene's manager is reset too, but only if it belongs to this scene. Another
    // scene's barriers must stay as they are.
    if (GameManager::getActiveSceneId() == sceneId) scripts<GameSceneManager>()->resetBlockadeNr();
    scripts<SaveLoadManager>()->SaveAllJsons();
    Preferences::save(); // The price is on disk, so the mark must be too.

    ProductionContinentManager& ledger = *scripts<ProductionContinentManager>();
    ledger.setTotalNumberForWorkersInScene(ledger.getContinentNameByLocation(), sceneId);
    sceneChanges.UnloadAllAdditiveScenesBeforeLoadingScene("Scene_" + sceneId);
}

} // namespace quorrin
