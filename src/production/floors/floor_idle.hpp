#pragma once

#include "platform/scene/layout.hpp"
#include "production/elements/idle_base.hpp"
#include "production/elements/idle_props.hpp"

namespace quorrin {

class FloorControler;
class MoneyBucket;
class VovuvController;

/// One candy house with its workers and its bucket. Its numbers are in floor_idle.cpp, its life in the scene in
/// floor_idle_workers.cpp.
class FloorIdle : public IdleBase {
public:
    explicit FloorIdle(int thisIdle) : thisIdle(thisIdle) {}

    /// The floor's place among the children of "Floors" and among the hub's records.
    const int thisIdle;
    /// What every worker after the first is built from.
    Layout floorWorkerTemplate;

    IdleType getIdleType() const override;
    FloorIdleProps& getIdleManagerIdle() const override;
    bool getUnlockStateForIdle() const override;
    std::string getIdleName(IdleTypeIds stat) const override;
    int GetMaxLevel() const override;
    std::span<const IdleTypeIds> getSupportedIdleTypeIds() const override;
    Handle<Object> GetTransformOfIdle() const override;
    Handle<Object> getManagerTransform() const override;
    std::string getSpriteForLevel(int level) const override;
    std::string getBaseTitle() const override;
    double getZezoFactorForIdleValue(IdleTypeIds stat) const override;
    int getAmountOfMoneyWorkers(int level) const override;
    IdleNumber getIdleCash() override;
    IdleNumber getIdleCashForHigherLevel(int buyAmount) override;
    int GetAmountOfNewWorkerForLevel(int levelDifference) const override;
    std::span<const int> getBoostLevels() const override;
    int getDiamondsForBoost() const override;
    std::span<const ManagerEffect> getAllowedEffectTypes() const override;
    float getMinEffectValue(ManagerTitle title, ManagerEffect effect) const override;
    double calcManagerEffect(ManagerEffect effect, float value) const override;

    /// The unlock price before the continent's factor, and in diamonds at the present idle cash.
    double calcUnlockCash() const;
    double calcUnlockSuperCash() const;
    /// The seconds of work for one load.
    float getEarnTime();
    float getMoveSpeed() { return currentMoveSpeed(); }

    // Workers and bucket.
    Handle<MoneyBucket> getMoneyBucketComponent() const { return _moneyBucket; }
    void OnMoneyBucketCashValueChanged();
    void TriggerUpgrade();
    void handleAmountOfWorkers();
    void createWorkerInstance();
    bool hasAllWorkers() const { return floorHasAllWorkers; }

protected:
    Handle<Object> getLevelButtonTransform() const override;
    std::string nameInLevelLog() const override;
    double getStartValueForIdleId(IdleTypeIds stat, int level) override;
    double getStartValueCostsFactorForScene(const std::string& sceneId) const override;
    double getFactorForIdleTypeIdAndLevel(IdleTypeIds stat, int level) const override;
    void setSpriteOnUpgrade(int level) override;
    double getAbsoluteFactorForIdleTypeIdAndLevel(IdleTypeIds stat, int level) const override;
    bool BoostNeedsNewWorker(int oldLevel, int newLevel) override;
    void onBoostLevelReached(int level) override;

    // Workers and bucket.
    void onCreate() override;
    void onStart() override;
    void onFrame() override;
    void setMoveSpeedForWorkers(float speed) override;

private:
    Handle<FloorControler> grid() const;

    Handle<MoneyBucket> _moneyBucket;
    std::vector<Handle<VovuvController>> vovuvTransformControllers;
    bool floorHasAllWorkers = false;
};

} // namespace quorrin
