/*
 * Keeps one machine for each of the two locations, loads and saves them, sells unlocks and levels,
 * and pays out what the current machine makes. calcAndSetSCMProduction works out the rate and
 * stores it; in the city onFrame pays it out in loads, and the labels read the stored value.
 * Buying changes an element but not the stored rate, so the buyer has to call
 * calcAndSetSCMProduction afterwards, as SCMController does.
 */
#include "production_management/machine/scm_element_manager.hpp"

#include "city/state/city_manager.hpp"
#include "core/logging/orvel_logger.hpp"
#include "core/save/save_load_manager.hpp"
#include "core/scripts.hpp"
#include "core/state/game_manager.hpp"
#include "core/state/location.hpp"
#include "core/switching/scene_change_manager.hpp"
#include "core/tutorial/tutorial_controller.hpp"
#include "customisation/outfits/outfit_manager.hpp"
#include "platform/animation/animator.hpp"
#include "platform/storage/preferences.hpp"
#include "platform/widgets/label.hpp"
#include "production_management/machine/machine_layout.hpp"
#include "progression/skills/skill_tree_manager.hpp"

#include <algorithm>

namespace quorrin {
namespace {

using enum scmElementsForOutfits;

/// Seconds between two payouts.
constexpr float timeToProduce = 4;
constexpr float emptyFillTime = 0.000001f;
// StackSize is the rate divided by this, but no less than smallestStackSize: 500 per second gives
// 0.5, while 100 gives 0.2 instead of 0.1.
constexpr float ratePerStackSize = 1000;
constexpr float smallestStackSize = 0.2f;

// describeMachine unpacks the elements by position, so a changed order here would store them under
// each other's keys.
SCMElementManager::Machine newMachine() {
    return {SCMElement(FACTORY), SCMElement(CHIMNEY), SCMElement(PUMP), SCMElement(ASSEMBLY_LINE)};
}

// The prefix keeps the two machines apart in one file: the icecream chimney is stored as
// "IceChimneyIdle".
void describeMachine(Fields& f, const std::string& prefix, SCMElementManager::Machine& machine) {
    auto& [factory, chimney, pump, assemblyLine] = machine;
    f(prefix + "ChimneyIdle", chimney);
    f(prefix + "PumpIdle", pump);
    f(prefix + "AssemblyLineIdle", assemblyLine);
    f(prefix + "FactoryBuildingIdle", factory);
}

} // namespace

SCMElementManager::SCMData::SCMData() : chocolate(newMachine()), icecream(newMachine()) {}

void SCMElementManager::SCMData::describe(Fields& f) {
    if (!f.always({"FactoryBuildingIdle", "IceFactoryBuildingIdle"})) return;
    describeMachine(f, "", chocolate);
    describeMachine(f, "Ice", icecream);
}

void SCMElementManager::onCreate() {
    isCity = isCityName(object().scene().name());
    // Outside the city the animator is not looked up here, which is why later uses test it first.
    if (isCity) {
        machineAnimator = find<Animator>("SuperCandyMachine");
        if (!idleSuperCandyText) idleSuperCandyText = find<Label>("IdleSuperCandyText");
    }
    // Without a save the machines stay as SCMData built them, with each element locked and at
    // level 1.
    if (const auto saved = SaveLoadManager::LoadFromJSon<SCMData>(FileType::SuperCandyMachine))
        machines = *saved;
    else
        OrvelLogger::Info("Created new SCMElementProps");
}

void SCMElementManager::onStart() {
    // The observatory stands in the city, so skills change while the machine runs.
    SkillTreeManager::Instance().ValueChanged.add(this, [this] {
        // A rate of 0 is left alone, so a skill change does not start a machine that onStart has
        // put to rest.
        if (isCity && idleSuperCandyValue.value_or(0) > 0) calcAndSetSCMProduction();
    });
    if (!isCity || TutorialController::getTutorialStageForCity() < 0) {
        // A stored 0, unlike an empty value, makes getIdleSuperCandyProduction answer 0 instead of
        // working out a rate. It also keeps onFrame from paying.
        idleSuperCandyValue = 0;
        return;
    }
    fillTime = timeToProduce; // The first load is ready on arrival.
    for (const SCMElement& element : getSCMElementList())
        activateSpriteForElement(element);
    calcAndSetSCMProduction();
}

void SCMElementManager::onFrame() {
    if (!isCity || idleSuperCandyValue.value_or(0) <= 0) return;
    // At most one load is paid in a frame, and the count then restarts near 0, so time beyond the
    // 4 seconds is not carried over.
    if (fillTime < timeToProduce) {
        fillTime += Time::delta();
        return;
    }
    scripts<GameManager>()->addSuperCandies(totalCandiesPerLoad);
    fillTime = emptyFillTime;
}

void SCMElementManager::onGui() {
    if (idleSuperCandyText && TutorialController::getTutorialStageForCity() > 1)
        idleSuperCandyText->setText(getIdleSuperCandyProduction().ToString() + "/s");
}

void SCMElementManager::saveSCMElementsToJson() {
    SaveLoadManager::SaveToJSon(FileType::SuperCandyMachine, machines);
}

SCMElementManager::Machine& SCMElementManager::getSCMElementList() {
    return getSCMElementList(GameManager::getCurrentLocation());
}

SCMElementManager::Machine& SCMElementManager::getSCMElementList(Location location) {
    // Any location but these two is logged and gets the chocolate machine, so the caller still
    // receives a usable reference.
    if (location == Location::Location2) return machines.icecream;
    if (location != Location::Location1)
        OrvelLogger::Error("Didnt found SCMElements Lists for location = " + toString(location));
    return machines.chocolate;
}

bool SCMElementManager::unlockSCMelement(SCMElement& element) {
    // pay takes the cash, so it must come last, once the element is known to be locked.
    if (element.unlocked || !pay(element.getUnlockCost(GameManager::getCurrentLocation()))) return false;
    element.unlock();
    activateSpriteForElement(element);
    return true;
}

bool SCMElementManager::buyLevelForSCMElement(SCMElement& element) {
    if (!element.unlocked || element.levelElement >= SCMElement::maxLevel) return false;
    // The price has to be paid before upgradeLevel, which overwrites it with the one for the
    // following level.
    if (!pay(element.getUpgradeCostsForNewLevel())) return false;
    element.upgradeLevel();
    activateSpriteForElement(element);
    return true;
}

bool SCMElementManager::canUnlock(const SCMElement& element) const {
    return !element.unlocked && canPay(element.getUnlockCost(GameManager::getCurrentLocation()));
}

bool SCMElementManager::canBuyLevel(const SCMElement& element) const {
    return element.unlocked && element.levelElement < SCMElement::maxLevel &&
           canPay(element.getUpgradeCostsForNewLevel());
}

// Cash equal to the price is enough. Unlike pay, this opens no scene, so it suits conditions that
// are asked again and again.
bool SCMElementManager::canPay(const IdleNumber& price) const {
    return !(scripts<GameManager>()->getCashMoney() < price);
}

// Either takes the whole price and returns true, or takes nothing, opens the NotEnoughCash scene
// and returns false.
bool SCMElementManager::pay(const IdleNumber& price) {
    GameManager& game = *scripts<GameManager>();
    if (!canPay(price)) {
        scripts<SceneChangeManager>()->LoadSceneAdditive("NotEnoughCash");
        OrvelLogger::Info("not enough cash!!!");
        return false;
    }
    game.removeCashMoney(price);
    return true;
}

// Sums the elements with their own outfit boosts, then applies the city's factor to the sum. The
// test for unlocked is needed because a locked element already carries its starting rate of 100.
IdleNumber SCMElementManager::machineRate() {
    IdleNumber production;
    for (const SCMElement& element : getSCMElementList())
        if (element.unlocked) production += element.productionPerSecond * getBoostFactorForElement(element);
    return production * scripts<CityManager>()->getTotalBoostsFactorCity(true);
}

void SCMElementManager::calcAndSetSCMProduction() {
    idleSuperCandyValue = machineRate();
    // One load is what the machine makes in 4 seconds: 7.1875 per second gives 28.75.
    totalCandiesPerLoad = *idleSuperCandyValue * timeToProduce;

    const auto rate = static_cast<float>(*idleSuperCandyValue);
    if (machineAnimator) machineAnimator->setFloat("StackSize", std::max(rate / ratePerStackSize, smallestStackSize));
    Preferences::setFloat("IdleSuperCandy", rate);
}

// Works the rate out only if none is stored yet. After that, a new level or outfit shows here once
// calcAndSetSCMProduction has run again.
IdleNumber SCMElementManager::getIdleSuperCandyProduction() {
    if (!idleSuperCandyValue) calcAndSetSCMProduction();
    return *idleSuperCandyValue;
}

// Boosts multiply rather than add: with 2 for ALL_ELEMENTS and 1.5 for PUMP, the pump gets 3 and
// the others 2. Without a matching boost the factor is 1.
double SCMElementManager::getBoostFactorForElement(const SCMElement& element) const {
    double product = 1;
    for (const auto& [boosted, factor] : scripts<OutfitManager>()->getBoostedSCMElements())
        if (boosted == ALL_ELEMENTS || boosted == element.getElementType()) product *= factor;
    return product;
}

std::string SCMElementManager::getActivatedSpriteForElement(const std::string& elementName, int level) {
    const Machine& machine = getSCMElementList();
    const auto named = std::ranges::find(machine, elementName, &SCMElement::getElementName);
    // An unknown name falls back to the last element, the assembly line.
    const SCMElement& element = named == machine.end() ? machine.back() : *named;
    // The stage comes from the given level and not from getStage, which is 0 for a locked element,
    // so a locked one has a picture too.
    return machineElementIcon(GameManager::getCurrentLocation(), element.getElementType(),
                              element.getStageForLevel(level));
}

// Hands the animator the element's stage, which is 0 while it is locked; without an animator
// nothing happens.
void SCMElementManager::activateSpriteForElement(const SCMElement& element) {
    if (machineAnimator) machineAnimator->setInteger(element.getAnimatorParameter(), element.getStage());
}

} // namespace quorrin
