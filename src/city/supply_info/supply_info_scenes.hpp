#pragma once

#include "platform/scene/layout.hpp"

namespace quorrin {

/// "FoodInfoScene" and "EntertainmentInfoScene", which the counters of the bottom bar open.
Layout foodInfoScene();
Layout entertainmentInfoScene();

} // namespace quorrin
