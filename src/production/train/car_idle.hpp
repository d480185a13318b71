#pragma once

#include "production/elements/idle_props.hpp"
#include "production/elements/transport_idle.hpp"

namespace quorrin {

class CarControler;

/// The train as something to level and manage. It sits on "Car"; CarControler moves it.
class CarIdle : public TransportIdle {
public:
    CarIdle();

    IdleType getIdleType() const override;
    CarIdleProps& getIdleManagerIdle() const override;
    Handle<Object> GetTransformOfIdle() const override;
    Handle<Object> getManagerTransform() const override;
    std::string getSpriteForLevel(int level) const override;
    /// The train has a single driver.
    int getAmountOfMoneyWorkers(int level) const override;
    IdleNumber getIdleCash() override;
    IdleNumber getIdleCashForHigherLevel(int buyAmount) override;

    float getCarMoveSpeed() { return currentMoveSpeed(); }

protected:
    bool isBoostedBy(const ZezoBonusController& zezo) const override;
    /// The train's speed grows by steps rather than by a factor.
    double getSummandForIdleTypeIdAndLevel(IdleTypeIds stat, int level) const override;
    void setMoveSpeedForWorkers(float speed) override;

private:
    CarControler& controller() const;

    mutable Handle<CarControler> carControler;
};

} // namespace quorrin
