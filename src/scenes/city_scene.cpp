/*
 * Puts a city scene together from its scripts, town, offer button and bars.
 */
#include "scenes/city_scene.hpp"

#include "city/town/town_layout.hpp"
#include "city/tutorial/city_tutorial.hpp"
#include "city/tutorial/city_tutorial_layout.hpp"
#include "progression/zezo/zezo_offer_button.hpp"
#include "scenes/hud.hpp"
#include "scenes/managers.hpp"

namespace quorrin {

Layout cityScene(Location location) {
    // One flag governs both the tutorial script and its layer, so a city gets both or neither.
    const bool hasTutorial = location == Location::Location1;
    const Layout city = group({hasTutorial ? cityScripts().with<CityTutorial>() : cityScripts(), town(location),
                               cityZezoOffer(location).at(940, 800), cityHud(location)});
    return hasTutorial ? city.holding({cityTutorialLayer()}) : city;
}

} // namespace quorrin
