/*
 * Supplies the train's side of TransportIdle: its balance tables, its props in the hub and its
 * links to the scene. The constructor hands over trainTerms, and the overrides answer from
 * TrainBalance, the hub or the CarControler above this object. Movement stays with that
 * controller; a new speed is passed on to it through setMoveSpeedForWorkers().
 */
#include "production/train/car_idle.hpp"

#include "core/logging/orvel_logger.hpp"
#include "production/hub/idle_manager.hpp"
#include "production/train/car_controler.hpp"
#include "production/train/train_balance.hpp"
#include "progression/skills/skill_item_type.hpp"
#include "progression/zezo/zezo_bonus_controller.hpp"

namespace quorrin {
namespace {

constexpr ManagerSkill managerSkills[] = {
    {ManagerEffect::CapacityIncrease, SkillItemType::ElevatorManagerCapacity__15_0__46_5},
    {ManagerEffect::LoadSpeedIncrease, SkillItemType::ElevatorManagerLoadSpeed__15_0__49_5},
    {ManagerEffect::MoveSpeedIncrease, SkillItemType::ElevatorManagerMoveSpeed__15_0__46_5},
};

// The stats, boost levels and growth functions all come from TrainBalance, so tuning belongs there
// and not here.
constexpr TransportTerms trainTerms{
    .stats = TrainBalance::supportedIdleTypeIdsList,
    .boostLevels = TrainBalance::_boostLevels,
    .startValue = TrainBalance::startValue,
    .levelFactor = TrainBalance::levelFactor,
    .managerStrength = TrainBalance::managerStrength,
    .managerSkills = managerSkills,
    .effectTimeSkill = SkillItemType::ElevatorManagerBurnTime__15_0__28_5,
    .coolDownTimeSkill = std::nullopt,
    .titleKey = "Train",
};

} // namespace

CarIdle::CarIdle() : TransportIdle(trainTerms) {}

IdleType CarIdle::getIdleType() const {
    return IdleType::Car;
}

CarIdleProps& CarIdle::getIdleManagerIdle() const {
    return hub().carIdleProps;
}

CarControler& CarIdle::controller() const {
    // Looked up on first use and then kept, which is why the handle is mutable. A CarControler
    // must exist among the parents, as the result is dereferenced unchecked.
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
    // The stage is 0, 1 or 2, so trainStationEvolutions needs three entries; at() throws if the
    // one asked for is missing.
    return controller().trainStationEvolutions.at(TrainBalance::buildingStage(level));
}

void CarIdle::setMoveSpeedForWorkers(float speed) {
    controller().setCarMoveSpeed(speed);
}

bool CarIdle::isBoostedBy(const ZezoBonusController& zezo) const {
    return zezo.isTrainBoostActive();
}

IdleNumber CarIdle::getIdleCash() {
    return hub().CalculateTrainIdleCash(hub().isVideoBoostActive());
}

IdleNumber CarIdle::getIdleCashForHigherLevel(int buyAmount) {
    // The same sum as getIdleCash(), with buyAmount passed along, so that both figures rest on the
    // same boost state and can be compared.
    return hub().CalculateTrainIdleCash(hub().isVideoBoostActive(), buyAmount);
}

double CarIdle::getSummandForIdleTypeIdAndLevel(IdleTypeIds stat, int level) const {
    // Speed is the one stat that grows by addition here. It has no factor in
    // TrainBalance::levelFactor(), which returns 0 for it.
    if (stat == IdleTypeIds::MOVE_TIME) return TrainBalance::speedGain(level);
    OrvelLogger::Error(std::string("getSummandForIdleTypeIdAndLevel(): Unexpected type ") + toString(stat));
    // NaN follows the logged error, so a wrong stat does not pass for a gain of zero.
    return IdleNumber::NaN;
}

int CarIdle::getAmountOfMoneyWorkers(int) const {
    return 1;
}

} // namespace quorrin
