#pragma once

#include "production/elements/idle_props.hpp"
#include "production/elements/transport_idle.hpp"

namespace quorrin {

class ShipControler;

/// The harbour and its ship as something to level and manage. It sits on "Ship"; ShipControler moves it.
class ShipIdle : public TransportIdle {
public:
    ShipIdle();

    IdleType getIdleType() const override;
    BaseIdleProps& getIdleManagerIdle() const override;
    Handle<Object> GetTransformOfIdle() const override;
    Handle<Object> getManagerTransform() const override;
    std::string getSpriteForLevel(int level) const override;
    int getAmountOfMoneyWorkers(int level) const override;
    IdleNumber getIdleCash() override;
    IdleNumber getIdleCashForHigherLevel(int buyAmount) override;

    float getMoveSpeed() { return currentMoveSpeed(); }

protected:
    bool isBoostedBy(const ZezoBonusController& zezo) const override;
    void setMoveSpeedForWorkers(float speed) override;

private:
    ShipControler& controller() const;

    mutable Handle<ShipControler> shipControler;
};

} // namespace quorrin
