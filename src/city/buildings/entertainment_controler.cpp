/*
 * Connects the shared filling logic to the city's entertainment figures.
 */
#include "city/buildings/entertainment_controler.hpp"

#include "city/state/city_controller.hpp"
#include "city/state/city_manager.hpp"
#include "core/scripts.hpp"

namespace quorrin {

int EntertainmentControler::suppliedInCity() const {
    return _cityController->getEntertainedRodive();
}

void EntertainmentControler::reportFill(int served) {
    // By now fillSupply has written the new supply into the building, so the city controller is
    // told after the change.
    scripts<CityManager>()->setNowEntertainedRodive(served);
    _cityController->setActualEntertainmentSupply();
}

void EntertainmentControler::reportCapacity() {
    _cityController->setTotalEntertainmentCapacity();
}

} // namespace quorrin
