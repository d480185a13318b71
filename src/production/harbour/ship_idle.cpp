#include "production/harbour/ship_idle.hpp"

#include "core/texts/script_texts.hpp"
#include "platform/widgets/image.hpp"
#include "production/harbour/harbour_balance.hpp"
#include "production/harbour/ship_controler.hpp"
#include "production/hub/idle_manager.hpp"
#include "progression/skills/skill_item_type.hpp"
#include "progression/zezo/zezo_bonus_controller.hpp"

namespace quorrin {

IdleType ShipIdle::getIdleType() const {
    return IdleType::Base;
}

BaseIdleProps& ShipIdle::getIdleManagerIdle() const {
    return hub().harbourIdleProps;
}

std::span<const IdleTypeIds> ShipIdle::getSupportedIdleTypeIds() const {
    return HarbourBalance::supportedIdleTypeIdsList;
}

ShipControler& ShipIdle::controller() const {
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
    return controller().harbourEvolutions.at(HarbourBalance::buildingStage(level));
}

void ShipIdle::setSpriteOnUpgrade(int level) {
    controller().child<Image>("Harbour")->setSprite(getSpriteForLevel(level));
}

void ShipIdle::setMoveSpeedForWorkers(float speed) {
    controller().setShipMoveSpeed(speed);
}

std::string ShipIdle::getBaseTitle() const {
    return ScriptTexts::Localize("Ship");
}

double ShipIdle::getStartValueForIdleId(IdleTypeIds stat, int level) {
    return HarbourBalance::startValue(stat, level);
}

double ShipIdle::getFactorForIdleTypeIdAndLevel(IdleTypeIds stat, int level) const {
    return HarbourBalance::levelFactor(stat, level);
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

std::span<const int> ShipIdle::getBoostLevels() const {
    return HarbourBalance::_boostLevels;
}

float ShipIdle::getMinEffectValue(ManagerTitle title, ManagerEffect effect) const {
    return HarbourBalance::managerStrength(title, effect);
}

double ShipIdle::calcManagerEffect(ManagerEffect effect, float value) const {
    using enum SkillItemType;
    switch (effect) {
    case ManagerEffect::LoadSpeedIncrease: return value * skillFactor(BaseManagerLoadSpeed__15_0__46_5);
    case ManagerEffect::MoveSpeedIncrease: return value * skillFactor(BaseManagerMoveSpeed__18_5__50_0);
    default: return value;
    }
}

float ShipIdle::getEffectTimeSkillFactor() const {
    return static_cast<float>(skillFactor(SkillItemType::BaseManagerBoostTime__20_0__51_5));
}

float ShipIdle::getCoolDownTimeSkillFactor() const {
    return static_cast<float>(skillFactor(SkillItemType::BaseManagerCoolDownTime__15_0__28_5));
}

int ShipIdle::getAmountOfMoneyWorkers(int level) const {
    return HarbourBalance::workers(level);
}

} // namespace quorrin
