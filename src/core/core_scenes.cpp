#include "core/core_scenes.hpp"

#include "platform/scene/layout.hpp"

namespace quorrin {

void addCoreScenes([[maybe_unused]] SceneCatalogue& catalogue) {}

} // namespace quorrin
