#include "production/train/car_idle.hpp"

#include "core/logging/orvel_logger.hpp"
#include "core/texts/script_texts.hpp"
#include "platform/widgets/image.hpp"
#include "production/hub/idle_manager.hpp"
#include "production/train/car_controler.hpp"
#include "production/train/train_balance.hpp"
#include "progression/skills/skill_item_type.hpp"
#include "progression/zezo/zezo_bonus_controller.hpp"

namespace quorrin {

IdleType CarIdle::getIdleType() const {
    return IdleType::Car;
}

CarIdleProps& CarIdle::getIdleManagerIdle() const {
    return hub().carIdleProps;
}

std::span<const IdleTypeIds> CarIdle::getSupportedIdleTypeIds() const {
    return TrainBalance::supportedIdleTypeIdsList;
}

CarControler& CarIdle::controller() const {
    if (!carControler) carControler = object().getInParent<CarControler>();
    return *carControler;
}

Handle<Object> CarIdle::GetTransformOfIdle() const {
    return controller().child("CarToHarbourStation");
}

Handle<Object> CarIdle::getManagerTransform() const {
    return controller().getManagerTransform();
}

std::string CarIdle::getSpriteForLevel(int level) const {
    return controller().trainStationEvolutions.at(TrainBalance::buildingStage(level));
}

void CarIdle::setSpriteOnUpgrade(int level) {
    controller().child<Image>("CarToHarbourStation")->setSprite(getSpriteForLevel(level));
}

void CarIdle::setMoveSpeedForWorkers(float speed) {
    controller().setCarMoveSpeed(speed);
}

std::string CarIdle::getBaseTitle() const {
    return ScriptTexts::Localize("Train");
}

double CarIdle::getStartValueForIdleId(IdleTypeIds stat, int level) {
    return TrainBalance::startValue(stat, level);
}

double CarIdle::getFactorForIdleTypeIdAndLevel(IdleTypeIds stat, int level) const {
    return TrainBalance::levelFactor(stat, level);
}

bool CarIdle::isBoostedBy(const ZezoBonusController& zezo) const {
    return zezo.isTrainBoostActive();
}

IdleNumber CarIdle::getIdleCash() {
    return hub().CalculateTrainIdleCash(hub().isVideoBoostActive());
}

IdleNumber CarIdle::getIdleCashForHigherLevel(int buyAmount) {
    return hub().CalculateTrainIdleCash(hub().isVideoBoostActive(), buyAmount);
}

std::span<const int> CarIdle::getBoostLevels() const {
    return TrainBalance::_boostLevels;
}

float CarIdle::getMinEffectValue(ManagerTitle title, ManagerEffect effect) const {
    return TrainBalance::managerStrength(title, effect);
}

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

int CarIdle::getAmountOfMoneyWorkers(int) const {
    return 1;
}

} // namespace quorrin
