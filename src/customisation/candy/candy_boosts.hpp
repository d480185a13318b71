#pragma once

#include "customisation/candy/candy_variation.hpp"
#include "production/elements/idle_type.hpp"

namespace quorrin {

/// What the candy adds to production. The terms outlast scenes and describe the variation that was set last.
class CandyBoosts {
public:
    using BaseLayer = CandyVariation::BaseLayer;
    using Toppings = CandyVariation::Toppings;

    /// The candy factor: 1 plus all terms of that kind of element.
    static double getTotalBoostForIdlyType(IdleType idleType);
    static const std::vector<double>& getBoostFactorsForIdleType(IdleType idleType);
    static void setCandyBoost(std::string_view sceneId, BaseLayer baseLayer, const Toppings& toppings);

    // What each part of a candy adds, to whichever elements it applies.
    static double getBaseLayerBoostAmount(std::string_view sceneId, BaseLayer baseLayer);
    static double getGlazeBoostAmount(const Toppings& toppings);
    static double getFirstToppingBoostAmount(const Toppings& toppings);
    static double getSecondToppingBoostAmount(const Toppings& toppings);
    static double getFirstFlavorBoostAmount(const Toppings& toppings);
    static double getSecondFlavorBoostAmount(const Toppings& toppings);
    static double getThirdFlavorBoostAmount(const Toppings& toppings);
};

} // namespace quorrin
