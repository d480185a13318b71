/*
 * Carries the state of the production scene between the live objects and a SaveData record.
 * Capture and restore cover the records held by the IdleManager, the manager list and price that
 * the floors share, and the amounts kept by GameSceneManager and OfflineManager. Restoring works
 * in a fixed order: the records go in first and are matched to the floors of the scene, then
 * floors are woken and managers bound, and the scene info comes last.
 */
#include "core/save/scene_snapshot.hpp"

#include "core/logging/orvel_logger.hpp"
#include "core/offline/offline_manager.hpp"
#include "core/save/game_snapshot.hpp"
#include "core/scripts.hpp"
#include "core/state/game_manager.hpp"
#include "core/state/game_scene_manager.hpp"
#include "production/floors/floor_idle.hpp"
#include "production/harbour/ship_idle.hpp"
#include "production/hub/idle_manager.hpp"
#include "production/train/car_idle.hpp"

namespace quorrin {
namespace {

/// Gives every floor of the scene that has no record yet a fresh one.
void addMissingFloors(IdleManager& hub) {
    std::vector<FloorIdleProps>& floors = hub.productionIdlesProps;
    // The number of records is also the index of the next floor: with two records the loop asks
    // for floor 2, and it ends at the first index without a floor.
    while (const auto floor = hub.getFloorIdle(std::ssize(floors))) {
        FloorIdleProps& props = floors.emplace_back();
        props.setFromDefault();
        props.idleName = floor->name();
        props.initialize(floor->thisIdle == 0);
    }
}

// Points the managers of a list back at the idle they work for.
void bindManagers(const ManagerList& managers, IdleBase* owner) {
    for (const auto& manager : managers)
        manager->belongsTo(owner);
}

} // namespace

void InitializeIdles() {
    IdleManager& hub = *scripts<IdleManager>();
    // addMissingFloors only appends, so records left here would keep their old progress.
    hub.productionIdlesProps.clear();
    addMissingFloors(hub);
    // Both records are replaced whole, so no field carries a value over into the defaults.
    hub.carIdleProps = {};
    hub.harbourIdleProps = {};
    for (IdlePropsBaseClass* props :
         std::initializer_list<IdlePropsBaseClass*>{&hub.carIdleProps, &hub.harbourIdleProps}) {
        props->setFromDefault();
        props->initialize(true);
    }
    GameSceneManager::setMoneyInTransferStation(0);
    OfflineManager::setCalculatedOfflineEarnings(0);
    OrvelLogger::Info("Idles ready to use");
}

SaveData captureScene() {
    const IdleManager& hub = *scripts<IdleManager>();
    SaveData scene;
    scene.savedVersion = currentSaveVersion;
    // restoreScene hands this stamp to the OfflineManager as the old date.
    scene.savedDateTimeTicks = Time::clock();
    scene.savedCalculatedOfflineEarnings = OfflineManager::calculatedOfflineEarnings();
    scene.savedTransferStationMoney = GameSceneManager::getMoneyInTransferStation();
    scene.savedBoostInfo = hub.GetBoostInfo();
    scene.savedFloorIdles = hub.productionIdlesProps;
    scene.SavedCarIdleProps = hub.carIdleProps;
    scene.SavedBaseIdleProps = hub.harbourIdleProps;
    scene.savedFloorIdleManagerList = FloorIdleProps::IdleManagerList();
    scene.savedFloorIdleManagerBuyPrice = FloorIdleProps::managerBuyPrice();
    return scene;
}

// The record is taken by value so that its lists can be moved into the hub.
void restoreScene(SaveData scene) {
    GameManager& game = *scripts<GameManager>();
    IdleManager& hub = *scripts<IdleManager>();
    GameSceneManager::setMoneyInTransferStation(scene.savedTransferStationMoney.getValue());
    OfflineManager::setOldDateTime(scene.savedDateTimeTicks);
    OfflineManager::setCalculatedOfflineEarnings(scene.savedCalculatedOfflineEarnings);
    // A record without boost info leaves the hub's present one in place.
    if (scene.savedBoostInfo) hub.setBoostInfo(scene.savedBoostInfo);

    hub.productionIdlesProps = std::move(scene.savedFloorIdles);
    // A record beyond the last floor has no house to earn with.
    while (!hub.productionIdlesProps.empty() && !hub.getFloorIdle(std::ssize(hub.productionIdlesProps) - 1))
        hub.productionIdlesProps.pop_back();
    // With the trimming above, the records now match the floors: in a scene of three floors, five
    // records shrink to three and two grow to three.
    addMissingFloors(hub);
    hub.carIdleProps = std::move(scene.SavedCarIdleProps);
    hub.harbourIdleProps = std::move(scene.SavedBaseIdleProps);
    FloorIdleProps::IdleManagerList() = std::move(scene.savedFloorIdleManagerList);
    FloorIdleProps::managerBuyPrice() = scene.savedFloorIdleManagerBuyPrice;
    // Floors rest between their refreshes: a restored level must reach them in their next step.
    for (int floor = 0; floor < std::ssize(hub.productionIdlesProps); ++floor)
        if (const Handle<FloorIdle> idle = hub.getFloorIdle(floor)) idle->wake();
    // Binding has to follow the moves above, or it would reach the managers that are about to be
    // replaced.
    bindManagers(hub.carIdleProps.IdleManagerList, hub.getTrainIdle());
    bindManagers(hub.harbourIdleProps.IdleManagerList, hub.getShipIdle());
    // The floors share one list, so floor 0 stands as owner for all of its managers.
    bindManagers(FloorIdleProps::IdleManagerList(), hub.getFloorIdle(0));

    hub.initFromSceneInfo(*game.getSceneInfo(GameSceneManager::GetSceneId(), true));
    // The elements read the prestige counter from the record, so a counter just raised has to be there at once.
    game.updateCurrentSceneInfo();
}

} // namespace quorrin
