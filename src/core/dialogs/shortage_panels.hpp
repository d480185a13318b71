#pragma once

#include "core/panels/panel_controller_base.hpp"

namespace quorrin {

/// A panel that says what the player lacks, and leads to where it can be had.
class ShortagePanel : public PanelControllerBase {
public:
    virtual void GoToShop();
    virtual void GoToCity();
    virtual void GoToMap();
    void CloseScene();

protected:
    Handle<Button> getExitButton() override;
    void hideWayToTheCityInsideOne();
};

/// "NotEnoughCash".
class NotEnoughCoinsPannelController : public ShortagePanel {
public:
    void GoToShop() override;

protected:
    void onStart() override;
    Handle<Button> getExitButton() override;
};

/// "NotEnoughDiamonds".
class NotEnoughDiamondsController : public ShortagePanel {
public:
    void GoToShop() override;
};

/// "NotEnoughRodive": a city building needs as many workers as the preference "RodiveNeeded" says.
class NotEnoughRodiveController : public ShortagePanel {
public:
    void GoToShop() override;
    void GoToMap() override;

protected:
    void onStart() override;
};

/// "NotEnoughSuperCandies" and "NotEnoughInhabitantSpaces". The tutorial sends the player to the city through it.
class NotEnoughSuperCandiesController : public ShortagePanel {
public:
    void GoToCity() override;

protected:
    void onStart() override;
};

/// "MissingRequirement": the building that the preference "RequirementMissing" names must be built first.
class MissingRequirementsPanelController : public ShortagePanel {
protected:
    void onStart() override;
};

} // namespace quorrin
