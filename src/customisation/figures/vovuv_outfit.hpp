#pragma once

#include <string>
#include <string_view>

namespace quorrin {

/// The sprites with which an outfit covers the rig. Limbs look the same from the front and from behind.
struct VovuvOutfit {
    explicit VovuvOutfit(std::string_view lookName);

    std::string frontHat, frontBody, backHat, backBody;
    std::string leftArm, rightArm, leftLeg, rightLeg;
    /// The tool in its right hand.
    std::string prop;
};

/// The extra piece that four of the outfits have.
struct VovuvAccessoire {
    explicit VovuvAccessoire(std::string_view lookName);

    std::string frontExtra, backExtra;
};

} // namespace quorrin
