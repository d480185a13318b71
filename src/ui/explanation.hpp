#pragma once

#include "platform/widgets/label.hpp"

namespace quorrin {

/// One thing to know: a picture beside a sentence or two.
struct ExplanationPoint {
    std::string sprite;
    Caption text;
};

Layout explanationPoint(const ExplanationPoint& point);

/// A hidden sheet that lies over its panel once shown. `close` is what its button "GotItButton" does.
Layout explanationSheet(std::string name, Caption title, const std::vector<ExplanationPoint>& points,
                        std::function<void(Object& button)> close);

/// The round "i" on the top left corner of a dialog's frame, opposite the red cross. List it with the content.
Layout infoCorner(std::string name);

} // namespace quorrin
