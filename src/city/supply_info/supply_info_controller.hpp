#pragma once

#include "core/panels/panel_controller_base.hpp"

namespace quorrin {

/// Explains one of the city's two needs, and leads to a building that stands empty.
class SupplyInfoController : public PanelControllerBase {
protected:
    void onStart() override;
    Handle<Button> getExitButton() override;

    /// Empty if every unlocked building of the kind is supplied.
    virtual Handle<Object> emptyBuilding() const = 0;
    void goToEmptyBuilding();
};

/// The panel about food.
class FoodInfoController : public SupplyInfoController {
public:
    void GoToLowestFoodProduction() { goToEmptyBuilding(); }

protected:
    Handle<Object> emptyBuilding() const override;
};

/// The panel about entertainment.
class EntertainmentInfoController : public SupplyInfoController {
public:
    void GoToLowestEntertainment() { goToEmptyBuilding(); }

protected:
    Handle<Object> emptyBuilding() const override;
};

} // namespace quorrin
