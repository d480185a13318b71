#include "scenes/city_scene.hpp"

#include "city/town/town_layout.hpp"
#include "scenes/hud.hpp"
#include "scenes/managers.hpp"

namespace quorrin {

Layout cityScene(Location location) {
    return group({cityScripts(), town(location), cityHud(location)});
}

} // namespace quorrin
