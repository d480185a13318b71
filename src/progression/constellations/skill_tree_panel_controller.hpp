#pragma once

#include "core/amounts/idle_number.hpp"
#include "core/panels/panel_controller_base.hpp"
#include "progression/constellations/lane_reset.hpp"

#include <array>

namespace quorrin {

class Constellation;
class ConstellationCameraMover;
class SkillList;
struct SkilltreeInfo;

/// The star sky in which the player picks, unlocks, levels and resets skills, and buys the points for them.
/// Levels and points live in SkillTreeManager; the nodes here only show them.
class SkillTreePanelController : public PanelControllerBase {
public:
    static constexpr int tutorialPanelCount = 6;

    // Looking around.
    void OnConstellationClicked(SkillConstellations colour);
    void OnPreviousConstellationButtonClicked() { switchConstellation(-1); }
    void OnNextConstellationButtonClicked() { switchConstellation(1); }
    void OnOverviewButtonClicked();
    /// Selects the skill at this place of the shown lane.
    void setScrollBarPosition(int index);

    // Buying.
    void OnLevelSkillButtonClicked();
    void OnBuySkillpointsWithCashMoneyClicked();
    void OnBuySkillpointsWithDiamondsClicked();
    void OnNotEnoughSkillpointsCloseButtonyClicked();
    void closeCongratulationsPanel();
    void openShop();

    // Resetting.
    void OnResetButtonClicked();
    void OnResetPanelAllCitiesButtonClicked() { resetLane(SkillConstellations::Cake, true); }
    void OnResetPanelChocButtonClicked() { resetLane(SkillConstellations::Praline, false); }
    void OnResetPanelIceButtonClicked() { resetLane(SkillConstellations::Icecream, false); }
    void OnResetPanelCloseButtonClicked();
    /// Opens and closes the explanation of a reset.
    void controlResetPanel();

    // The tutorial.
    void activateNextTutorial();
    void onTutorialShopButtonClicked();

protected:
    void onCreate() override;
    void onFrame() override;
    Handle<Button> getExitButton() override;

private:
    struct Lane {
        SkillConstellations colour;
        Handle<Constellation> constellation;
        Handle<Object> nodes;
        Handle<SkillList> list;
    };
    /// The missing points that the player is being offered.
    struct Purchase {
        SkillConstellations colour = SkillConstellations::Unknown;
        int points = 0;
        IdleNumber cash;
        IdleNumber diamonds;
    };

    const Lane& activeLane() const { return lanes[indexForActiveConstellation]; }
    Object& selectedNode() const;
    void switchConstellation(int step);

    void refresh();
    void updateSkillsInTree();
    void updateScrollViewForTree();
    void OnSelectedSkillChanged();
    void showMessage(const char* panelName);
    void showTutorialPanel(int number);

    /// The message panel that says why the selected skill cannot be raised, or null if it can.
    const char* refusal() const;
    /// Whether the button under the selected skill would unlock or upgrade it now, points and all.
    bool canLevelSelectedSkill() const;
    void offerMissingPoints(SkillConstellations colour, int points);
    void deliverPoints();
    void resetLane(SkillConstellations colour, bool allLanes);
    /// The message panel that says why these lanes (`Cake` for both) cannot be reset, or null if they can.
    static const char* resetRefusal(SkillConstellations lanes);
    static int priceOfReset(SkillConstellations lanes);

    std::array<Lane, 2> lanes;
    int indexForActiveConstellation = 0;
    int indexOfSkillShownInInfoPanel = 0;
    Handle<ConstellationCameraMover> camera;
    Handle<Object> gui;
    Handle<Object> shownMessage;
    RoutineHandle messageTimer;
    Purchase purchase;
    LaneReset reset;
};

} // namespace quorrin
