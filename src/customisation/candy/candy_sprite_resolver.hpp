#pragma once

#include "customisation/candy/candy_variation.hpp"
#include "platform/scene/component.hpp"

namespace quorrin {

/// Brings a production scene's stored candy to life when the scene starts, its boost and its look, and redraws it
/// when the player saves another.
class CandySpriteResolver : public Component {
public:
    // The shape always comes from GameSceneManager, so store the variation there first.
    void setCandy(CandyVariation::BaseLayer thisBaseLayer, const CandyVariation::Toppings& thisToppings);
    void setSlush(CandyVariation::BaseLayer thisBaseLayer, const CandyVariation::Toppings& thisToppings);
    /// Takes boost and look from the variation that GameSceneManager holds.
    void applyStoredVariation();

protected:
    void onStart() override { applyStoredVariation(); }
};

} // namespace quorrin
