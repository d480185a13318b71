// From an element's balance tables to its live stat values.
#include "city/happiness/happiness_controller.hpp"
#include "core/logging/orvel_logger.hpp"
#include "core/scripts.hpp"
#include "core/state/game_scene_manager.hpp"
#include "customisation/candy/candy_boosts.hpp"
#include "customisation/outfits/outfit_manager.hpp"
#include "production/elements/idle_base.hpp"
#include "production/hub/idle_manager.hpp"
#include "progression/prestige/prestige.hpp"
#include "progression/skills/skill_tree_manager.hpp"

#include <fmt/core.h>

namespace quorrin {
namespace {

// The lower limit for what getIdleValue returns, prices and speeds alike. A stat whose start value
// is 0 therefore still comes out as 0.1.
constexpr double smallestValue = 0.1;

double prestigeFactor(const std::string& sceneId, int counter) {
    if (Prestige::getPrestigeFactorListForScene(sceneId).empty())
        OrvelLogger::Warning(
            fmt::format("Cannot retrieve Prestige Factor for Scene: {} and Index: {}", sceneId, counter));
    // An empty list is only logged; the lookup still runs and its answer is used.
    return Prestige::getFactor(sceneId, counter);
}

// Happiness touches the output stats and the move speed, but no price and no head count. A factor
// of 0 counts as neutral, since it would otherwise wipe out the stat.
double happinessFactor(IdleTypeIds stat) {
    if (!isOutputStat(stat) && stat != IdleTypeIds::MOVE_TIME) return 1;
    const double factor = scripts<HappinessController>()->getHappinessFactor();
    return factor != 0 ? factor : 1;
}

} // namespace

IdleNumber IdleBase::getIdleValue(IdleTypeIds stat, int level, bool includePrestige) {
    double value = baseValue(stat, level, includePrestige) * getManagerValue(stat) * getOutfitFactorForIdleType(stat) *
                   getCandyFactorForIdleType(stat);
    // A preview of a higher level must not speed the figures up.
    if (stat == IdleTypeIds::MOVE_TIME && level == getIdleLevel()) setMoveSpeedForWorkers(static_cast<float>(value));
    // These two factors join after the workers got their speed, so setMoveSpeedForWorkers receives
    // a figure without them and without the lower limit.
    value = value * getZezoFactorForIdleValue(stat) * happinessFactor(stat);
    return std::max(value, smallestValue);
}

// Keeps the results that include prestige, per stat and level. A kept figure carries the scene's
// cost factor and the prestige of the moment it was computed, so it goes stale when either
// changes. Manager, outfit and candy factors are multiplied in by getIdleValue instead and take
// effect at once.
double IdleBase::baseValue(IdleTypeIds stat, int level, bool includePrestige) {
    // The diamond price follows the idle cash.
    if (stat == IdleTypeIds::UNLOCK_SUPER_CASH || level < 0 || !includePrestige)
        return getIdleValueIntern(stat, level, includePrestige);
    auto& values = cashedIdleValues[static_cast<int>(stat)];
    // If level 5 is asked for first, the list grows to six entries and 0 to 4 stay unset until
    // they are needed.
    if (level >= std::ssize(values)) values.resize(level + 1);
    if (!values[level]) values[level] = getIdleValueIntern(stat, level, true);
    return *values[level];
}

double IdleBase::getIdleValueIntern(IdleTypeIds stat, int level, bool includePrestige) {
    if (stat == IdleTypeIds::AMOUNT_MONEY_MOVERS) return getAmountOfMoneyWorkers(level);
    // A positive absolute figure is final: start value, scene cost factor, prestige and level
    // growth are all passed over.
    if (const double absolute = getAbsoluteFactorForIdleTypeIdAndLevel(stat, level); absolute > 0) return absolute;

    double value = getStartValueForIdleId(stat, level);
    if (stat == IdleTypeIds::LEVEL_UP_COST || stat == IdleTypeIds::UNLOCK_CASH)
        value *= getStartValueCostsFactorForScene(GameSceneManager::GetSceneId());
    if (includePrestige && isOutputStat(stat))
        value *= prestigeFactor(GameSceneManager::GetSceneId(), hub().getPrestigeCounterForScene());

    const IdleValueComponents part = levelPart(stat, level);
    if (part.opMode == OpMode::Mult) return value * part.opValue;
    return part.opMode == OpMode::Add ? value + part.opValue : value;
}

// Gives the growth from level 1 up to this level as one running product or sum. Each level is
// built from the one before and kept, so only levels beyond the highest one asked for cost work.
// With a factor of 1.5 at levels 1 and 2, level 2 holds 2.25 and a start value of 100 becomes 225.
IdleBase::IdleValueComponents IdleBase::levelPart(IdleTypeIds stat, int level) {
    if (level <= 0) return {};
    auto& parts = internLevelDictionary[static_cast<int>(stat)];
    if (parts.empty()) parts.emplace_back();
    for (int next = static_cast<int>(parts.size()); next <= level; ++next) {
        IdleValueComponents part = parts.back();
        if (const double factor = getFactorForIdleTypeIdAndLevel(stat, next); factor != 0) {
            // Level 1 settles whether the stat multiplies or adds, and starts from the neutral
            // value; later levels copy that mode.
            if (next == 1) part = {OpMode::Mult, 1};
            part.opValue *= factor;
        } else if (const double summand = getSummandForIdleTypeIdAndLevel(stat, next); !std::isnan(summand)) {
            if (next == 1) part = {OpMode::Add, 0};
            part.opValue += summand;
        }
        // A level with neither factor nor summand repeats its predecessor, which keeps the index
        // equal to the level.
        parts.push_back(part);
    }
    return parts[level];
}

// NaN stands for "no summand", which leaves 0 free as a real one.
double IdleBase::getSummandForIdleTypeIdAndLevel(IdleTypeIds, int) const {
    return IdleNumber::NaN;
}

// The cast comparison relies on ManagerEffect and IdleTypeIds giving matching entries the same
// number; renumbering one of them would attach effects to the wrong stats.
ManagerObject* IdleBase::activeManagerFor(IdleTypeIds stat) const {
    ManagerObject* manager = getIdleManagerIdle().getManager();
    const bool matches = manager && static_cast<int>(manager->effectType) == static_cast<int>(stat);
    return matches && manager->isActive() ? manager : nullptr;
}

double IdleBase::getManagerValue(IdleTypeIds stat) const {
    const ManagerObject* manager = activeManagerFor(stat);
    if (!manager) return 1;
    if (stat != IdleTypeIds::LEVEL_UP_COST) return calcManagerEffect(manager->effectType, manager->effectValue);
    // The effect is the share taken off: 0.25 leaves 0.75 of the price. Exactly 1 leaves the price
    // unchanged instead of making it 0.
    return manager->effectValue == 1 ? 1 : 1.0 - manager->effectValue;
}

double IdleBase::getOutfitFactorForIdleType(IdleTypeIds stat) const {
    // Outfits lower the price of a whole purchase instead.
    if (stat == IdleTypeIds::LEVEL_UP_COST) return 1;
    const std::shared_ptr<Outfit> outfit = OutfitManager::getActiveOutfitForIdleType(getIdleType());
    if (!outfit) return 1;
    // Rarity and level count for output stats only, while the colour factor can raise any stat in
    // its table.
    const double levelFactor =
        isOutputStat(stat) ? OutfitManager::getFactor4RarityAndLevel(outfit->rarityType, outfit->level) : 1;
    return levelFactor * outfitColorFactor(stat);
}

double IdleBase::outfitColorFactor(IdleTypeIds stat) const {
    const auto& factors = scripts<OutfitManager>()->getBoostedIdleTypeIdsForIdleType(getIdleType());
    const auto entry = factors.find(stat);
    return entry == factors.end() ? 1 : entry->second;
}

double IdleBase::getCandyFactorForIdleType(IdleTypeIds stat) const {
    return isOutputStat(stat) ? CandyBoosts::getTotalBoostForIdlyType(getIdleType()) : 1;
}

double IdleBase::skillFactor(SkillItemType skill) {
    return SkillTreeManager::Instance().getSkillFactor(skill);
}

// The first entry for the effect decides; an effect without an entry keeps its plain strength.
double IdleBase::withManagerSkill(std::span<const ManagerSkill> skills, ManagerEffect effect, float value) {
    for (const ManagerSkill& entry : skills)
        if (entry.effect == effect) return value * skillFactor(entry.skill);
    return value;
}

// Asking for the current level also hands the workers their speed, as a side effect of
// getIdleValue.
float IdleBase::currentMoveSpeed() {
    return static_cast<float>(getIdleValue(IdleTypeIds::MOVE_TIME, getIdleLevel()));
}

} // namespace quorrin
