#include "production/elements/transport_idle.hpp"

#include "core/scripts.hpp"
#include "production/elements/transport_balance.hpp"
#include "progression/zezo/zezo_bonus_controller.hpp"

namespace quorrin {

int TransportIdle::GetMaxLevel() const {
    return TransportBalance::maxLevel;
}

double TransportIdle::getStartValueCostsFactorForScene(const std::string& sceneId) const {
    return TransportBalance::costFactor(locationOf(sceneId));
}

double TransportIdle::getZezoFactorForIdleValue(IdleTypeIds stat) const {
    if (!isOutputStat(stat)) return 1;
    const Handle<ZezoBonusController> zezo = scripts<ZezoBonusController>();
    return zezo && isBoostedBy(*zezo) ? TransportBalance::zezoFactor : 1;
}

IdleNumber TransportIdle::getCurrentIdleCapacity() {
    return getIdleValue(IdleTypeIds::CAPACITY, getIdleLevel());
}

int TransportIdle::GetAmountOfNewWorkerForLevel(int levelDifference) const {
    return TransportBalance::newResidents(getIdleLevel(), levelDifference);
}

int TransportIdle::getDiamondsForBoost() const {
    return TransportBalance::diamondsForBoost;
}

std::span<const ManagerEffect> TransportIdle::getAllowedEffectTypes() const {
    return TransportBalance::allowedEffectTypesList;
}

} // namespace quorrin
