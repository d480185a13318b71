#include "customisation/figures/vovuv_outfit.hpp"

#include <fmt/core.h>

namespace quorrin {
namespace {

std::string spriteOf(std::string_view lookName, std::string_view part) {
    return fmt::format("figures/outfits/{}_{}", lookName, part);
}

} // namespace

VovuvOutfit::VovuvOutfit(std::string_view lookName)
    : frontHat(spriteOf(lookName, "front_hat")), frontBody(spriteOf(lookName, "front_body")),
      backHat(spriteOf(lookName, "back_hat")), backBody(spriteOf(lookName, "back_body")),
      leftArm(spriteOf(lookName, "l_arm")), rightArm(spriteOf(lookName, "r_arm")), leftLeg(spriteOf(lookName, "l_leg")),
      rightLeg(spriteOf(lookName, "r_leg")), prop(spriteOf(lookName, "prop")) {}

VovuvAccessoire::VovuvAccessoire(std::string_view lookName)
    : frontExtra(spriteOf(lookName, "front_extra")), backExtra(spriteOf(lookName, "back_extra")) {}

} // namespace quorrin
