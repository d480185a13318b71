#pragma once

#include "platform/scene/layout.hpp"

namespace quorrin {

/// The guide panel of the chocolate city. Once the town and the HUD stand, it also hangs the hints "CityHint0" to
/// "CityHint14" and the highlights on whatever they point at.
Layout cityTutorialLayer();

} // namespace quorrin
