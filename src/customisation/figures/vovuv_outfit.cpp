/*
 * Derives the sprite paths of a look from its name: "Default" gives
 * "figures/outfits/Default_front_hat" for the front hat.
 */
#include "customisation/figures/vovuv_outfit.hpp"

#include <fmt/core.h>

namespace quorrin {
namespace {

std::string spriteOf(std::string_view lookName, std::string_view part) {
    return fmt::format("figures/outfits/{}_{}", lookName, part);
}

} // namespace

// The back limbs copy the front ones. Members are initialised in the order of their declaration,
// so the front limbs must stay declared before the back ones.
VovuvOutfit::VovuvOutfit(std::string_view lookName)
    : frontHat(spriteOf(lookName, "front_hat")), frontBody(spriteOf(lookName, "front_body")),
      frontLArm(spriteOf(lookName, "l_arm")), frontRArm(spriteOf(lookName, "r_arm")),
      frontLLeg(spriteOf(lookName, "l_leg")), frontRLeg(spriteOf(lookName, "r_leg")),
      backHat(spriteOf(lookName, "back_hat")), backBody(spriteOf(lookName, "back_body")), backLArm(frontLArm),
      backRArm(frontRArm), backLLeg(frontLLeg), backRLeg(frontRLeg), prop(spriteOf(lookName, "prop")) {}

VovuvAccessoire::VovuvAccessoire(std::string_view lookName)
    : backExtra(spriteOf(lookName, "back_extra")), frontExtra(spriteOf(lookName, "front_extra")) {}

} // namespace quorrin
