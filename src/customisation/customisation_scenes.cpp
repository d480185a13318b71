#include "customisation/customisation_scenes.hpp"

#include "platform/scene/layout.hpp"

namespace quorrin {

void addCustomisationScenes([[maybe_unused]] SceneCatalogue& catalogue) {}

} // namespace quorrin
