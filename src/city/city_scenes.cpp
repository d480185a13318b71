#include "city/city_scenes.hpp"

#include "platform/scene/layout.hpp"

namespace quorrin {

void addCityScenes([[maybe_unused]] SceneCatalogue& catalogue) {}

} // namespace quorrin
