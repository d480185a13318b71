#pragma once

#include "production/elements/idle_type.hpp"

#include <optional>

namespace quorrin {

class Animator;
class Object;

/// Values for the bools of a figure's animator. An empty one leaves its bool as it is.
struct RigFlags {
    std::optional<bool> back = {}, flip = {}, moving = {}, full = {};

    void applyTo(Animator& rig) const;
};

/// Puts the outfit that is equipped for this kind of element, if any, on a figure's "Rori".
void dressInActiveOutfit(Object& rori, IdleType idleType);
/// Dresses the figure, and enrols it so that it follows the changing room from now on.
void enrolAndDress(Object& rori, IdleType idleType);

} // namespace quorrin
