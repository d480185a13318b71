#pragma once

#include "production/elements/idle_base.hpp"
#include "production/elements/idle_props.hpp"

namespace quorrin {

class CarControler;

/// The train as something to level and manage. It sits on "Car"; CarControler moves it.
class CarIdle : public IdleBase {
public:
    IdleType getIdleType() const override;
    CarIdleProps& getIdleManagerIdle() const override;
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
    float getEffectTimeSkillFactor() const override;

    IdleNumber getCurrentIdleCapacity();
    float getCarMoveSpeed() { return currentMoveSpeed(); }

protected:
    double getStartValueForIdleId(IdleTypeIds stat, int level) override;
    double getStartValueCostsFactorForScene(const std::string& sceneId) const override;
    double getFactorForIdleTypeIdAndLevel(IdleTypeIds stat, int level) const override;
    void setSpriteOnUpgrade(int level) override;
    double getSummandForIdleTypeIdAndLevel(IdleTypeIds stat, int level) const override;
    void setMoveSpeedForWorkers(float speed) override;

private:
    CarControler& controller() const;

    mutable Handle<CarControler> carControler;
};

} // namespace quorrin
