/*
 * Lays out the two panels about the city's needs from one template, to which each gives its text
 * keys, building kind, icon and controller. SupplyInfoController adjusts the finished panel when
 * it starts.
 */
#include "city/supply_info/supply_info_scenes.hpp"

#include "city/buildings/building_tables.hpp"
#include "city/supply_info/supply_info_controller.hpp"
#include "core/state/game_manager.hpp"
#include "ui/kit.hpp"

namespace quorrin {
namespace {

/// A building gives the need, and the need gives happiness.
Layout chain(BuildingTypes kind, std::string needIcon) {
    const Layout arrow = image("icons/arrowRight").size(64).moving(motion::bob({5, 0}, 1.2f));
    // BuildingImage opens with the kind's first building in its first look, as drawn in the
    // current location. SupplyInfoController::onStart replaces it when a building stands empty.
    return box("", theme::skyWell,
               {image("BuildingImage", buildingSprite(GameManager::getCurrentLocation(), kind, 0, 1)).size(290), arrow,
                image(std::move(needIcon)).size(140), arrow,
                image("icons/happy").size(140).moving(motion::sway(7, 1.6f))})
        .asRow(18)
        .fillWidth()
        .height(330);
}

/// The panel's texts have keys that begin with `need`.
template <class Controller>
Layout infoScene(const std::string& need, BuildingTypes kind, std::string icon, void (Controller::*goThere)()) {
    // SupplyInfoController::onStart finds BuildingImage, CaptionText, InfoText and GoThereButton
    // by name, so a name has to change in both places. InfoText starts hidden because it is the
    // alternative to CaptionText and the button, and onStart settles which of them show.
    return dialog(need + "InfoPanel", Text{need + "InfoTitle"},
                  {chain(kind, std::move(icon)), paragraph("ExplanationText", Text{need + "InfoExplanation"}),
                   paragraph("CaptionText", Text{"SupplyRanDry"}, theme::body.colored(theme::loss)),
                   paragraph("InfoText", Text{"SupplyNoneEmpty"}, theme::body.colored(theme::gain)).hidden(),
                   secondaryButton("GoThereButton", Text{"SupplyGoThere"}).width(480).onClick(goThere)},
                  {.exitButton = "Exit", .gap = 32})
        .template with<Controller>();
}

} // namespace

Layout foodInfoScene() {
    return infoScene("Food", BuildingTypes::FoodStation, "icons/food", &FoodInfoController::GoToLowestFoodProduction);
}

Layout entertainmentInfoScene() {
    return infoScene("Entertainment", BuildingTypes::Entertainment, "icons/entertainment",
                     &EntertainmentInfoController::GoToLowestEntertainment);
}

} // namespace quorrin
