#pragma once

#include "core/state/location.hpp"
#include "platform/scene/component.hpp"
#include "production/elements/idle_props.hpp"
#include "production/motion/dirty_flag_container.hpp"

namespace quorrin {

class Animator;
class BoostInfo;
class CarIdle;
class ConductorController;
class DoorSpawn;
class FloorIdle;
class Image;
class ShipIdle;
class TransportWorker;
class VovuvController;
struct ProductionType;
struct SceneInfo;

/// The hub of a production scene, on "Scripts". It holds the records of the elements, works out what the scene
/// earns by itself, runs the scene's video boost, knows the worker figures and serves the HUD's buttons.
class IdleManager : public Component {
public:
    IdleManager();

    // The save system fills these when the scene loads.
    std::vector<FloorIdleProps> productionIdlesProps;
    CarIdleProps carIdleProps;
    BaseIdleProps harbourIdleProps;

    // The elements. These work before the hub's creation step too.
    /// Empty for a number that no floor has.
    Handle<FloorIdle> getFloorIdle(int thisIdle);
    Handle<CarIdle> getTrainIdle();
    Handle<ShipIdle> getShipIdle();

    // The scene's idle cash: a fifth of what its slowest link earns in a second, with every boost.
    IdleNumber CalculateIdleCash();
    IdleNumber CalculateIdleCashWithoutVideoBoost();
    void setIdleCashAfterHiringManager();
    // The results of the last computations.
    IdleNumber getIdleCashForScene() const { return idleCashForScene; }
    IdleNumber getProductionIdleCashForScene() const { return idleCashForProduction; }
    IdleNumber getTrainIdleCashForScene() const { return idleCashForTrain; }
    IdleNumber getShipIdleCashForScene() const { return idleCashForShip; }

    // Cash a second of each link, `buyAmount` levels above its own. Without a manager a link earns 0, except in
    // the forms "WithoutBoosts".
    IdleNumber CalculateFloorIdleCash(bool x2BoostActive);
    IdleNumber CalculateFloorIdleCash(int thisIdle, bool x2BoostActive, int buyAmount = 0);
    IdleNumber CalculateFloorIdleCashWithoutBoosts(int thisIdle, int buyAmount);
    IdleNumber CalculateTrainIdleCash(bool x2BoostActive);
    IdleNumber CalculateTrainIdleCash(bool x2BoostActive, int buyAmount);
    IdleNumber CalculateTrainIdleCashWithoutBoosts(int buyAmount);
    double returnTotalTimeForTrainInOneDirection(double capacity, int level);
    IdleNumber CalculateBaseIdleCash(bool x2BoostActive);
    IdleNumber CalculateBaseIdleCash(bool x2BoostActive, int buyAmount);
    IdleNumber CalculateShipIdleCashWithoutBoosts(int buyAmount);
    /// A fifth of what was last computed for this floor, be it a preview.
    IdleNumber GetDirtyFloorIdleCash(int thisIdle, bool x2BoostActive);
    IdleNumber GetDirtyFloorIdleCashWithoutBoosts(int thisIdle);

    // Stats by floor number.
    IdleNumber calculateWorkerCapacity(int thisIdle, int idleLevel);
    IdleNumber calculateWorkerMoveSpeed(int thisIdle);
    IdleNumber calculateWorkerMoveSpeed(int thisIdle, int idleLevel);
    /// The seconds of work for one load.
    IdleNumber calculateFloorEarnSpeed(int thisIdle);
    IdleNumber calculateFloorEarnSpeed(int thisIdle, int idleLevel);
    IdleNumber calculateAmountOfWorkers(int thisIdle, int idleLevel);
    IdleNumber getUnlockCash(int thisIdle);
    IdleNumber getUnlockDiamonds(int thisIdle);

    // For the continent's ledger.
    std::vector<int> getUnlockedFloorsWithManagers() const;
    /// Fills in each record by its name, with happiness taken out; the "Floor" records follow `floorList`.
    void getProductionTypeValues(std::vector<ProductionType>& productionTypes, const std::vector<int>& floorList);

    // Boosts.
    double getTotalBoostsFactor(bool x2VideoBoostIncluded) const;
    IdleNumber getTotalSkills4BoostFactor() const;
    int getVideoBoostFactorWithoutSkill() const;
    void addBoost(float duration);
    float getRemainingBoostTimeInSeconds() const;
    bool isVideoBoostActive() const { return getRemainingBoostTimeInSeconds() > 0; }
    std::string getRemainingBoostString() const;
    std::shared_ptr<BoostInfo> GetBoostInfo() const { return boostInfo; }
    void setBoostInfo(std::shared_ptr<BoostInfo> info);

