/*
 * Derives a manager's phase from a single time stamp, where 0 means ready. With an effect of 60
 * seconds and a cool-down of 120, the manager is active up to 60, cools down up to 180 and is
 * ready after that. Nothing ticks in between: getSecondsPassed clears the stamp when it is asked
 * after the end, so even queries can change the object.
 */
#include "production_management/managers/manager_object.hpp"

#include "core/texts/script_texts.hpp"
#include "platform/storage/fields.hpp"
#include "platform/text/numbers.hpp"
#include "production/elements/idle_base.hpp"

#include <fmt/core.h>

namespace quorrin {

void ManagerObject::describe(Fields& f) {
    f("activationTimeTicks", activationTimeTicks);
    f("coolDownTime", coolDownTime);
    f("effectTime", effectTime);
    f("effectType", effectType);
    f("effectValue", effectValue);
    f("justChangedState", justChangedState);
    f("needsCalculation", needsCalculation);
    f("managerName", managerName);
    f("priceOfManager", priceOfManager);
    f("spriteIndex", spriteIndex);
    f("title", title);
    // Effect 2, for example, has no name and fails this check.
    f.require(*toString(effectType) != '\0' && *toString(title) != '\0');
}

void ManagerObject::belongsTo(IdleBase* idleBase) {
    _idleBase = idleBase;
}

void ManagerObject::activateManager() {
    activationTimeTicks = Time::clock();
}

float ManagerObject::getEffectTime() const {
    return _idleBase ? effectTime * _idleBase->getEffectTimeSkillFactor() : effectTime;
}

// Dividing shortens the wait: a factor of 1.25 turns 100 seconds into 80.
float ManagerObject::scaledCoolDownTime() const {
    return _idleBase ? coolDownTime / _idleBase->getCoolDownTimeSkillFactor() : coolDownTime;
}

// The time is taken before the stamp is cleared, so a finished cycle still returns its old length.
// Callers must look at the stamp again afterwards.
float ManagerObject::getSecondsPassed() {
    const auto passed = static_cast<float>(secondsBetween(activationTimeTicks, Time::clock()));
    if (activationTimeTicks != 0 && getEffectTime() + scaledCoolDownTime() < passed) activationTimeTicks = 0;
    return passed;
}

bool ManagerObject::isActive() {
    if (activationTimeTicks == 0) return false;
    const float passed = getSecondsPassed();
    return activationTimeTicks > 0 && passed <= getEffectTime();
}

bool ManagerObject::isCoolingDown() {
    const float sinceEffectEnded = getSecondsPassed() - getEffectTime();
    // Holds during the whole effect and for one second after it, so asking this also raises
    // needsCalculation.
    if (sinceEffectEnded <= 1 || justChangedState) {
        needsCalculation = true;
        justChangedState = false;
    }
    return activationTimeTicks > 0 && sinceEffectEnded > 0;
}

float ManagerObject::getRemainingEffectTime() {
    return isActive() ? getEffectTime() - getSecondsPassed() : getEffectTime();
}

float ManagerObject::getRemainingCoolingDownTime() {
    const float sinceEffectEnded = getSecondsPassed() - getEffectTime();
    const bool coolsDown = activationTimeTicks > 0 && sinceEffectEnded > 0;
    // With the times above, 90 seconds after activation the effect ended 30 ago and 90 remain.
    return coolsDown ? scaledCoolDownTime() - sinceEffectEnded : scaledCoolDownTime();
}

std::string ManagerObject::getRemainingEffectTimeString() {
    return SecondsToTimeString(getRemainingEffectTime());
}

std::string ManagerObject::getRemainingCoolingDownTimeString() {
    return SecondsToTimeString(getRemainingCoolingDownTime());
}

std::string ManagerObject::GetEffectTimeString(bool showManagerEffectTime) {
    if (showManagerEffectTime) return ScriptTexts::Localize("Burn") + ": " + getRemainingEffectTimeString();
    return ScriptTexts::Localize("Wait") + ": " + getRemainingCoolingDownTimeString();
}

std::string ManagerObject::SecondsToTimeString(float seconds) {
    const int whole = truncateToInt(seconds);
    // There are no hours: 3605 gives "60m05s".
    return whole >= 60 ? fmt::format("{}m{:02}s", whole / 60, whole % 60) : fmt::format("{:02}s", whole % 60);
}

std::string ManagerObject::getTitleString() const {
    return ScriptTexts::Localize(toString(title));
}

std::string ManagerObject::getSprite() const {
    // The clamp keeps the index within 0 to 5, so 9 shows portrait 5.
    return fmt::format("figures/managers/{}{}", toString(title), std::clamp(spriteIndex, 0, portraitsPerTitle - 1));
}

std::string ManagerObject::getFigureSprite() const {
    return getSprite() + "_figure";
}

} // namespace quorrin
