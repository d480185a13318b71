/*
 * Answers, for one floor, the questions that IdleBase leaves to its subclasses: prices, factors,
 * worker counts, names and child objects. Most figures come from FloorBalance, looked up by stat,
 * level or thisIdle. What changes during play, such as the unlocked flag, lives in the hub's
 * record for thisIdle, and the hub also works out earnings and work time from that index. The
 * floor itself therefore keeps hardly any state here; the exception is floorHasAllWorkers, which
 * is cleared when a boost calls for another worker.
 */
#include "production/floors/floor_idle.hpp"

#include "core/logging/orvel_logger.hpp"
#include "core/scripts.hpp"
#include "core/state/game_manager.hpp"
#include "core/texts/script_texts.hpp"
#include "platform/widgets/image.hpp"
#include "production/floors/floor_balance.hpp"
#include "production/floors/floor_controler.hpp"
#include "production/hub/idle_manager.hpp"
#include "progression/skills/skill_item_type.hpp"
#include "progression/zezo/zezo_bonus_controller.hpp"

namespace quorrin {

IdleType FloorIdle::getIdleType() const {
    return IdleType::Floor;
}

// Hands out the hub's own record by reference, so callers can change the floor's state through it
// although this method is const. TriggerUpgrade depends on that when it sets the unlocked flag.
FloorIdleProps& FloorIdle::getIdleManagerIdle() const {
    return hub().productionIdlesProps.at(thisIdle);
}

bool FloorIdle::getUnlockStateForIdle() const {
    return getIdleManagerIdle().unlocked;
}

int FloorIdle::GetMaxLevel() const {
    return FloorBalance::maxLevel;
}

std::span<const IdleTypeIds> FloorIdle::getSupportedIdleTypeIds() const {
    return FloorBalance::supportedIdleTypeIdsList;
}

Handle<FloorControler> FloorIdle::grid() const {
    return object().getInParent<FloorControler>();
}

Handle<Object> FloorIdle::GetTransformOfIdle() const {
    return &object();
}

Handle<Object> FloorIdle::getManagerTransform() const {
    return child("FloorManager");
}

Handle<Object> FloorIdle::getLevelButtonTransform() const {
    return child("LevelButton");
}

// The building stage is used as an index into the grid's floorEvolutions, so that list needs an
// entry for each stage that buildingStage can return.
std::string FloorIdle::getSpriteForLevel(int level) const {
    return grid()->floorEvolutions.at(FloorBalance::buildingStage(level));
}

void FloorIdle::setSpriteOnUpgrade(int level) {
    child<Image>("FloorImage")->setSprite(getSpriteForLevel(level));
}

// thisIdle counts from zero while the title counts from one: the floor with thisIdle 0 ends in
// "1".
std::string FloorIdle::getBaseTitle() const {
    return ScriptTexts::Localize("CandyHouse") + " " + std::to_string(thisIdle + 1);
}

std::string FloorIdle::getIdleName(IdleTypeIds stat) const {
    return stat == IdleTypeIds::CAPACITY ? ScriptTexts::Localize("CashPerCandy") : IdleBase::getIdleName(stat);
}

std::string FloorIdle::nameInLevelLog() const {
    return "Floor " + name() + " with floorIdle " + std::to_string(thisIdle);
}

double FloorIdle::getStartValueForIdleId(IdleTypeIds stat, int level) {
    // The diamond price bypasses FloorBalance::startValue because it depends on the hub's present
    // idle cash. It can differ between two calls at the same level.
    if (stat == IdleTypeIds::UNLOCK_SUPER_CASH) return calcUnlockSuperCash();
    return FloorBalance::startValue(stat, thisIdle, level);
}

// The factor follows the scene passed in, not the active one, so it can be asked for a scene the
// player is not in.
double FloorIdle::getStartValueCostsFactorForScene(const std::string& sceneId) const {
    return FloorBalance::costFactor(locationOf(sceneId));
}

double FloorIdle::getFactorForIdleTypeIdAndLevel(IdleTypeIds stat, int level) const {
    return FloorBalance::levelFactor(stat, level);
}

double FloorIdle::getAbsoluteFactorForIdleTypeIdAndLevel(IdleTypeIds stat, int level) const {
    return stat == IdleTypeIds::MOVE_TIME ? FloorBalance::moveSpeed(level) : 0;
}

// The result is a multiplier, so 1 means no change. That is the answer for stats that are not
// output, when no controller is found, and while the boost is inactive; the null test has to come
// before the call on the controller.
double FloorIdle::getZezoFactorForIdleValue(IdleTypeIds stat) const {
    if (!isOutputStat(stat)) return 1;
    const Handle<ZezoBonusController> zezo = scripts<ZezoBonusController>();
    return zezo && zezo->isFloorBoostActive() ? FloorBalance::zezoFactor : 1;
}

int FloorIdle::getAmountOfMoneyWorkers(int level) const {
    return FloorBalance::workers(level);
}

double FloorIdle::calcUnlockCash() const {
    return FloorBalance::unlockCash(thisIdle);
}

double FloorIdle::calcUnlockSuperCash() const {
    return FloorBalance::unlockDiamonds(calcUnlockCash(), hub().CalculateIdleCash());
}

float FloorIdle::getEarnTime() {
    return static_cast<float>(hub().calculateFloorEarnSpeed(thisIdle));
}

// Present earnings are the case of zero levels bought, which keeps them and the upgrade preview on
// one calculation, video boost included.
IdleNumber FloorIdle::getIdleCash() {
    return getIdleCashForHigherLevel(0);
}

IdleNumber FloorIdle::getIdleCashForHigherLevel(int buyAmount) {
    return hub().CalculateFloorIdleCash(thisIdle, hub().isVideoBoostActive(), buyAmount);
}

// Compares the worker totals at the two levels: if workers() gives 2 now and 4 at the target
// level, the answer is 2. A difference above 100 is logged, and the count is still returned.
int FloorIdle::GetAmountOfNewWorkerForLevel(int levelDifference) const {
    if (levelDifference > 100) OrvelLogger::Error("Shouldnt be more than 100 levels to level in one click!!!");
    return FloorBalance::workers(getIdleLevel() + levelDifference) - FloorBalance::workers(getIdleLevel());
}

// Has a side effect besides its answer: clearing floorHasAllWorkers keeps managed workers who
// stand idle from setting out until handleAmountOfWorkers has built the newcomer and set the flag
// again. Workers already on their round carry on.
bool FloorIdle::BoostNeedsNewWorker(int oldLevel, int newLevel) {
    const bool needsWorker = FloorBalance::workers(newLevel) > FloorBalance::workers(oldLevel);
    if (needsWorker) floorHasAllWorkers = false;
    return needsWorker;
}

std::span<const int> FloorIdle::getBoostLevels() const {
    return FloorBalance::_boostLevels;
}

int FloorIdle::getDiamondsForBoost() const {
    return FloorBalance::diamondsForBoost;
}

void FloorIdle::onBoostLevelReached(int level) {
    // The houses of Popsicle Pole change their decoration at these two levels.
    if ((level == 99 || level == 399) && GameManager::getActiveSceneId() == "D2") grid()->handleFloorD2(object());
}

std::span<const ManagerEffect> FloorIdle::getAllowedEffectTypes() const {
    return FloorBalance::allowedEffectTypesList;
}

float FloorIdle::getMinEffectValue(ManagerTitle title, ManagerEffect effect) const {
    return FloorBalance::managerStrength(title, effect);
}

double FloorIdle::calcManagerEffect(ManagerEffect effect, float value) const {
    // Pairs an effect with the skill that belongs to it; the whole table goes to withManagerSkill,
    // so another effect with a skill needs only a row here.
    static constexpr ManagerSkill skills[] = {
        {ManagerEffect::EarnSpeedIncrease, SkillItemType::FloorManagerEarnSpeed__15_0__46_5},
        {ManagerEffect::MoveSpeedIncrease, SkillItemType::FloorManagerMoveSpeed__15_0__46_5},
    };
    return withManagerSkill(skills, effect, value);
}

} // namespace quorrin