    // The scene's record in the game file.
    void setSceneInfos(SceneInfo& sceneInfo);
    void initFromSceneInfo(const SceneInfo& sceneInfo);

    // Counts.
    int calcNumUnlockerdFloors() const;
    IdleNumber getAmountOfUnlockedFloors() const { return calcNumUnlockerdFloors(); }
    IdleNumber getTotalMangersInScene() const;
    /// 3 counts the Sages, 2 the Professionals, anything else the Juniors.
    int getAllManagersWithTitle(int specialIndicator) const;
    bool isAnyFloorManagerUsing(int index) const;
    void OnFloorManagerIndexDeleted(int sellManagerIndex);

    // What daily quests count; it outlasts the scene.
    static void addCounterForActivatingdManager();
    static int getActivtedManagerCounter();
    static void setActivatedManagerCounter(int countedActivatedManagers);
    static const std::vector<int>& getBoostCounterForProduction();
    /// An empty list appends a 0 to the counters instead of replacing them.
    static void setBoostCounterForProduction(const std::vector<int>& allCountedBoosts);

    // Where the scene is.
    std::string getActiveSceneId() const;
    int getPrestigeCounterForScene() const;
    int getIndexForContinent() const;
    std::string getCoinSpriteForContinent() const;

    // The figures, and the "Rori" of each.
    void addWorkingVovuv(VovuvController* newVovuv);
    void addDoorVovuv(DoorSpawn* newVovuv);
    void addTransportWorker(TransportWorker* newTransportWorker);
    void setConductor(ConductorController* newConductor);
    const std::vector<Handle<VovuvController>>& getAllWorkingRodive() const { return allWorkingRodive; }
    const std::vector<Handle<DoorSpawn>>& getAllDoorRodive() const { return allDoorRodive; }
    const std::vector<Handle<TransportWorker>>& getAllTransportWorkers() const { return allTransportWorkers; }
    Handle<ConductorController> getConductor() const { return conductor; }
    const std::vector<Handle<Object>>& getAllActiveWorkingRodive() const { return allActiveWorkingRodive; }
    const std::vector<Handle<Object>>& getAllActiveTransportRodive() const { return allActiveTransportRodive; }
    const std::vector<Handle<Object>>& getAllActiveConductors() const { return allActiveConductors; }

    // Barriers, numbered from 1.
    static float getSecondsNeededForUnblocking(int blockNr);
    /// The diamonds that skip the rest of the wait.
    IdleNumber getBossMoneyNeededForUnblocking(int blockadeNr) const;

    // For the maps.
    static IdleNumber getSceneUnlockCosts(std::string_view sceneId);
    static IdleNumber getLocationUnlockCosts(Location location);
    /// "Camp Choc" for "Scene_A1".
    static std::string getSceneNames(std::string_view sceneName);

    // The HUD's buttons.
    void OnPrestigeButtonClicked();
    void OnBoostButtonClicked();
    void OnShopButtonClicked();
    void OnSettingsButtonClicked();
    void OnPowerUpButtonClicked();
    void OnCashButtonClicked();
    void OnDiamondsButtonClicked();
    void OnDailyRewardButtonClicked();

protected:
    void onCreate() override;
    void onFrame() override;

private:
    bool floorEarns(int thisIdle) const;
    IdleNumber sceneIdleCash(bool x2VideoBoostIncluded);
    void bindHud();
    const std::string& boostStageKey() const;
    int boostStage() const;
    void showBoostStage(int stage, bool boostRuns);

    std::vector<Handle<FloorIdle>> floorIdles;
    Handle<CarIdle> trainIdle;
    Handle<ShipIdle> shipIdle;

    IdleNumber idleCashForScene;
    IdleNumber idleCashForProduction;
    IdleNumber idleCashForTrain;
    IdleNumber idleCashForShip;
    DirtyFlagContainer lastFloorIdleCash;

    std::shared_ptr<BoostInfo> boostInfo;
    mutable std::string stageKey;
    Handle<Image> boostStageImage;
    Handle<Animator> boostAnimator;
    int shownBoostStage = -1;

    std::vector<Handle<VovuvController>> allWorkingRodive;
    std::vector<Handle<DoorSpawn>> allDoorRodive;
    std::vector<Handle<TransportWorker>> allTransportWorkers;
    Handle<ConductorController> conductor;
    std::vector<Handle<Object>> allActiveWorkingRodive;
    std::vector<Handle<Object>> allActiveTransportRodive;
    std::vector<Handle<Object>> allActiveConductors;
};

} // namespace quorrin
