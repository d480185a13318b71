#pragma once

#include "core/amounts/idle_number.hpp"
#include "platform/scene/component.hpp"

namespace quorrin {

class BlockadeController;
class Button;
class FloorIdle;
class Label;
class MoneyBucket;

/// Runs the row of candy houses on "Floors": which are open, the offer to build the next one, and the railway.
class FloorControler : public Component {
public:
    std::string railwayMidSprite, railwayEndSprite;
    /// A house in its three stages of growth.
    std::vector<std::string> floorEvolutions;
    std::vector<std::string> f2DifferentFruitSpirtes;
    /// The overview button, where the scene has one.
    Handle<Object> idleOverviewTransform;

    // Unlocking.
    void SetUnlockPanelStatus(bool activateByTutorial);
    void UnlockProductionFacility();
    void UnlockProductionFacility(Object& floor2Unlock);
    void OnCashButtonClicked();
    void OnSuperCashButtonClicked();
    /// Whether the two buttons above would build the house on offer now. Room for its workers counts, except where
    /// the tutorial takes the tap without it to lead on to the city.
    bool canBuildWithCash() const;
    bool canBuildWithDiamonds() const;
    IdleNumber getCostToUnlockFloor() const;
    IdleNumber getUnlockDiamonds() const;
    /// Empty once every floor is open.
    Handle<Object> getFloorToUnlock() const { return floorToUnlock; }
    int getTotalAmountOfUnlockedFloors();

    // The look of a floor.
    void LockFloor(Object& floor2Lock);
    void setTransformStatesForFloors(Object& floor, bool state);
    void setRailwayEnd(Object& floor);
    void setMidRailwayForFloor(Object& floor);
    void handleFloorD2(Object& thisFloor);

    // Barriers.
    void blockFloor(int floor);
    void unblockFloor(int floor);
    void setNextBlockedFloor();

    // Where the camera goes.
    Handle<Object> getFirstLockedRT() const { return firstLockedRT; }
    void getFirstLockedRT(Handle<Object> floor) { firstLockedRT = floor; }
    /// The last unlocked floor; empty while there is none.
    Handle<Object> getLeftValue() const { return rightEnd; }
    void setLeftValue(Handle<Object> floor) { rightEnd = floor; }

    // Buckets.
    IdleNumber getMoneyOfAllBuckets() const;
    bool hasMoneyToPickUp(int floorNum) const;
    Handle<MoneyBucket> getMoneyBucketComponent(const std::string& floorName) const;
    void produceMoneyWithClick(const std::string& floorName);
    IdleNumber getMoneyToProduce(int floorNum) const;

    /// The train's stops: its starting point, then one for each floor.
    std::vector<Handle<Object>> getFloorLoadingpoint() const;
    Handle<FloorIdle> getFloorIdleComponent(int floorNum) const;
    Handle<Object> getFloorTransform(const std::string& floorName) const;
    std::vector<Handle<Object>> getFloors() const;
    int getTotalAmountOfAvailableScenes() const;

    void initializeIdleOverview(bool activateByTutorial);
    void OnIdleOverviewButtonClicked();
    /// The top bar's income figure: the overview, once the lessons have come so far.
    void OnIncomeFigureClicked();

protected:
    void onCreate() override;
    void onStart() override;
    void onFrame() override;

private:
    Handle<Object> FirstLockedTransform();
    void bindUnlockPanel(Object& floor, Object& panel);
    void unbindUnlockPanel();
    void setUnlockButtonsInteractable(int floor, bool interactable);
    void buyFloor();
    void celebratePurchase(Object& floor);
    Routine stopAnimation(Handle<Object> floor);
    void finishBuilding(Object& floor);
    void layRailwayThrough(Object& floor);
    void checkAndHandleSpecialFloors(Object& floor);

    Handle<BlockadeController> blockadeController;
    /// Each floor's "FloorLockedSymbol".
    std::vector<Handle<Object>> lockedSymbols;
    Handle<Object> floorToUnlock, firstLockedRT, rightEnd, floorBeingBuilt;
    int thisIdleOfFloorToBeUnlocked = 0;
    Handle<Button> cashButton, superCashButton;
    Handle<Label> cashButtonText, superCashButtonText;
    bool superCashCalcNeeded = true;
    double lastTime = -2;
    /// The unlock price that the cash button shows.
    double shownCost = IdleNumber::NaN;
    /// The unlock under way was bought by the player.
    bool floorUnlocked = false;
};

} // namespace quorrin
