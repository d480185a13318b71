#pragma once

#include "core/amounts/idle_number.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/layout.hpp"

namespace quorrin {

class CandyHeap;
class IdleBase;
class Label;

/// How full a bucket is drawn, from 1 to 10, when one stage stands for `unit`.
int bucketFillStage(const IdleNumber& cash, const IdleNumber& unit);

/// Shows a stock of money as a bucket that fills in stages: a floor's, the train station's or the transfer station's.
class MoneyBucket : public Component {
public:
    /// `idleName` is "Floor", "Train" or "Ship". `deltaTemplate` is the amount that floats up when money arrives.
    MoneyBucket(std::string idleName, Layout deltaTemplate);

    IdleNumber getCashMoney();
    /// The caller refreshes the display.
    void addCashMoney(const IdleNumber& val);
    void OnCashMoneyChanged();
    void SpawnDelta(const IdleNumber& val, Object& at);
    /// What of that floor's money would fit; nothing is taken out yet.
    IdleNumber RemoveAtMostSoMuchMoney(const IdleNumber& maxMoneyCapacity, int thisIdle);
    int getFillStageCounterForAnimatorByCash(const IdleNumber& cash);
    IdleNumber getCapacityForIdle();
    /// The player reads both as the same amount.
    static bool isSameIdleNumber(const IdleNumber& a, const IdleNumber& b) { return a.ToString() == b.ToString(); }
    int counterNumberToDivideForIdle() const { return kind == Kind::Floor ? 1 : 5; }

protected:
    void onStart() override;
    void onPresent(Look&) override;

private:
    enum class Kind { Floor, Train, Ship };

    void findParts();
    void showAmount();

    std::string moneyBucketIdleName;
    Layout deltaTemplate;
    Kind kind = Kind::Floor;
    int floorIndex = 0;
    Handle<IdleBase> element;
    Handle<Label> textField;
    Handle<Object> coin;
    Handle<CandyHeap> heap;
    /// Most buckets are far off screen, and read their amount only once they come into view.
    bool isAmountStale = false;
};

} // namespace quorrin
