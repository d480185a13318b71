#pragma once

#include <string_view>

namespace quorrin {

/// Opens the link that this setting holds. A link that has not been set up says so in a message, so that a tap on
/// its button never seems lost.
void openLinkOfSetting(std::string_view setting);
/// Says in a message that a link has not been set up, as a tap on its button would.
void tellLinkNotSet();

} // namespace quorrin
