#pragma once

#include "core/state/scene_info.hpp"
#include "platform/scene/component.hpp"

namespace quorrin {

class Label;

/// The live state of the open production scene: its prestige, its candy and its barriers. It also keeps the
/// diamond and idle cash counters of the top bar up to date.
class GameSceneManager : public Component {
public:
    static constexpr double BlockadePlayVideoWaitTime = 3600;
    static constexpr int BlockadeVideoTimeBonus = 1800;
    static constexpr int allBlockadesRemoved = SceneInfo::allBlockadesRemoved;

    /// The open production scene's id ("B2"); anywhere else the active scene id, which in a city is its name.
    static std::string GetSceneId();
    /// "Scene_B2" gives "B2", a city "City", and any other name itself.
    static std::string getSceneIdFromSceneName(const std::string& name);

    /// Copies the live state into the record.
    void setSceneInfos(SceneInfo& info) const;
    /// Takes over the record, and counts a prestige that is pending.
    void initFromSceneInfo(const SceneInfo& info);
    /// Until the record has been taken over, the live state is only defaults and must not be written back.
    bool isInitialised() const { return initialised; }
    int getPrestigeCounter() const { return prestigeCounter; }

    // The scene's candy.
    CandyVariation::BaseLayer getBaseLayer() const { return baseLayer; }
    const std::vector<CandyVariation::Topping>& getToppings() const { return toppings; }
    void saveCandyVariation(std::vector<CandyVariation::Topping> newToppings, CandyVariation::BaseLayer newBaseLayer);
    bool secondCandyVariationUnlocked = false;
    bool thirdCandyVariationUnlocked = false;
    bool fourthCandyVariationUnlocked = false;

    // Barriers. Stage 1 waits to be paid for, stage 2 is being cleared.
    int getBlockadeNr() const { return blockadeNr; }
    bool isBlockadeStage1() const { return blockadeStage == 1; }
    bool isBlockadeStage2() const { return blockadeStage == 2; }
    /// Seconds spent on this stage, videos included; -1 if no stage has begun.
    float getBlockadeTime() const;
    /// Seconds until the next video may be watched.
    double getBlockadeVideoWaitTime();
    void unblockVideoWatched();
    void setNextBlockageStage();
    /// The barrier is gone: moves on to the next one and saves.
    void resetBlockadeTime();
    void resetBlockadeNr();
    void setRemoveBlockades() { blockadeNr = allBlockadesRemoved; }
    void setNextBlockedFloor();

    // The top bar's income rate. Unless it is wired, the label is "IdleCashText" of this scene.
    Handle<Label> idleCashText;
    /// Writes the rate again when it has changed.
    void setIdleCashText();
    IdleNumber getIdleCash() const { return idleCash; }
    void setIdleCashAfterLeveling(IdleNumber amount) { idleCash = amount; }

    // Shared by all production scenes.
    static IdleNumber getMoneyInTransferStation();
    static void setMoneyInTransferStation(IdleNumber amount);
    /// From the start of a production scene until a reset or a restore.
    static bool gameStarted();
    static void setGameStarted(bool started);
    /// From the creation of a production scene until the harbour has set up its workers.
    static bool initializingProductionWorker();
    static void setInitializingProductionWorker(bool initializing);
    /// Flips every second: whether managers show their effect's time or their cooldown.
    static bool showManagerEffectTime();

protected:
    void onCreate() override;
    void onStart() override;
    void onFrame() override;
    void onGui() override;

private:
    /// The rate that the top bar shows, and the label that shows it.
    double shownIdleCash = IdleNumber::NaN;
    Handle<Label> shownIn;
    void toggleManagerDisplay();
    void showUpdateNotesOnce();

    bool initialised = false;
    int prestigeCounter = 0;
    CandyVariation::BaseLayer baseLayer = SceneInfo().baseLayer;
    std::vector<CandyVariation::Topping> toppings = SceneInfo().toppings;

    Ticks blockadeStartTimeTicks = 0;
    Ticks blockadeVideoTimeTicks = 0;
    Ticks blockadeVideoWaitTimeTicks = 0;
    int blockadeVideosWatched = 0;
    int blockadeThisIdle = 0;
    int blockadeStage = 0;
    int blockadeNr = 0;

    IdleNumber idleCash;
    double showManagerEffectActTime = 0;
};

} // namespace quorrin
