#pragma once

#include "production/elements/idle_base.hpp"

#include <optional>

namespace quorrin {

class ZezoBonusController;

/// What sets the train and the harbour apart: their balance tables, the skills that strengthen their managers, and
/// their name.
struct TransportTerms {
    std::span<const IdleTypeIds> stats;
    std::span<const int> boostLevels;
    double (*startValue)(IdleTypeIds stat, int level);
    /// 0 for a stat that does not grow by a factor.
    double (*levelFactor)(IdleTypeIds stat, int level);
    float (*managerStrength)(ManagerTitle title, ManagerEffect effect);
    std::span<const ManagerSkill> managerSkills;
    SkillItemType effectTimeSkill;
    /// Without it, a manager rests as long as the table says.
    std::optional<SkillItemType> coolDownTimeSkill;
    /// The text key of the element's name.
    const char* titleKey;
};

/// What the train and the harbour have in common as elements: their level cap, prices, residents and kinds of manager,
/// all read from their terms.
class TransportIdle : public IdleBase {
public:
    explicit TransportIdle(const TransportTerms& terms) : terms(terms) {}

    int GetMaxLevel() const override;
    std::span<const IdleTypeIds> getSupportedIdleTypeIds() const override;
    std::string getBaseTitle() const override;
    double getZezoFactorForIdleValue(IdleTypeIds stat) const override;
    int GetAmountOfNewWorkerForLevel(int levelDifference) const override;
    std::span<const int> getBoostLevels() const override;
    int getDiamondsForBoost() const override;
    std::span<const ManagerEffect> getAllowedEffectTypes() const override;
    float getMinEffectValue(ManagerTitle title, ManagerEffect effect) const override;
    double calcManagerEffect(ManagerEffect effect, float value) const override;
    float getEffectTimeSkillFactor() const override;
    float getCoolDownTimeSkillFactor() const override;

    IdleNumber getCurrentIdleCapacity();

protected:
    double getStartValueForIdleId(IdleTypeIds stat, int level) override;
    double getStartValueCostsFactorForScene(const std::string& sceneId) const override;
    double getFactorForIdleTypeIdAndLevel(IdleTypeIds stat, int level) const override;
    /// The building takes the look of its level.
    void setSpriteOnUpgrade(int level) override;
    virtual bool isBoostedBy(const ZezoBonusController& zezo) const = 0;

private:
    const TransportTerms& terms;
};

} // namespace quorrin
