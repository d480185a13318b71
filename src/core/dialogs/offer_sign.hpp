#pragma once

#include "platform/scene/layout.hpp"

#include <algorithm>

namespace quorrin {

/// Lets the padlock and the name of a thing on offer answer a tap as the offer's price buttons would: while one of
/// them can pay, a notice points to them; while none can, the first one's tap says what is missing, as a tap on a
/// grey price does. The offer is the object `levelsUp` above the sign, which holds the buttons.
Layout answersForOffer(const Layout& sign, int levelsUp = 1);

/// The same answer, for a tap elsewhere on the thing on offer; `asker` holds the notice's routine.
void answerForOffer(Component& asker, Object& offer);

} // namespace quorrin
