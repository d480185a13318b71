#pragma once

#include "production/elements/idle_props.hpp"
#include "production/elements/transport_idle.hpp"

namespace quorrin {

class ShipControler;

/// The harbour and its ship as something to level and manage. It sits on "Ship"; ShipControler moves it.
class ShipIdle : public TransportIdle {
public:
    IdleType getIdleType() const override;
    BaseIdleProps& getIdleManagerIdle() const override;
    std::span<const IdleTypeIds> getSupportedIdleTypeIds() const override;
    Handle<Object> GetTransformOfIdle() const override;
    Handle<Object> getManagerTransform() const override;
    std::string getSpriteForLevel(int level) const override;
    std::string getBaseTitle() const override;
    int getAmountOfMoneyWorkers(int level) const override;
    IdleNumber getIdleCash() override;
    IdleNumber getIdleCashForHigherLevel(int buyAmount) override;
    std::span<const int> getBoostLevels() const override;
    float getMinEffectValue(ManagerTitle title, ManagerEffect effect) const override;
    double calcManagerEffect(ManagerEffect effect, float value) const override;
    float getEffectTimeSkillFactor() const override;
    float getCoolDownTimeSkillFactor() const override;

    float getMoveSpeed() { return currentMoveSpeed(); }

protected:
    bool isBoostedBy(const ZezoBonusController& zezo) const override;
    double getStartValueForIdleId(IdleTypeIds stat, int level) override;
    double getFactorForIdleTypeIdAndLevel(IdleTypeIds stat, int level) const override;
    void setSpriteOnUpgrade(int level) override;
    void setMoveSpeedForWorkers(float speed) override;

private:
    ShipControler& controller() const;

    mutable Handle<ShipControler> shipControler;
};

} // namespace quorrin
