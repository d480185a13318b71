/*
 * Registers four city scenes by name; each entry stores the scene's function without calling it,
 * and replaces an entry already under that name.
 */
#include "city/city_scenes.hpp"

#include "city/dialog/city_buildings_scene.hpp"
#include "city/supply_info/supply_info_scenes.hpp"
#include "city/town_hall/townhall_scene.hpp"

namespace quorrin {

void addCityScenes(SceneCatalogue& catalogue) {
    catalogue["CityBuildingsScene"] = cityBuildingsScene;
    catalogue["TownhallScene"] = townhallScene;
    catalogue["FoodInfoScene"] = foodInfoScene;
    catalogue["EntertainmentInfoScene"] = entertainmentInfoScene;
}

} // namespace quorrin
