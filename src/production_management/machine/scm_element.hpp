#pragma once

#include "core/amounts/idle_number.hpp"
#include "core/state/location.hpp"
#include "production_management/machine/scm_elements_for_outfits.hpp"

#include <string>

namespace quorrin {

class Fields;

inline constexpr int scmElementCount = 4;

/// One part of a super candy machine: its saved state, and the balance of its kind.
class SCMElement {
public:
    using scmElementsForOutfits = quorrin::scmElementsForOutfits;
    static constexpr int maxLevel = 300;

    explicit SCMElement(scmElementsForOutfits type) : type(type) {}

    /// Super candies per second before boosts, now and after the next level.
    IdleNumber productionPerSecond{100};
    IdleNumber productionPerSecondNextLevel{100};
    bool unlocked = false;
    int levelElement = 1;
    IdleNumber upgradeCostForLevel = IdleNumber::unset();

    scmElementsForOutfits getElementType() const { return type; }
    int getIndexOfElement() const { return static_cast<int>(type); }
    /// "Factory", "Chimney", "Pump" or "AssemblyLine".
    std::string getElementName() const;
    bool isUnlocked() const { return unlocked; }
    int getLevelOfElement() const { return levelElement; }
    const IdleNumber& getActualProduction() const { return productionPerSecond; }
    const IdleNumber& getNextProductionValue() const { return productionPerSecondNextLevel; }

    IdleNumber getUnlockCost(Location location) const;
    IdleNumber getUpgradeCostsForNewLevel() const;
    void unlock();
    void upgradeLevel();

    /// Scales the unlock price and the production of level 1.
    double getFactorForBaseValue() const;
    /// Scales the gain of an ordinary level.
    double getFactorForScaleValue(int level) const;
    /// The milestone that the panel's bar runs towards.
    int getBoostLevel(int level) const;
    /// The flat gain of a milestone level; 0 at any other.
    double getSummandForBoostLevel(int level) const;
    /// By how much the price rises on reaching a level.
    double getFactorForLevel(int level) const;
    /// The production that reaching a level adds.
    double getGainForLevel(int level) const;
    /// How grand the element looks at a level, from 1 to 3.
    int getStageForLevel(int level) const;
    /// The same for now, and 0 while it is locked.
    int getStage() const { return unlocked ? getStageForLevel(levelElement) : 0; }
    /// The machine animator's parameter that takes the stage.
    const char* getAnimatorParameter() const;

    void describe(Fields& f);

private:
    void priceAndPreviewNextLevel();
    void calcLevelUpCostForLevel(int level);
    double getValueToMultiplicate() const;

    scmElementsForOutfits type;
};

} // namespace quorrin
