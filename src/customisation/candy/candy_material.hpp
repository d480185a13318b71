#pragma once

#include "customisation/candy/candy_variation.hpp"
#include "platform/graphics/color.hpp"

#include <array>

namespace quorrin {

/// What lies on a candy's base layer: glaze and toppings or, in a slush, the flavours.
struct CandyMaterial {
    using Topping = CandyVariation::Topping;

    bool glaze = false;
    Color glazeColor = transparent;
    /// How much of the candy's relief shows through the glaze, how thick the glaze is and how it shines; 0 to 1.
    float glazeTexFade = 0;
    float glazeFade = 0;
    float glazeGloss = 0;
    Topping topping1 = Topping::NothingSelected;
    Topping topping2 = Topping::NothingSelected;
    /// By slot; transparent where there is no flavour.
    std::array<Color, CandyVariation::slotCount> flavourColors{transparent, transparent, transparent};

    /// Whatever suits the scene: a slush, bare fruit, or a glazed candy.
    static CandyMaterial of(std::string_view sceneId, CandyVariation::BaseLayer baseLayer,
                            const CandyVariation::Toppings& toppings);
    static CandyMaterial glazed(std::string_view sceneId, CandyVariation::BaseLayer baseLayer,
                                const CandyVariation::Toppings& toppings);
    static CandyMaterial slush(const CandyVariation::Toppings& toppings);
    static Color getColorFromToppings(Topping flavour);
};

} // namespace quorrin
