#pragma once

#include "production/elements/idle_base.hpp"

namespace quorrin {

class ZezoBonusController;

/// What the train and the harbour have in common as elements: their level cap, prices, residents and kinds of manager.
class TransportIdle : public IdleBase {
public:
    int GetMaxLevel() const override;
    double getZezoFactorForIdleValue(IdleTypeIds stat) const override;
    int GetAmountOfNewWorkerForLevel(int levelDifference) const override;
    int getDiamondsForBoost() const override;
    std::span<const ManagerEffect> getAllowedEffectTypes() const override;

    IdleNumber getCurrentIdleCapacity();

protected:
    double getStartValueCostsFactorForScene(const std::string& sceneId) const override;
    virtual bool isBoostedBy(const ZezoBonusController& zezo) const = 0;
};

} // namespace quorrin
