#pragma once

#include "city/buildings/building_tables.hpp"
#include "core/panels/panel_controller_base.hpp"

namespace quorrin {

class Image;
class Label;
class SupplyBuilding;
class SupplyBuildingController;

/// Shows a food station or an entertainment building, and fills it for the time that the player chooses.
class CityBuildingSceneController : public PanelControllerBase, public IStartDialog2<BuildingTypes> {
public:
    using BuildingTypes = quorrin::BuildingTypes;

    void startDialog(BuildingTypes kind, Handle<Object> source) override;
    void OnSwitchTimeButtonClicked(Object& button);
    void OnFillButtonClicked();

    /// "1h:00m:00", and from a day on "1d:0h:00m".
    static std::string TimeSpanToString(double seconds);

protected:
    void onCreate() override;
    void onFrame() override;
    Handle<Button> getExitButton() override;

private:
    void initCityBuildingScenePanel();
    void calculateLeftTimeUntilSupplyEnds();
    void setRemainingTime();
    void updateFillCost();
    void showCapacity();
    void showChoice(float barAlpha);
    void activateValues(bool isAffordable);
    /// The tutorial's stage that asks for a fill time for this kind of building. The next one asks for the fill.
    int choosingStage() const;

    bool isFood = false;
    Handle<SupplyBuilding> building;
    Handle<SupplyBuildingController> controller;
    /// The seconds on the fill button. Those that are charged may be fewer, if the building has less room.
    int chosenSeconds = 0;
    double timeLeftUntilSupplyEnds = 0;
    bool lessonHasBegun = false;

    Handle<Label> costText, remainingTimeText, fillButtonValue;
    Handle<Button> fillButton;
    Handle<Image> progressBarFillImage, progressBarNextFillImage;
};

} // namespace quorrin
