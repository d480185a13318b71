#pragma once

#include "platform/scene/layout.hpp"

namespace quorrin {

/// "QuickInfoPanel", the story goal under the top bar: 660 x 152, with a name tag that stands 26 above that.
/// It needs nothing but a QuestManager on "Scripts".
Layout quickInfoPanel();

} // namespace quorrin
