#include "production_management/production_management_scenes.hpp"

#include "platform/scene/layout.hpp"

namespace quorrin {

void addProductionManagementScenes([[maybe_unused]] SceneCatalogue& catalogue) {}

} // namespace quorrin
