/*
 * Answers the questions that IdleBase asks about a transport, for train and harbour alike. What
 * differs between the two comes from the terms, and what they share from TransportBalance. The
 * terms are held by reference and must outlive the element. Subclasses add whether Zezo boosts
 * them.
 */
#include "production/elements/transport_idle.hpp"

#include "core/scripts.hpp"
#include "core/texts/script_texts.hpp"
#include "platform/widgets/image.hpp"
#include "production/elements/transport_balance.hpp"
#include "progression/zezo/zezo_bonus_controller.hpp"

namespace quorrin {

int TransportIdle::GetMaxLevel() const {
    return TransportBalance::maxLevel;
}

std::span<const IdleTypeIds> TransportIdle::getSupportedIdleTypeIds() const {
    return terms.stats;
}

std::string TransportIdle::getBaseTitle() const {
    return ScriptTexts::Localize(terms.titleKey);
}

double TransportIdle::getStartValueForIdleId(IdleTypeIds stat, int level) {
    return terms.startValue(stat, level);
}

double TransportIdle::getStartValueCostsFactorForScene(const std::string& sceneId) const {
    // In Location2, the start cost of 936 at level 121 becomes 1301.04 before level growth.
    return TransportBalance::costFactor(locationOf(sceneId));
}

double TransportIdle::getFactorForIdleTypeIdAndLevel(IdleTypeIds stat, int level) const {
    // A 0 sends levelPart on to the summand, which this class leaves at NaN, so the stat then does
    // not grow.
    return terms.levelFactor(stat, level);
}

double TransportIdle::getZezoFactorForIdleValue(IdleTypeIds stat) const {
    if (!isOutputStat(stat)) return 1;
    const Handle<ZezoBonusController> zezo = scripts<ZezoBonusController>();
    // Without a controller there is no boost and the factor stays neutral.
    return zezo && isBoostedBy(*zezo) ? TransportBalance::zezoFactor : 1;
}

IdleNumber TransportIdle::getCurrentIdleCapacity() {
    return getIdleValue(IdleTypeIds::CAPACITY, getIdleLevel());
}

int TransportIdle::GetAmountOfNewWorkerForLevel(int levelDifference) const {
    // Counts the multiples of seven that are crossed: from level 5, three more levels give (3 + 5)
    // / 7, so one resident.
    return TransportBalance::newResidents(getIdleLevel(), levelDifference);
}

std::span<const int> TransportIdle::getBoostLevels() const {
    return terms.boostLevels;
}

int TransportIdle::getDiamondsForBoost() const {
    return TransportBalance::diamondsForBoost;
}

std::span<const ManagerEffect> TransportIdle::getAllowedEffectTypes() const {
    return TransportBalance::allowedEffectTypesList;
}

float TransportIdle::getMinEffectValue(ManagerTitle title, ManagerEffect effect) const {
    return terms.managerStrength(title, effect);
}

double TransportIdle::calcManagerEffect(ManagerEffect effect, float value) const {
    // The cost effect does not pass through here, as getManagerValue handles it directly.
    return withManagerSkill(terms.managerSkills, effect, value);
}

float TransportIdle::getEffectTimeSkillFactor() const {
    return static_cast<float>(skillFactor(terms.effectTimeSkill));
}

float TransportIdle::getCoolDownTimeSkillFactor() const {
    return terms.coolDownTimeSkill ? static_cast<float>(skillFactor(*terms.coolDownTimeSkill)) : 1;
}

void TransportIdle::setSpriteOnUpgrade(int level) {
    GetTransformOfIdle()->get<Image>()->setSprite(getSpriteForLevel(level));
}

} // namespace quorrin
