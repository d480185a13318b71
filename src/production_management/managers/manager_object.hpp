#pragma once

#include "core/amounts/idle_number.hpp"
#include "platform/scene/handle.hpp"
#include "platform/services/time.hpp"
#include "production_management/managers/manager_kinds.hpp"

#include <memory>
#include <string>
#include <vector>

namespace quorrin {

class Fields;
class IdleBase;

/// One hired manager: who it is, what it improves, and where it stands in its cycle of ready, active and cooling
/// down. The cycle runs on the local clock, so it goes on while the game is closed.
class ManagerObject {
public:
    using Effect = ManagerEffect;
    using Titles = ManagerTitle;
    static constexpr int portraitsPerTitle = 6;

    float coolDownTime = 0;
    float effectTime = 0;
    Effect effectType = Effect::CapacityIncrease;
    float effectValue = 0;
    bool justChangedState = false;
    /// Raised around the end of the effect; the owner clears it when it has recomputed the idle cash.
    bool needsCalculation = false;
    std::string managerName;
    IdleNumber priceOfManager;
    int spriteIndex = 0;
    Titles title = Titles::Junior;

    ManagerObject() = default;
    explicit ManagerObject(IdleBase* owner) { belongsTo(owner); }
    void describe(Fields& f);

    /// The owner's skills lengthen the effect and shorten the cool-down.
    void belongsTo(IdleBase* idleBase);

    void activateManager();
    // Each of these first ends a cycle that has run out.
    float getSecondsPassed();
    bool isActive();
    bool isCoolingDown();
    float getRemainingEffectTime();
    float getRemainingCoolingDownTime();
    /// The length of the effect, skills included.
    float getEffectTime() const;

    std::string getRemainingEffectTimeString();
    std::string getRemainingCoolingDownTimeString();
    std::string GetEffectTimeString(bool showManagerEffectTime);
    /// "2m05s", "59s".
    static std::string SecondsToTimeString(float seconds);
    std::string getTitleString() const;
    std::string getEffectTypeToString() const { return toString(effectType); }

    /// The framed portrait, and the same manager standing.
    std::string getSprite() const;
    std::string getProfileSprite() const { return getSprite(); }
    std::string getFigureSprite() const;

private:
    float scaledCoolDownTime() const;

    Handle<IdleBase> _idleBase;
    Ticks activationTimeTicks = 0;
};

using ManagerList = std::vector<std::shared_ptr<ManagerObject>>;

} // namespace quorrin
