#pragma once

#include "platform/scene/layout.hpp"

namespace quorrin {

Layout prestigeScene();
/// Lights one of the dialog's stars for each stage reached; a scene starts with one.
void showPrestigeStars(Object& stars, int counter);

/// "PrestigePanel", the map's overview. It starts hidden and without rows.
Layout prestigeOverview();
/// "RowA1" and so on.
Layout prestigeRow(const std::string& sceneId);

} // namespace quorrin
