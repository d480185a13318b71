#pragma once

#include "production/elements/idle_type.hpp"

namespace quorrin {

class Object;

/// Puts the outfit that is equipped for this kind of element, if any, on a figure's "Rori".
void dressInActiveOutfit(Object& rori, IdleType idleType);
/// Dresses the figure, and enrols it so that it follows the changing room from now on.
void enrolAndDress(Object& rori, IdleType idleType);

} // namespace quorrin
