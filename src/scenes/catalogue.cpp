#include "scenes/catalogue.hpp"

#include "city/city_scenes.hpp"
#include "core/core_scenes.hpp"
#include "customisation/customisation_scenes.hpp"
#include "platform/scene/layout.hpp"
#include "production/production_scenes.hpp"
#include "production_management/production_management_scenes.hpp"
#include "progression/progression_scenes.hpp"
#include "quests/quests_scenes.hpp"
#include "scenes/production/production_scene_layout.hpp"
#include "shop_online/shop_online_scenes.hpp"

namespace quorrin {

void addAllScenes(SceneCatalogue& catalogue) {
    addCoreScenes(catalogue);
    addProductionScenes(catalogue);
    addProductionStrips(catalogue);
    addProductionManagementScenes(catalogue);
    addProgressionScenes(catalogue);
    addCityScenes(catalogue);
    addCustomisationScenes(catalogue);
    addQuestScenes(catalogue);
    addShopOnlineScenes(catalogue);
}

} // namespace quorrin
