/*
 * Fits the harbour into the shared levelling and managing of TransportIdle. The constant terms
 * give the base class the harbour's tables and skills, while the overrides forward to
 * ShipControler for scene objects and to the hub for the saved record and the cash sums. Speed
 * goes both ways: the base class pushes changes to the ship, and others read it through
 * getMoveSpeed().
 */
#include "production/harbour/ship_idle.hpp"

#include "production/harbour/harbour_balance.hpp"
#include "production/harbour/ship_controler.hpp"
#include "production/hub/idle_manager.hpp"
#include "progression/skills/skill_item_type.hpp"
#include "progression/zezo/zezo_bonus_controller.hpp"

namespace quorrin {
namespace {

constexpr ManagerSkill managerSkills[] = {
    {ManagerEffect::LoadSpeedIncrease, SkillItemType::BaseManagerLoadSpeed__15_0__46_5},
    {ManagerEffect::MoveSpeedIncrease, SkillItemType::BaseManagerMoveSpeed__18_5__50_0},
};

// The tables and functions are handed over by name, so a change in HarbourBalance reaches the base
// class without a change here.
constexpr TransportTerms harbourTerms{
    .stats = HarbourBalance::supportedIdleTypeIdsList,
    .boostLevels = HarbourBalance::_boostLevels,
    .startValue = HarbourBalance::startValue,
    .levelFactor = HarbourBalance::levelFactor,
    .managerStrength = HarbourBalance::managerStrength,
    .managerSkills = managerSkills,
    .effectTimeSkill = SkillItemType::BaseManagerBoostTime__20_0__51_5,
    .coolDownTimeSkill = SkillItemType::BaseManagerCoolDownTime__15_0__28_5,
    .titleKey = "Ship",
};

} // namespace

ShipIdle::ShipIdle() : TransportIdle(harbourTerms) {}

IdleType ShipIdle::getIdleType() const {
    return IdleType::Base;
}

BaseIdleProps& ShipIdle::getIdleManagerIdle() const {
    return hub().harbourIdleProps;
}

ShipControler& ShipIdle::controller() const {
    // Looked up on first use and then kept; the handle is mutable because const getters come
    // through here.
    if (!shipControler) shipControler = object().getInParent<ShipControler>();
    return *shipControler;
}

Handle<Object> ShipIdle::GetTransformOfIdle() const {
    return controller().child("Harbour");
}

Handle<Object> ShipIdle::getManagerTransform() const {
    return controller().getManagerTransform();
}

std::string ShipIdle::getSpriteForLevel(int level) const {
    // The stages run from 0 to 2, so the list needs three entries. Level 148 still shows the first
    // and level 149 the second.
    return controller().harbourEvolutions.at(HarbourBalance::buildingStage(level));
}

void ShipIdle::setMoveSpeedForWorkers(float speed) {
    // Only the ship is told. The harbour workers fetch the speed themselves in
    // TransportWorker::setMoveSpeed().
    controller().setShipMoveSpeed(speed);
}

bool ShipIdle::isBoostedBy(const ZezoBonusController& zezo) const {
    return zezo.isShipBoostActive();
}

IdleNumber ShipIdle::getIdleCash() {
    return hub().CalculateBaseIdleCash(hub().isVideoBoostActive());
}

IdleNumber ShipIdle::getIdleCashForHigherLevel(int buyAmount) {
    return hub().CalculateBaseIdleCash(hub().isVideoBoostActive(), buyAmount);
}

int ShipIdle::getAmountOfMoneyWorkers(int level) const {
    return HarbourBalance::workers(level);
}

} // namespace quorrin
