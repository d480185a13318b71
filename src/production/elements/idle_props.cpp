/*
 * Keeps the level, money and managers of floors, train and harbour, and moves them to and from
 * storage through the describe methods. An element refers to its manager by an index into a list,
 * so each sale has to correct the indices that point into that list. Train and harbour own their
 * list and price, whereas floors reach a shared pair through runState. The base class works on
 * either kind through GetManagerList and storedManagerPrice.
 */
#include "production/elements/idle_props.hpp"

#include "core/logging/orvel_logger.hpp"
#include "core/scripts.hpp"
#include "core/state/game_manager.hpp"
#include "platform/storage/fields.hpp"
#include "platform/text/numbers.hpp"
#include "production/elements/transport_balance.hpp"
#include "production/floors/floor_balance.hpp"
#include "production/hub/idle_manager.hpp"
#include "progression/skills/skill_tree_manager.hpp"

#include <climits>
#include <fmt/core.h>

namespace quorrin {
namespace {

constexpr double firstManagerPrice = 100;

// List and price sit together because both belong to all floors at once: a manager bought for one
// floor makes the next one dearer for every floor.
struct FloorManagers {
    ManagerList list;
    IdleNumber nextPrice;
};

} // namespace

void IdlePropsBaseClass::describeBase(Fields& f, int maxLevel) {
    f("idleLevel", idleLevel);
    f("idleName", idleName);
    f("managerIndex", managerIndex);
    // The limits apply after the fields are described, so a stored level beyond the cap ends up
    // within it.
    f.keepWithin("idleLevel", idleLevel, 0, maxLevel);
    f.keepWithin("managerIndex", managerIndex, noManager, INT_MAX);
}

void IdlePropsBaseClass::setFromDefault() {
    managerIndex = noManager;
    idleLevel = 0;
}

// The price goes back to the first one even when the list is kept. On a floor, both steps act on
// what all floors share.
void IdlePropsBaseClass::initialize(bool initStaticMembers) {
    setManagerBuyPrice(firstManagerPrice);
    if (initStaticMembers) initManagerInstance();
}

IdleNumber IdlePropsBaseClass::getManagerBuyPrice() {
    // The skill lowers the price only as it is read. With a factor of 1.25, a stored 500 is
    // offered at 400, and the next step still grows from 500.
    return storedManagerPrice() / SkillTreeManager::Instance().getSkillFactor(SkillItemType::ManagerCost__15_0__28_5);
}

void IdlePropsBaseClass::setNextManagerBuyPrice() {
    // From 100, the price runs 500, 2500 for train and harbour, and 200, 400 for floors.
    storedManagerPrice() *= managerPriceGrowth();
}

ManagerObject* IdlePropsBaseClass::getManager() {
    const ManagerList& list = GetManagerList();
    // Covers noManager as well as an index past the end. The list keeps ownership, so the pointer
    // should not be held beyond a sale.
    return managerIndex >= 0 && managerIndex < std::ssize(list) ? list[managerIndex].get() : nullptr;
}

Handle<GameManager> IdlePropsBaseClass::getGameManager() {
    const Handle<GameManager> game = scripts<GameManager>();
    if (!game) OrvelLogger::Error("Cannot retrieve _gameManager for idleManager");
    return game;
}

// An index outside the list makes at() throw before anything changes. Without a GameManager
// nothing is sold, so no manager is lost without a refund. A price of 500 and a factor of 0.5 pay
// back 250.
void IdlePropsBaseClass::sellManager(int sellManagerIndex, float refundFactor) {
    ManagerList& list = GetManagerList();
    const std::shared_ptr<ManagerObject> manager = list.at(sellManagerIndex);
    const Handle<GameManager> game = getGameManager();
    if (!game) {
        OrvelLogger::Error("_gameManager not set for " + idleName);
        return;
    }
    OrvelLogger::Info(fmt::format("Selling {} / manager #{} / with factor {} and buy price {} / old money={} for {}",
                                  manager->managerName, sellManagerIndex, formatNumber(refundFactor),
                                  manager->priceOfManager.ToString(), game->getCashMoney().ToString(), idleName));
    game->addCashMoney(manager->priceOfManager * refundFactor);
    list.erase(list.begin() + sellManagerIndex);
    // Must follow the erase, since the remaining indices are shifted to fit the shortened list.
    HandleManagerIndexDeleted(sellManagerIndex);
}

// Selling manager 1 turns index 3 into 2, clears index 1 and leaves 0 alone.
void IdlePropsBaseClass::OnManagerIndexDeleted(int sellManagerIndex) {
    if (managerIndex == sellManagerIndex)
        managerIndex = noManager;
    else if (managerIndex > sellManagerIndex)
        --managerIndex;
}

ManagerList& FloorIdleProps::IdleManagerList() {
    return runState<FloorManagers>().list;
}

IdleNumber& FloorIdleProps::managerBuyPrice() {
    return runState<FloorManagers>().nextPrice;
}

void FloorIdleProps::describe(Fields& f) {
    describeBase(f, FloorBalance::maxLevel);
    f("unlocked", unlocked);
    f("basketMoney", basketMoney);
}

void FloorIdleProps::HandleManagerIndexDeleted(int sellManagerIndex) {
    // Other floors may point into the shared list too, so the notice goes to IdleManager rather
    // than to this floor alone.
    scripts<IdleManager>()->OnFloorManagerIndexDeleted(sellManagerIndex);
}

void CarIdleProps::describe(Fields& f) {
    describeBase(f, TransportBalance::maxLevel);
    f("totalMoneyInLift", totalMoneyInLift);
    f("IdleManagerList", IdleManagerList);
    f("managerBuyPrice", managerBuyPrice);
    // Has to come after the list is read, because only then is its length known. An index without
    // a manager becomes an empty seat.
    if (f.reading() && managerIndex >= std::ssize(IdleManagerList)) managerIndex = noManager;
}

void CarIdleProps::setFromDefault() {
    IdlePropsBaseClass::setFromDefault();
    idleName = "Car";
    totalMoneyInLift = 0;
}

void BaseIdleProps::describe(Fields& f) {
    describeBase(f, TransportBalance::maxLevel);
    f("_baseMoney", _baseMoney);
    f("_moneyInShip", _moneyInShip);
    f("_transportWorkerMoneyList", _transportWorkerMoneyList);
    f("_trainstationEntranceMoney", _trainstationEntranceMoney);
    f("IdleManagerList", IdleManagerList);
    f("managerBuyPrice", managerBuyPrice);
    if (f.reading() && managerIndex >= std::ssize(IdleManagerList)) managerIndex = noManager;
}

void BaseIdleProps::setFromDefault() {
    IdlePropsBaseClass::setFromDefault();
    idleName = "Base";
    _trainstationEntranceMoney = 0;
    _baseMoney = 0;
}

void BaseIdleProps::setTrainEntranceMoney(double money) {
    // Negative amounts, and NaN, are stored as 0.
    _trainstationEntranceMoney = money > 0 ? money : 0;
}

// Grows the list on demand, so even reading a new worker's load adds entries. A negative number
// makes at() throw. The reference holds only until the list next grows.
IdleNumber& BaseIdleProps::loadOfWorker(int workerNumber) {
    if (workerNumber >= std::ssize(_transportWorkerMoneyList)) _transportWorkerMoneyList.resize(workerNumber + 1);
    return _transportWorkerMoneyList.at(workerNumber);
}

IdleNumber BaseIdleProps::getTransportWorkerMoney(int workerNumber) {
    return workerNumber < 0 ? IdleNumber() : loadOfWorker(workerNumber);
}

void BaseIdleProps::setTransportWorkerMoney(int workerNumber, double money) {
    loadOfWorker(workerNumber) = money > 0 ? money : 0;
}

} // namespace quorrin
