#include "scenes/city_scene.hpp"

#include "city/town/town_layout.hpp"
#include "progression/zezo/zezo_offer_button.hpp"
#include "scenes/hud.hpp"
#include "scenes/managers.hpp"

namespace quorrin {

Layout cityScene(Location location) {
    return group({cityScripts(), town(location), cityZezoOffer(location).at(950, 740), cityHud(location)});
}

} // namespace quorrin
