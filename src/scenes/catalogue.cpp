/*
 * Fills the catalogue that leads from a scene's name to the function that builds it, partly here
 * and partly through the add function of each area.
 */
#include "scenes/catalogue.hpp"

#include "city/buildings/building_tables.hpp"
#include "city/city_scenes.hpp"
#include "core/core_scenes.hpp"
#include "customisation/customisation_scenes.hpp"
#include "platform/scene/layout.hpp"
#include "production_management/production_management_scenes.hpp"
#include "progression/progression_scenes.hpp"
#include "quests/quests_scenes.hpp"
#include "scenes/city_scene.hpp"
#include "scenes/production/production_scene_layout.hpp"
#include "scenes/start_scenes.hpp"
#include "shop_online/shop_online_scenes.hpp"

namespace quorrin {

void addAllScenes(SceneCatalogue& catalogue) {
    catalogue["StartAnimation"] = startScene;
    catalogue["SecurityDialog"] = consentScene;
    addCoreScenes(catalogue);
    addProductionStrips(catalogue);
    addProductionManagementScenes(catalogue);
    addProgressionScenes(catalogue);
    addCityScenes(catalogue);
    addCustomisationScenes(catalogue);
    addQuestScenes(catalogue);
    addShopOnlineScenes(catalogue);

    // cityScene needs a location, so a lambda supplies it for each city. The layout is built when
    // the entry is called, not while the catalogue is being filled.
    catalogue[chocolateCityName] = [] { return cityScene(Location::Location1); };
    catalogue[icecreamCityName] = [] { return cityScene(Location::Location2); };
}

} // namespace quorrin
