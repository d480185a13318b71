#include "progression/progression_scenes.hpp"

#include "platform/scene/layout.hpp"

namespace quorrin {

void addProgressionScenes([[maybe_unused]] SceneCatalogue& catalogue) {}

} // namespace quorrin
