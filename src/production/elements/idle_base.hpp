#pragma once

#include "core/amounts/idle_number.hpp"
#include "core/timing/tick_timer.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/signal.hpp"
#include "production/elements/idle_type.hpp"
#include "production_management/managers/manager_kinds.hpp"

#include <array>
#include <optional>
#include <span>

namespace quorrin {

class FastLevelButton;
class IdleManager;
class IdlePropsBaseClass;
class ManagerObject;
class ManagerSeat;
enum class SkillItemType;

/// A skill of the tree that strengthens one kind of manager.
struct ManagerSkill {
    ManagerEffect effect;
    SkillItemType skill;
};

/// A part of production that can be levelled and managed: a floor, the train or the harbour. It turns the balance
/// tables of its subclass into stat values and prices, sells levels and hires managers. Levels count from 0.
/// Subclasses call this class's onCreate, onStart and onFrame first in their own.
class IdleBase : public Component {
public:
    using IdleType = quorrin::IdleType;
    using IdleTypeIds = quorrin::IdleTypeIds;
    /// The buy amount that stands for "as many as the cash covers".
    static constexpr int maxBuyAmount = -1;

    IdleBase();
    ~IdleBase() override;

    // What the element is.
    virtual IdleType getIdleType() const = 0;
    virtual IdlePropsBaseClass& getIdleManagerIdle() const = 0;
    int getIdleLevel() const;
    virtual int GetMaxLevel() const = 0;
    virtual bool getUnlockStateForIdle() const { return true; }
    virtual std::span<const IdleTypeIds> getSupportedIdleTypeIds() const = 0;
    /// The object that stands for the element: the floor, the train station or the harbour.
    virtual Handle<Object> GetTransformOfIdle() const = 0;
    virtual Handle<Object> getManagerTransform() const = 0;
    /// The building as it looks at this level.
    virtual std::string getSpriteForLevel(int level) const = 0;

    // Texts.
    virtual std::string getBaseTitle() const = 0;
    /// Empty for a stat that is not shown by name.
    virtual std::string getIdleName(IdleTypeIds stat) const;
    std::optional<IdleTypeIds> getIdleTypeIdFromName(const std::string& idleStatName) const;
    std::string getLevelTitle() const { return getBaseTitle(); }
    /// "Level 12".
    std::string getLevelText() const;
    std::string getLevelString() const { return " " + getLevelText(); }
    std::string getLevelTitleIdleOverview() const { return getBaseTitle() + "\n" + getLevelText(); }

    // Stat values.
    /// A stat with every live factor, never below 0.1. Asking for MOVE_TIME at the current level also hands that
    /// speed to the element's figures.
    IdleNumber getIdleValue(IdleTypeIds stat, int level, bool includePrestige = true);
    /// A stat as the tables give it, before the live factors.
    double getIdleValueIntern(IdleTypeIds stat, int level, bool includePrestige = true);
    double getManagerValue(IdleTypeIds stat) const;
    double getOutfitFactorForIdleType(IdleTypeIds stat) const;
    double getCandyFactorForIdleType(IdleTypeIds stat) const;
    virtual double getZezoFactorForIdleValue(IdleTypeIds stat) const = 0;
    virtual int getAmountOfMoneyWorkers(int level) const = 0;
    /// Cash a second, doubled while the scene's video boost runs; 0 without a manager.
    virtual IdleNumber getIdleCash() = 0;
    virtual IdleNumber getIdleCashForHigherLevel(int buyAmount) = 0;

    // Buying levels.
    /// Raised when the level dialog changes the buy amount.
    Signal<> OnUpdateUpgradeStats;
    int getBuyAmount(bool dontCache = false);
    bool isMaxFactorBuyAmount() const { return buyAmount == maxBuyAmount; }
    void setBuyAmount(int amount, bool inLevelDialogueScene);
    int getLevelUpLevel();
    /// As many levels as the cash covers, at least 1 and never past the next boost level.
    int getMaxBuyAmount(bool dontCache);
    int getMaxBuyAmount_Main(int currentLevel, double cashMoney);
    /// The price of the next purchase.
    IdleNumber getLevelUpCost();
    /// The plain sum of the level prices, before any outfit's reduction.
    IdleNumber getLevelUpCost(int actLevel, int amount);
    IdleNumber getCostWithOutfitReductions(double baseCosts) const;
    IdleNumber calclulateSavedMoney(ManagerTitle title, double levelUpCost) const;
    bool enoughMoneyAvailableToBuyLevel();
    /// At the highest level there is, with nothing left to buy.
    bool isAtTopLevel() const { return getIdleLevel() >= GetMaxLevel(); }
    /// The key of the sentence that says so.
    const char* topLevelTextKey() const;
    /// The price of the next level alone, whatever the buy amount: what the button on the element charges.
    IdleNumber getOneLevelCost();
    /// Whether a level is left and the cash covers it.
    bool canBuyOneLevel();
    /// Callers test the cash and the highest level first. With `trackingForQuests`, what a manager saved is counted.
    void BuyLevel(bool trackingForQuests);
    /// Buys one level if one can be bought, whatever the buy amount. False only if there was no room for new residents.
    bool levelFast();
    virtual int GetAmountOfNewWorkerForLevel(int levelDifference) const = 0;
    /// Whether the last purchase brought new residents.
    bool workerAdded() const { return workerAddedBool; }

