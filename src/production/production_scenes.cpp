/*
 * Leaves the catalogue it is given as it is.
 */
#include "production/production_scenes.hpp"

#include "platform/scene/layout.hpp"

namespace quorrin {

void addProductionScenes([[maybe_unused]] SceneCatalogue& catalogue) {}

} // namespace quorrin
