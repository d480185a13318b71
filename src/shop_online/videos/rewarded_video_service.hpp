#pragma once

#include "platform/scene/component.hpp"
#include "shop_online/videos/video_requestors.hpp"

namespace quorrin {

struct VideoReward;

/// Who hears how a video ended: `{this, [this](bool success, const std::string& rewardNameOrError) { ... }}`.
/// It is not called once its owner is gone.
struct VideoWatchedDelegate {
    Handle<const Tracked> owner;
    std::function<void(bool success, const std::string& rewardNameOrErrorDescription)> call;
};

/// The one gateway to rewarded videos: it keeps a video loaded, mutes the music while it plays, and reports it.
/// Callers test `ShopItemsManager::getRemoveAds()` first, and then grant the reward without a video.
class RewardedVideoService : public Component {
public:
    static RewardedVideoService& getInstance();

    /// True: a video is showing, and `del` is called exactly once, in a later frame. False: `del` is never called.
    bool watchAd(const std::string& adPlacementName, VideoRequestors videoRequestor, VideoWatchedDelegate del);
    /// Whether a failure's description says that the player closed the video, rather than that it broke.
    static bool wasClosedEarly(const std::string& errorDescription);
    bool isAdAvailable() const;
    void initIfNotInitialized();
    void LoadRewardedAd();

    /// A video is loaded.
    bool adsAvailable = false;

protected:
    void onCreate() override;

private:
    void Init();
    void listenToPlatform();
    void OnRewardedAdLoadedEvent(const std::string& adUnitId);
    void OnRewardedAdFailedEvent(const std::string& adUnitId, int errorCode);
    void OnRewardedAdFailedToDisplayEvent(const std::string& adUnitId, int errorCode);
    void OnRewardedAdDisplayedEvent(const std::string& adUnitId);
    void OnRewardedAdClickedEvent(const std::string& adUnitId);
    void OnRewardedAdDismissedEvent(const std::string& adUnitId);
    void OnRewardedAdReceivedRewardEvent(const std::string& adUnitId, const VideoReward& reward);
    void reportWatchedVideo();
    void endWithoutReward(const std::string& why);

    std::string rewardName;
    VideoRequestors _videoRequestor = VideoRequestors::X2Boost;
    VideoWatchedDelegate _videoWatchedDelegate;
    bool listening = false;
};

} // namespace quorrin
