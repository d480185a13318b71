/*
 * Connects the two buttons when the component starts and hands their clicks to SceneChangeManager,
 * unless the double-click suppressor holds a click back. The handles are filled in onStart, so
 * toggleIcons must not run before it.
 */
#include "progression/maps/map_button_controller.hpp"

#include "core/scripts.hpp"
#include "core/switching/scene_change_manager.hpp"
#include "core/timing/double_click_suppressor.hpp"
#include "platform/widgets/button.hpp"

namespace quorrin {

void MapButtonController::onStart() {
    locationsButtonTrans = child("MapButton");
    cityButtonTrans = child("CityButton");
    locationsButtonTrans->get<Button>()->onClick.add(this, &MapButtonController::OnMapButtonClicked);
    cityButtonTrans->get<Button>()->onClick.add(this, &MapButtonController::OnCityButtonClicked);
}

void MapButtonController::OnMapButtonClicked() {
    if (!DoubleClickSuppressor::suppress())
        scripts<SceneChangeManager>()->UnloadAllAditiveScenesAndLoadNewAdditive("MapScene");
}

void MapButtonController::OnCityButtonClicked() {
    if (!DoubleClickSuppressor::suppress()) scripts<SceneChangeManager>()->UnloadAllAditiveScenesBeforeLoadingCity();
}

// The flag starts as false and onStart does not apply it, so the first call switches both buttons
// on.
void MapButtonController::toggleIcons() {
    areToggledOn = !areToggledOn;
    locationsButtonTrans->setActive(areToggledOn);
    cityButtonTrans->setActive(areToggledOn);
}

} // namespace quorrin
