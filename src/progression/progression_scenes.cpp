/*
 * Registers the scenes of the progression part of the game under the names by which they are
 * opened.
 */
#include "progression/progression_scenes.hpp"

#include "platform/scene/layout.hpp"
#include "progression/boosts/boost_scenes.hpp"
#include "progression/constellations/constellations_scene.hpp"
#include "progression/maps/map_scenes.hpp"
#include "progression/prestige/prestige_scenes.hpp"
#include "progression/zezo/zezo_scenes.hpp"

namespace quorrin {

// The functions themselves are stored, not their results, so no layout is built here. A name must
// match the text used to open the scene, since the compiler cannot check it.
void addProgressionScenes(SceneCatalogue& catalogue) {
    catalogue["MapScene"] = mapScene;
    catalogue["WorldMap"] = worldMapScene;
    catalogue["PrestigeScene"] = prestigeScene;
    catalogue["ZezoBonus"] = zezoBonusScene;
    catalogue["ZezoBonusCity"] = zezoBonusCityScene;
    catalogue["BoosterScene"] = boosterScene;
    catalogue["BoostScene"] = boostScene;
    catalogue["BoostSceneCity"] = cityBoostScene;
    catalogue["BoostSceneContinent"] = continentBoostScene;
    catalogue["Constellations"] = constellationsScene;
}

} // namespace quorrin
