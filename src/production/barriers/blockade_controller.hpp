#pragma once

#include "core/amounts/idle_number.hpp"
#include "platform/scene/component.hpp"

namespace quorrin {

class Button;
class FloorControler;
class Image;
class Label;

/// Runs the five barriers across the line and their panel: pay, then wait, watch videos or skip with diamonds.
/// It finds "Blockades" and "BlockadePanel" in its scene, and must start before the FloorControler.
class BlockadeController : public Component {
public:
    /// A barrier stands in the way now.
    bool blockadeActive = false;

    void checkIfNextFloorActivatesBlockade(int floorNum);
    void activateBlockade(int floorNum);
    bool checkIfFloorIsStillBlocking(int floorNum) const;
    static int getBlockadeNumberOfFloor(int floorNumber);
    void setFloorsToBlock(Object& floor);
    int getFloorsToLock() const;
    /// Empty while no barrier is shown.
    Handle<Object> getActiveBlockadeRectTransform() const;

    float getSecondsNeededForUnblocking();
    IdleNumber getCashMoneyNeededForUnblocking();
    static std::string TimeSpanToString(double timeInSeconds);

    void OpenBlockadePanel(int nr);
    void closeBarrierPanel();
    void ClosePanel();
    void UnblockStage();
    void onVideoButtonClicked();
    void OnVideoWatched(bool sucess, const std::string& rewardnameorerrordescription);
    void onDiamondsButtonClicked();
    void openShopWithWithParamter();
    void Unblock();
    /// For the barrier remover: takes away a barrier that is shown, and all later ones for good.
    void removeAllBlockades();

protected:
    void onCreate() override;
    void onStart() override;
    void onFrame() override;
    bool onBackKey() override;

private:
    struct Barrier {
        Handle<Object> object, coin;
        Handle<Label> label;
    };

    void refreshStage();
    void showTerms();
    void showCountdown(float wait, float elapsed);
    void showVideoOffer();
    void hideBlockadesBelow(int number);
    /// The key of why the video cannot play now: a wait, or no video loaded; empty while one plays; null if it can.
    const char* videoRefusal() const;
    IdleNumber skipPrice() const;

    Handle<FloorControler> floorControler;
    std::vector<Barrier> blockades;
    /// The floor behind each barrier.
    std::vector<Handle<Object>> railwaysToRemove;
    Handle<Object> blockadePanel, stage1, stage2, playtimeTitle;
    Handle<Button> unblockButton, videoButton;
    Handle<Label> timeText, cashText, diamondsText, playtimeText, waitTimeText, timeReduceText, stage2BlockadeTimeText;
    Handle<Image> countdownBarImage;
    int blockadeNr = 1;
    float remainingTime = 0;
    IdleNumber cost;
    bool isWatchingVideo = false;
};

} // namespace quorrin
