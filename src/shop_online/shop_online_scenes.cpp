#include "shop_online/shop_online_scenes.hpp"

#include "platform/scene/layout.hpp"

namespace quorrin {

void addShopOnlineScenes([[maybe_unused]] SceneCatalogue& catalogue) {}

} // namespace quorrin
