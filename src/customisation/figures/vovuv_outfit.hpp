#pragma once

#include <string>
#include <string_view>

namespace quorrin {

/// The sprites with which an outfit covers the rig. Limbs are drawn once and look the same from behind.
struct VovuvOutfit {
    explicit VovuvOutfit(std::string_view lookName);

    std::string frontHat, frontBody, frontLArm, frontRArm, frontLLeg, frontRLeg;
    std::string backHat, backBody, backLArm, backRArm, backLLeg, backRLeg;
    /// The tool in its right hand.
    std::string prop;
};

/// The extra piece that four of the outfits have.
struct VovuvAccessoire {
    explicit VovuvAccessoire(std::string_view lookName);

    std::string backExtra, frontExtra;
};

} // namespace quorrin