    // Boost levels: the milestones that pay diamonds.
    virtual std::span<const int> getBoostLevels() const = 0;
    virtual int getDiamondsForBoost() const = 0;
    bool isBoostLevel(int level) const;
    int getNextBoostLevel(int level) const;
    int getLastBoostLevel(int level) const;
    bool wasBoostLevel() const { return wasBoostLevelFlag; }
    void setBoostLevelFalse() { wasBoostLevelFlag = false; }
    int calculatePointsForBoostLevel(int levelUpgradedTo) const;

    // Managers.
    virtual std::span<const ManagerEffect> getAllowedEffectTypes() const = 0;
    virtual float getMinEffectValue(ManagerTitle title, ManagerEffect effect) const = 0;
    virtual double calcManagerEffect(ManagerEffect effect, float value) const = 0;
    virtual float getEffectTimeSkillFactor() const { return 1; }
    virtual float getCoolDownTimeSkillFactor() const { return 1; }
    std::shared_ptr<ManagerObject> createManager(IdleNumber buyPrice);
    /// The new manager takes the seat if it is empty.
    int hireManagerAndReturnIndex(IdleNumber buyPrice);
    /// Brings the manager's seat and the level hint up to date; it happens by itself every 0.3 s.
    void setManagerInfos();
    static std::string getEffectPanelSprite(ManagerEffect effect);

    // The element's buttons.
    void OnLevelButtonClicked();
    void OnManagerButtonClicked();
    void OnEffectButtonClicked();

protected:
    void onCreate() override;
    void onStart() override;
    /// Also keeps the hold-to-level button going.
    void onFrame() override;
    void onLanguageChanged() override;

    IdleManager& hub() const;
    /// When the manager's seat and the level-up mark are next brought up to date.
    double nextRefreshTime() const { return refreshTimer->nextTickTime(); }
    bool isLevelButtonHeld() const;
    /// The button that opens the level dialog.
    virtual Handle<Object> getLevelButtonTransform() const { return GetTransformOfIdle(); }
    virtual std::string nameInLevelLog() const { return name(); }

    // The balance tables.
    virtual double getStartValueForIdleId(IdleTypeIds stat, int level) = 0;
    virtual double getStartValueCostsFactorForScene(const std::string& sceneId) const = 0;
    /// 0 for none.
    virtual double getFactorForIdleTypeIdAndLevel(IdleTypeIds stat, int level) const = 0;
    /// Asked only where there is no factor; NaN for none.
    virtual double getSummandForIdleTypeIdAndLevel(IdleTypeIds stat, int level) const;
    /// Above 0, it replaces start value and level part.
    virtual double getAbsoluteFactorForIdleTypeIdAndLevel(IdleTypeIds, int /*level*/) const { return 0; }

    // What the element does about a new level or speed.
    virtual void setSpriteOnUpgrade(int level) = 0;
    virtual void setMoveSpeedForWorkers(float speed) = 0;
    virtual bool BoostNeedsNewWorker(int /*oldLevel*/, int /*newLevel*/) { return false; }
    virtual void onBoostLevelReached(int /*level*/) {}

    /// MOVE_TIME at the current level.
    float currentMoveSpeed();
    static double skillFactor(SkillItemType skill);
    /// A manager's effect with the skill listed for it; an effect that no skill lists stays as it is.
    static double withManagerSkill(std::span<const ManagerSkill> skills, ManagerEffect effect, float value);

private:
    enum class OpMode { Mult = 1, Add = 2, Nop = 3 };
    /// What the levels from 1 up to some level do to a stat's start value.
    struct IdleValueComponents {
        OpMode opMode = OpMode::Nop;
        double opValue = 0;
    };
    struct CostCache {
        int level = -1;
        int amount = -1;
        double sum = -1;
        bool dontUseCacheOnLevelUpCost = false;
    };
    struct MaxCache {
        int level = -1;
        double cash = -1;
        int amount = 0;
    };

    double baseValue(IdleTypeIds stat, int level, bool includePrestige);
    IdleValueComponents levelPart(IdleTypeIds stat, int level);
    /// The assigned manager, if its effect runs and is on this stat.
    ManagerObject* activeManagerFor(IdleTypeIds stat) const;
    double outfitColorFactor(IdleTypeIds stat) const;
    void UpdateManager();
    /// The residents that the next purchase needs.
    int amountOfNewWorkerForLevel();
    /// Books them if they fit.
    bool hasEnoughPlacesToHireWorkers();
    void raiseLevel(int amount);
    void rewardBoostLevel(int level, int levelUpgradedTo);
    void trackBoostProgressOfPlayer(int levelUpgradedTo) const;

    // Both by stat, then by level. Nothing in them can change while the scene is loaded.
    std::array<std::vector<std::optional<double>>, idleTypeIdCount> cashedIdleValues;
    std::array<std::vector<IdleValueComponents>, idleTypeIdCount> internLevelDictionary;

    int buyAmount = 1;
    bool wasBoostLevelFlag = false;
    bool workerAddedBool = false;
    CostCache costCache;
    MaxCache maxCache;

    std::unique_ptr<FastLevelButton> fastButton;
    std::unique_ptr<ManagerSeat> seat;
    /// Held in place: it is read in every frame.
    std::optional<TickTimer> refreshTimer;
    Handle<Object> levelUpPossible;
    mutable Handle<IdleManager> idleManager;
};

} // namespace quorrin
