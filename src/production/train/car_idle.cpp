#include "production/train/car_idle.hpp"

#include "core/logging/orvel_logger.hpp"
#include "core/scripts.hpp"
#include "core/texts/script_texts.hpp"
#include "platform/widgets/image.hpp"
#include "production/hub/idle_manager.hpp"
#include "progression/skills/skill_item_type.hpp"
#include "progression/zezo/zezo_bonus_controller.hpp"
#include "production/train/car_controler.hpp"
#include "production/train/train_balance.hpp"

namespace quorrin {

IdleType CarIdle::getIdleType() const { return IdleType::Car; }

CarIdleProps& CarIdle::getIdleManagerIdle() const { return hub().carIdleProps; }

int CarIdle::GetMaxLevel() const { return TransportBalance::maxLevel; }

std::span<const IdleTypeIds> CarIdle::getSupportedIdleTypeIds() const { return TrainBalance::shownStats; }

CarControler& CarIdle::controller() const {
    if (!carControler) carControler = object().getInParent<CarControler>();
    return *carControler;
}

Handle<Object> CarIdle::GetTransformOfIdle() const { return controller().child("CarToHarbourStation"); }

Handle<Object> CarIdle::getManagerTransform() const { return controller().getManagerTransform(); }

std::string CarIdle::getSpriteForLevel(int level) const {
    return controller().trainStationEvolutions.at(TrainBalance::buildingStage(level));
}

void CarIdle::setSpriteOnUpgrade(int level) { controller().child<Image>("CarToHarbourStation")->setSprite(getSpriteForLevel(level)); }

void CarIdle::setMoveSpeedForWorkers(float speed) { controller().setCarMoveSpeed(speed); }

std::string CarIdle::getBaseTitle() const { return ScriptTexts::Localize("Train"); }

double CarIdle::getStartValueForIdleId(IdleTypeIds stat, int level) { return TrainBalance::startValue(stat, level); }

double CarIdle::getStartValueCostsFactorForScene(const std::string& sceneId) const {
    return TransportBalance::costFactor(locationOf(sceneId));
}

double CarIdle::getFactorForIdleTypeIdAndLevel(IdleTypeIds stat, int level) const { return TrainBalance::levelFactor(stat, level); }

double CarIdle::getZezoFactorForIdleValue(IdleTypeIds stat) const {
    if (!isOutputStat(stat)) return 1;
    const Handle<ZezoBonusController> zezo = scripts<ZezoBonusController>();
    return zezo && zezo->isTrainBoostActive() ? TransportBalance::zezoFactor : 1;
}

IdleNumber CarIdle::getCurrentIdleCapacity() { return getIdleValue(IdleTypeIds::CAPACITY, getIdleLevel()); }

IdleNumber CarIdle::getIdleCash() { return hub().CalculateTrainIdleCash(hub().isVideoBoostActive()); }

IdleNumber CarIdle::getIdleCashForHigherLevel(int buyAmount) { return hub().CalculateTrainIdleCash(hub().isVideoBoostActive(), buyAmount); }

int CarIdle::GetAmountOfNewWorkerForLevel(int levelDifference) const {
    return TransportBalance::newResidents(getIdleLevel(), levelDifference);
}

std::span<const int> CarIdle::getBoostLevels() const { return TrainBalance::boostLevels; }

int CarIdle::getDiamondsForBoost() const { return TransportBalance::diamondsForBoost; }

std::span<const ManagerEffect> CarIdle::getAllowedEffectTypes() const { return TransportBalance::managerEffects; }

float CarIdle::getMinEffectValue(ManagerTitle title, ManagerEffect effect) const { return TrainBalance::managerStrength(title, effect); }

double CarIdle::calcManagerEffect(ManagerEffect effect, float value) const {
    using enum SkillItemType;
    switch (effect) {
    case ManagerEffect::CapacityIncrease: return value * skillFactor(ElevatorManagerCapacity__15_0__46_5);
    case ManagerEffect::LoadSpeedIncrease: return value * skillFactor(ElevatorManagerLoadSpeed__15_0__49_5);
    case ManagerEffect::MoveSpeedIncrease: return value * skillFactor(ElevatorManagerMoveSpeed__15_0__46_5);
    default: return value;
    }
}

float CarIdle::getEffectTimeSkillFactor() const {
    return static_cast<float>(skillFactor(SkillItemType::ElevatorManagerBurnTime__15_0__28_5));
}

double CarIdle::getSummandForIdleTypeIdAndLevel(IdleTypeIds stat, int level) const {
    if (stat == IdleTypeIds::MOVE_TIME) return TrainBalance::speedGain(level);
    OrvelLogger::Error(std::string("getSummandForIdleTypeIdAndLevel(): Unexpected type ") + toString(stat));
    return IdleNumber::NaN;
}

int CarIdle::getAmountOfMoneyWorkers(int) const { return 1; }

} // namespace quorrin
