/*
 * Connects the shared filling logic to the city's food figures.
 */
#include "city/buildings/food_controler.hpp"

#include "city/state/city_controller.hpp"
#include "city/state/city_manager.hpp"
#include "core/scripts.hpp"

namespace quorrin {

int FoodControler::suppliedInCity() const {
    return _cityController->getFedRodive();
}

void FoodControler::reportFill(int served) {
    // The argument is the number served by this one fill, as getFactor gave it before the building
    // changed.
    scripts<CityManager>()->setNowFedRodive(served);
    _cityController->setActualFoodSupply();
}

void FoodControler::reportCapacity() {
    _cityController->setTotalFoodStationsCapacity();
}

} // namespace quorrin
