/*
 * Turns a task type and its indicator into one number that can be held against the task's target.
 * `attach` fills either the city handle or the two production handles, depending on the active
 * scene, and has to run before kinds tied to that scene are read; until then they give 0. `read`
 * answers the kinds that do not depend on the sort of scene first, then passes the rest to the
 * city or production reader. Yes-or-no goals read as 1 or 0. `resetCounter` is static and needs no
 * attached scene.
 */
#include "quests/tasks/task_meter.hpp"

#include "city/buildings/buildings.hpp"
#include "city/state/city_controller.hpp"
#include "city/state/city_manager.hpp"
#include "core/scripts.hpp"
#include "core/state/game_manager.hpp"
#include "core/state/game_scene_manager.hpp"
#include "core/state/location.hpp"
#include "customisation/chests/chest_manager.hpp"
#include "production/hub/idle_manager.hpp"
#include "production_management/machine/scm_element_manager.hpp"
#include "progression/zezo/zezo_bonus_state.hpp"

namespace quorrin {
namespace {

using enum TaskType;

template <class List>
bool holds(const List& list, int index) {
    // std::ssize is signed, so a negative index is compared as negative instead of turning into a
    // huge unsigned value.
    return index >= 0 && index < std::ssize(list);
}

int counterAt(const std::vector<int>& counters, int index) {
    return holds(counters, index) ? counters[index] : 0;
}

int machineLevel(int element) {
    // The machine may be absent, or have fewer elements than the indicator asks for; both read as
    // level 0.
    const auto machine = scripts<SCMElementManager>();
    return machine && holds(machine->getSCMElementList(), element) ? machine->getSCMElementAtIndex(element).levelElement
                                                                   : 0;
}

bool isBuilt(const auto& building) {
    return building && building->isUnlocked;
}

int levelOf(const auto& building) {
    return building ? building->level : 0;
}

} // namespace

void TaskMeter::attach() {
    if (isCityName(GameManager::getActiveSceneId())) {
        city = find<CityController>("CityCanvas");
    } else {
        // Both handles are looked up together because `read` tests only hub, while readProduction
        // uses productionScene as well.
        hub = scripts<IdleManager>();
        productionScene = scripts<GameSceneManager>();
    }
}

double TaskMeter::read(TaskType type, int indicator) const {
    switch (type) {
    case EARN_CASH: return GameManager::getRecentlyEarnedCash();
    case UNLOCK_NEW_LOCATION:
    case UPGRADE_LOCATION: return readLocation(type, getSceneIdBySpecialIndicator(indicator));
    case UPGRADE_SCM: return machineLevel(indicator);
    case SPECIAL_ACTIVATE_MANAGER_BOOST: return IdleManager::getActivtedManagerCounter();
    case SPECIAL_WATCH_ZEZO_BOOST: return ZezoBonusState::getZezoBoostCounter();
    case SPECIAL_BOOST_PRODUCTION: return counterAt(IdleManager::getBoostCounterForProduction(), indicator);
    case SPECIAL_BOOST_CITY: return counterAt(CityManager::CityBoostCounterForQuest(), indicator);
    case SPECIAL_BUY_FOR_GEMS: return GameManager::getRecentlySpentDiamonds();
    case SPECIAL_OPEN_CHESTS: return scripts<ChestManager>()->getListOfCountersForOpeningChestsAtIndex(indicator);
    case SPECIAL_DOUBLE_OFFLINE_TIME: return GameManager::getWelcomeBackBoostCounter();
    default: break;
    }
    if (city) return readCity(type, indicator);
    return hub ? readProduction(type, indicator) : 0;
}

double TaskMeter::readProduction(TaskType type, int indicator) const {
    const auto& floors = hub->productionIdlesProps;
    switch (type) {
    case HIRE_MANAGERS: return hub->getTotalMangersInScene();
    case UNLOCK_PRODUCTION_FACILITY: return hub->getAmountOfUnlockedFloors();
    // idleLevel counts from 0, so a stored 9 reads as level 10. A floor that does not exist reads
    // as 0, which keeps it apart from one at its first level. Train and ship add 1 for the same
    // reason.
    case LEVEL_PRODUCTION: return holds(floors, indicator) ? floors[indicator].idleLevel + 1 : 0;
    case LEVEL_TRAIN: return hub->carIdleProps.idleLevel + 1;
    case LEVEL_SHIP: return hub->harbourIdleProps.idleLevel + 1;
    // The comparison turns into 1 or 0: with indicator 2, a blockade number of 1 reads as 0, and 2
    // or more as 1.
    case REMOVE_BLOCKADE: return productionScene->getBlockadeNr() >= indicator;
    case SPECIAL_FIND_EXECUTIVE_MANAGER: return hub->getAllManagersWithTitle(indicator);
    default: return 0;
    }
}

double TaskMeter::readCity(TaskType type, int indicator) const {
    switch (type) {
    // The indicator is a number of hours here: 2 stands for 7200 seconds, so a supply of 7199
    // seconds reads as 0 and one of 7200 as 1.
    case ACTIVATE_SUPPLY: return totalSupplySeconds() >= getSecondsBySpecialIndicators(indicator);
    case ACTIVATE_ENTERTAINMENT_SUPPLY:
        return city->getEntertainmentWithLongestFillTime() >= getSecondsBySpecialIndicators(indicator);
    case UNLOCK_ENTERTAINMENT_SUPPLY: return isBuilt(city->getEntertainmentAtIndex(indicator));
    case UNLOCK_SPECIAL_BUILDING: return isBuilt(scripts<CityManager>()->getSpecialBuilding(indicator));
    case UNLOCK_CITY_HOUSE: return isBuilt(city->getHouseAtIndex(indicator));
    case UNLOCK_FOOD_SUPPLY: return isBuilt(city->getFoodSupplyAtIndex(indicator));
    case UPGRADE_HOUSE: return levelOf(city->getHouseAtIndex(indicator));
    case UPGRADE_FOOD_SUPPLY: return levelOf(city->getFoodSupplyAtIndex(indicator));
    case UPGRADE_ENTERTAINMENT_SUPPLY: return levelOf(city->getEntertainmentAtIndex(indicator));
    default: return 0;
    }
}

double TaskMeter::readLocation(TaskType type, const std::string& sceneId) const {
    const auto info = scripts<GameManager>()->getSceneInfo(sceneId, false);
    // A scene without a record counts as neither unlocked nor upgraded. Having a record at all is
    // what makes it unlocked.
    if (!info) return 0;
    if (type == UNLOCK_NEW_LOCATION) return 1;
    // The open scene's record learns of a prestige only with the next save.
    const bool isOpen = productionScene && sceneId == GameManager::getActiveSceneId();
    return isOpen ? productionScene->getPrestigeCounter() : info->PrestigeCounter;
}

double TaskMeter::totalSupplySeconds() const {
    return city ? city->getTotalSupplyTime() : 0;
}

void TaskMeter::resetCounter(TaskType type, int indicator) {
    switch (type) {
    case EARN_CASH: scripts<GameManager>()->setCurrentlyEarnedCash(0); break;
    case SPECIAL_ACTIVATE_MANAGER_BOOST: IdleManager::setActivatedManagerCounter(0); break;
    case SPECIAL_WATCH_ZEZO_BOOST: ZezoBonusState::resetZezoBoostCounter(); break;
    case SPECIAL_BOOST_PRODUCTION:
        // `auto` makes a copy of the counters, so the cleared entry has to be written back through
        // the setter. An indicator outside the list resets nothing.
        if (auto counters = IdleManager::getBoostCounterForProduction(); holds(counters, indicator)) {
            counters[indicator] = 0;
            IdleManager::setBoostCounterForProduction(counters);
        }
        break;
    case SPECIAL_BOOST_CITY:
        // Bound by reference, unlike the production counters, so clearing the entry changes the
        // list itself and no setter is needed.
        if (auto& counters = CityManager::CityBoostCounterForQuest(); holds(counters, indicator))
            counters[indicator] = 0;
        break;
    case SPECIAL_BUY_FOR_GEMS: GameManager::resetRecentlySpentDiamonds(); break;
    case SPECIAL_OPEN_CHESTS: scripts<ChestManager>()->resetOpenedChestsForQuest(); break;
    case SPECIAL_DOUBLE_OFFLINE_TIME: GameManager::setOrAddWelcomeBackBoostCounter(0); break;
    // Kinds read from lasting state, such as levels and buildings, have no count to start afresh.
    default: break;
    }
}

} // namespace quorrin
