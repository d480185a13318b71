#pragma once

#include "core/panels/panel_controller_base.hpp"
#include "shop_online/statistics/diamond_reasons.hpp"
#include "shop_online/videos/video_requestors.hpp"

namespace quorrin {

class Label;

/// A panel that sells boost time for a rewarded video or for diamonds. It sells nothing until it has been opened.
class VideoBoostPanel : public PanelControllerBase {
public:
    static constexpr int diamondPrice = 20;

    void OnPlayButtonClicked();
    void OnButtonDiamondsButtonClicked();
    void OnVideoWatched(bool success, const std::string& rewardNameOrErrorDescription);

protected:
    VideoBoostPanel(VideoRequestors requestor, ShopItemsForDiamonds item) : requestor(requestor), item(item) {}

    void onCreate() override;
    void onFrame() final;
    Handle<Button> getExitButton() override;

    /// For startDialog to call, once it has kept the boost's owner.
    void open();
    virtual void grant() = 0;
    /// Every frame of an opened panel.
    virtual void refresh() = 0;

    /// Labels the play button with `offerKey` or with the reason why there is no offer.
    /// A full boost also takes the diamond offer away for as long as the panel stays open.
    void showOffer(const char* offerKey, bool isFull);
    void showTimeLeft(float seconds, float secondsOfFullBar);

    Handle<Button> playButton;
    Handle<Button> diamondsButton;
    Handle<Label> playText;
    bool isWatchingVideo = false;
    /// The key of the reason why no time can be added now, for both buttons; null while it can.
    const char* offerRefusal = nullptr;

private:
    void explain(const char* textKey);

    /// The same for the diamond button alone, once the boost was full.
    const char* diamondsRefusal = nullptr;
    /// The same for the video alone: none is loaded. Empty while one plays.
    const char* videoRefusal = nullptr;
    VideoRequestors requestor;
    ShopItemsForDiamonds item;
    bool isOpened = false;
};

} // namespace quorrin
