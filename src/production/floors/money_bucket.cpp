/*
 * Reads and writes one of three stocks of money and draws it as a heap, a coin and an amount. The
 * bucket holds no money itself: findParts turns its name into a kind, and getCashMoney and
 * addCashMoney use that kind to reach the right stock. After a change the caller runs
 * OnCashMoneyChanged, which updates the heap at once but leaves the text for later if the bucket
 * is far from view.
 */
#include "production/floors/money_bucket.hpp"

#include "core/logging/orvel_logger.hpp"
#include "core/scripts.hpp"
#include "core/state/game_scene_manager.hpp"
#include "customisation/candy/candy_heap.hpp"
#include "platform/widgets/label.hpp"
#include "production/floors/floor_idle.hpp"
#include "production/harbour/ship_idle.hpp"
#include "production/hub/idle_manager.hpp"
#include "production/train/car_idle.hpp"

#include <fmt/core.h>

namespace quorrin {
namespace {

/// The floating amount removes itself after this long.
constexpr double deltaSeconds = 1.2;

// The canvas is widened by a margin of half its width, so a bucket just outside it already counts
// as near.
bool isNearTheView(const Object& object) {
    const Rect nearTheView = Rect{{}, canvasSize}.grown(canvasSize.x / 2);
    return nearTheView.contains(object.worldPosition());
}

} // namespace

// Rounds cash / unit up and stops at CandyHeap::fullStage. With a unit of 100, cash of 100 gives
// 1, 130 gives 2 and 350 gives 4. Cash slightly above the unit still gives 1 if both are displayed
// alike. An empty bucket must be handled by the caller, since 0 gives 1 here too.
int bucketFillStage(const IdleNumber& cash, const IdleNumber& unit) {
    // Amounts of one or more that lie a fifth apart never read the same, which spares formatting them.
    const bool mayReadTheSame = unit < 1 || cash < unit * 1.2;
    if (cash <= unit || (mayReadTheSame && MoneyBucket::isSameIdleNumber(cash, unit))) return 1;
    int stage = 2;
    while (stage < CandyHeap::fullStage && cash > stage * unit)
        ++stage;
    return stage;
}

MoneyBucket::MoneyBucket(std::string idleName, Layout deltaTemplate)
    : moneyBucketIdleName(std::move(idleName)), deltaTemplate(std::move(deltaTemplate)) {}

void MoneyBucket::onStart() {
    OnCashMoneyChanged();
    if (isAmountStale) showAmount(); // Before the first layout nothing knows where it lies.
}

/// On first use, since the train or a worker may ask before the bucket has started.
void MoneyBucket::findParts() {
    // A set element marks the search as done.
    if (element) return;
    if (moneyBucketIdleName == "Train") {
        kind = Kind::Train;
        element = scripts<IdleManager>()->getTrainIdle();
    } else if (moneyBucketIdleName == "Ship") {
        kind = Kind::Ship;
        element = scripts<IdleManager>()->getShipIdle();
    } else {
        // An unknown name is logged and then treated as a floor's bucket.
        if (moneyBucketIdleName != "Floor") OrvelLogger::Error("Didn't find correct Idle for name = " + name());
        const Handle<FloorIdle> floor = object().getInParent<FloorIdle>();
        if (!floor) OrvelLogger::Error("MoneyBucket.Start() floorIdle is null!");
        floorIndex = floor->thisIdle;
        element = floor;
    }
    textField = child<Label>("MBText");
    coin = child("Coin");
    heap = object().getInChildren<CandyHeap>();
}

IdleNumber MoneyBucket::getCashMoney() {
    findParts();
    switch (kind) {
    case Kind::Train: return scripts<IdleManager>()->harbourIdleProps.getCarEntranceMoney();
    case Kind::Ship: return GameSceneManager::getMoneyInTransferStation();
    default: return scripts<IdleManager>()->productionIdlesProps.at(floorIndex).basketMoney;
    }
}

void MoneyBucket::addCashMoney(const IdleNumber& val) {
    // Must come first: getCashMoney runs findParts, which sets the kind, floorIndex and textField
    // used below.
    const IdleNumber money = getCashMoney() + val;
    switch (kind) {
    case Kind::Train: scripts<IdleManager>()->harbourIdleProps.setTrainEntranceMoney(money); break;
    case Kind::Ship: GameSceneManager::setMoneyInTransferStation(money); break;
    default: scripts<IdleManager>()->productionIdlesProps.at(floorIndex).basketMoney = money;
    }
    if (OrvelLogger::LogLevel >= OrvelLogger::LFine)
        OrvelLogger::Fine(fmt::format("MoneyBasket.setIdleMoney({}) for idle {}", val.ToString(), floorIndex));
    SpawnDelta(val, textField->object());
}

void MoneyBucket::OnCashMoneyChanged() {
    const IdleNumber cash = getCashMoney();
    const bool holdsMoney = cash > 0;
    heap->setFillStage(holdsMoney ? getFillStageCounterForAnimatorByCash(cash) : 0);
    coin->setActive(holdsMoney);
    textField->object().setActive(holdsMoney);
    // Marked stale first; showAmount clears the mark if the bucket is near, otherwise onPresent
    // writes the text later.
    isAmountStale = holdsMoney;
    if (holdsMoney && isNearTheView(textField->object())) showAmount();
}

void MoneyBucket::onPresent(Look&) {
    if (isAmountStale) showAmount();
}

void MoneyBucket::showAmount() {
    textField->setText(getCashMoney().ToString());
    isAmountStale = false;
}

void MoneyBucket::SpawnDelta(const IdleNumber& val, Object& at) {
    // Most buckets are far off screen, where nobody would see the amount float up.
    if (val <= 0 || !isNearTheView(at)) return;

    const Handle<Object> delta = object().instantiate(deltaTemplate);
    delta->setWorldPosition(at.worldPosition());
    delta->getInChildren<Label>()->setText("<color=white>+" + val.ToString() + "</color>");
    after(deltaSeconds, [delta] { delta->destroy(); });
}

IdleNumber MoneyBucket::RemoveAtMostSoMuchMoney(const IdleNumber& maxMoneyCapacity, int thisIdle) {
    // With 500 in the basket and room for 300 the answer is 300. The floor is the one passed in,
    // not this bucket's own floorIndex.
    return std::min<double>(scripts<IdleManager>()->productionIdlesProps.at(thisIdle).basketMoney, maxMoneyCapacity);
}

int MoneyBucket::getFillStageCounterForAnimatorByCash(const IdleNumber& cash) {
    // Fetched before the division because it runs findParts: until then the kind is still Floor
    // and the divisor would be 1 for a train or ship too. With a capacity of 100, cash of 70 is
    // stage 1 on a floor but stage 4 at the train, whose unit is 20.
    const IdleNumber capacity = getCapacityForIdle();
    return bucketFillStage(cash, capacity / counterNumberToDivideForIdle());
}

IdleNumber MoneyBucket::getCapacityForIdle() {
    findParts();
    // Read at the present level each time, so after an upgrade the same cash may fill fewer
    // stages.
    return element->getIdleValue(IdleTypeIds::CAPACITY, element->getIdleLevel());
}

} // namespace quorrin
