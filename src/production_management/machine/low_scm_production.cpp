/*
 * Builds a dialog with shortcuts to the machine, to a food station and to an entertainment
 * building, and a button to play on. Its controller keeps no state: a building shortcut asks
 * CityController for a building at the tap, passes it to the controller in charge of that kind,
 * and then closes the dialog.
 */
#include "production_management/machine/low_scm_production.hpp"

#include "city/buildings/entertainment_controler.hpp"
#include "city/buildings/food_controler.hpp"
#include "city/state/city_controller.hpp"
#include "core/panels/panel_controller_base.hpp"
#include "core/switching/scene_change_manager.hpp"
#include "ui/kit.hpp"

namespace quorrin {
namespace {

/// Offers the way to the machine, or to a building that stands empty. With no such building it just closes.
class LowSCMProduction : public PanelControllerBase {
public:
    // Replaces this scene, so it does not call keepPlaying as the two building shortcuts do.
    void goThere() { sceneChangeManager->ReplaceAdditiveScene("SCMScene"); }
    void keepPlaying() { sceneChangeManager->UnloadScene(); }

    // The station is looked up at the tap and not when the dialog opens, so the answer fits the
    // city as it is by then.
    void GoToLowestFoodProduction() {
        if (const Handle<Object> station = city().calculateLowestFoodStation())
            find<FoodControler>("FoodStations")->OnFoodStationButtonClicked(*station);
        keepPlaying();
    }

    void GoToLowestEntertainment() {
        if (const Handle<Object> building = city().calculateLowestEntertainment())
            find<EntertainmentControler>("Entertainments")->OnSupplyButtonClicked(*building);
        keepPlaying();
    }

protected:
    // The name has to match the `exitButton` option in the layout below.
    Handle<Button> getExitButton() override { return child<Button>("Exit"); }

private:
    // Dereferences the result of the search untested, so the dialog needs a loaded city with a
    // "CityCanvas".
    CityController& city() const { return *find<CityController>("CityCanvas"); }
};

} // namespace

Layout lowSCMProductionScene() {
    using Hint = LowSCMProduction;
    const Layout shortcuts = row({secondaryButton("FoodButton", Text{"LowSupplyFood"}, "icons/food")
                                      .fillWidth()
                                      .onClick(&Hint::GoToLowestFoodProduction),
                                  secondaryButton("EntertainmentButton", Text{"LowSupplyFun"}, "icons/entertainment")
                                      .fillWidth()
                                      .onClick(&Hint::GoToLowestEntertainment)});
    return dialog("LowSupplyPanel", Text{"LowSupplyTitle"},
                  {image("dialogs/notEnoughSuperCandies").height(380).moving(motion::bob({0, 6}, 2.4f)),
                   paragraph("Text", Text{"LowSupplyText"}),
                   primaryButton("GoThereButton", Text{"LowSupplyMachine"}, "icons/machine")
                       .fillWidth()
                       .onClick(&Hint::goThere),
                   shortcuts.fillWidth(),
                   textButton("KeepPlayingButton", Text{"LowSupplyLater"}, theme::wafer)
                       .height(116)
                       .onClick(&Hint::keepPlaying)},
                  {.exitButton = "Exit"})
        .with<Hint>();
}

} // namespace quorrin
