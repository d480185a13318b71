/*
 * Builds the panel about a need around one question, which building of that kind stands empty, and
 * the subclasses pass it on to CityController. The answer decides between the warning with its
 * button and the text that nothing is empty.
 */
#include "city/supply_info/supply_info_controller.hpp"

#include "city/buildings/supply_building_controller.hpp"
#include "city/state/city_controller.hpp"
#include "core/switching/scene_change_manager.hpp"
#include "platform/widgets/button.hpp"
#include "platform/widgets/image.hpp"

namespace quorrin {

Handle<Button> SupplyInfoController::getExitButton() {
    return child<Button>("Exit");
}

void SupplyInfoController::onStart() {
    const Handle<Object> building = emptyBuilding();
    child("GoThereButton")->setActive(building);
    child("CaptionText")->setActive(building);
    child("InfoText")->setActive(!building);
    if (building)
        child<Image>("BuildingImage")
            ->setSprite(building->getInParent<SupplyBuildingController>()->getSpriteForBuilding(
                *building->get<SupplyBuilding>()));
}

void SupplyInfoController::goToEmptyBuilding() {
    // Asked again instead of kept from onStart, because the supplies can change while the panel is
    // open. The panel closes even if no building is empty any more.
    if (const Handle<Object> building = emptyBuilding())
        building->getInParent<SupplyBuildingController>()->openDialog(*building);
    sceneChangeManager->UnloadSceneWithName(object().scene().name());
}

Handle<Object> FoodInfoController::emptyBuilding() const {
    return find<CityController>("CityCanvas")->calculateLowestFoodStation();
}

Handle<Object> EntertainmentInfoController::emptyBuilding() const {
    return find<CityController>("CityCanvas")->calculateLowestEntertainment();
}

} // namespace quorrin
