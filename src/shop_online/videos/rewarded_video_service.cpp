/*
 * Shows rewarded videos on behalf of the game's features and tells each one whether its reward is
 * due. Once the platform reports that it is initialised, the service subscribes to its events and
 * loads a video. watchAd stores the caller's delegate, pauses the music and shows the video; a
 * reward, dismissal or display failure then takes the delegate out, resumes the music and answers
 * the caller. The stored delegate also marks the service as busy, so one video is handled at a
 * time. Dismissals and failures lead to a new load, which keeps a video in stock.
 */
#include "shop_online/videos/rewarded_video_service.hpp"

#include "core/logging/orvel_logger.hpp"
#include "core/state/game_manager.hpp"
#include "platform/scene/layout.hpp"
#include "platform/services/rewarded_video.hpp"
#include "platform/storage/settings.hpp"
#include "shop_online/account/user_controller.hpp"
#include "shop_online/attribution/attribution_script.hpp"
#include "shop_online/shop/shop_items_manager.hpp"
#include "shop_online/statistics/player_data_controller.hpp"
#include "shop_online/statistics/statistics_forms.hpp"

#include <fmt/core.h>

namespace quorrin {

// A shared prefix: the dismissal handler starts its message with it, and wasClosedEarly recognises
// the message by it. Display failures must therefore begin differently.
constexpr auto closedEarly = "Rewarded VideoAd closed early for ";

namespace {

constexpr const char* goName = "RewardedVideoService";
constexpr double reloadDelay = 3;

// In the order of the enum's numbers, since watchAd looks a name up by number minus 1: Blockade is
// 5 and takes index 4. The order of the statistics keys is another one.
constexpr std::array<const char*, videoRequestorCount> requestorNames{
    "X2Boost",   "X2BoostCity", "WelcomeBack", "WelcomeBackCity", "Blockade",      "ZezoBonus",
    "FreeChest", "QuestReload", "Forge",       "ZezoBonusCity",   "ContinentBoost"};

struct VideoServiceSlot {
    Handle<RewardedVideoService> instance;
};

RewardedVideo& platform() {
    return service<RewardedVideo>();
}

std::string RewardedVideoAppKey() {
    return Settings::get("videoAdUnit");
}

} // namespace

RewardedVideoService& RewardedVideoService::getInstance() {
    // A reference into the run state, so that the assignment below is kept for the next call.
    Handle<RewardedVideoService>& instance = runState<VideoServiceSlot>().instance;
    if (!instance) {
        OrvelLogger::Warning(fmt::format("Creating the object {}", goName));
        // The statistics form sits on the same object because reportWatchedVideo fetches it with
        // get.
        const Layout layout = group(goName).with<RewardedVideoService>().with<StatisticAdsForm>();
        instance = Scenes::persistent().instantiate(layout)->get<RewardedVideoService>();
    }
    return *instance;
}

void RewardedVideoService::onCreate() {
    OrvelLogger::Info("RewardedVideoService created");
    // Subscribed before Init, so that the event is not missed if the platform is ready at once.
    platform().onInitialised.add(this, [this] {
        OrvelLogger::Info("RewardedVideoService: the ad platform is initialised");
        listenToPlatform();
        LoadRewardedAd();
    });
    Init();
}

void RewardedVideoService::Init() {
    OrvelLogger::Info("RewardedVideoService.Init()");
    platform().initialise(Settings::get("videoSdkKey"));
    platform().setUserConsent(true);
}

void RewardedVideoService::initIfNotInitialized() {
    if (!platform().isInitialised()) Init();
}

void RewardedVideoService::listenToPlatform() {
    // The exchange yields the old value, so a second initialisation event returns here. Without
    // this, each platform event would be handled twice.
    if (std::exchange(listening, true)) return;
    platform().onLoaded.add(this, &RewardedVideoService::OnRewardedAdLoadedEvent);
    platform().onLoadFailed.add(this, &RewardedVideoService::OnRewardedAdFailedEvent);
    platform().onDisplayFailed.add(this, &RewardedVideoService::OnRewardedAdFailedToDisplayEvent);
    platform().onDisplayed.add(this, &RewardedVideoService::OnRewardedAdDisplayedEvent);
    platform().onClicked.add(this, &RewardedVideoService::OnRewardedAdClickedEvent);
    platform().onHidden.add(this, &RewardedVideoService::OnRewardedAdDismissedEvent);
    platform().onReward.add(this, &RewardedVideoService::OnRewardedAdReceivedRewardEvent);
}

void RewardedVideoService::LoadRewardedAd() {
    // Stays false until the loaded event arrives, so a video that was already used is not offered
    // again.
    adsAvailable = false;
    platform().load(RewardedVideoAppKey());
}

bool RewardedVideoService::isAdAvailable() const {
    // With ads removed this is true even when no video is loaded; watchAd still asks the platform.
    return ShopItemsManager::getRemoveAds() || adsAvailable;
}

bool RewardedVideoService::watchAd(const std::string& adPlacementName, VideoRequestors videoRequestor,
                                   VideoWatchedDelegate del) {
    const std::string call = "RewardedVideoService.watchAd(" + adPlacementName + ")";
    // An empty call is refused because a stored call is what marks a video as showing.
    if (!del.call) {
        OrvelLogger::Error(call + ": no handler registered!!!");
        return false;
    }
    const bool isShowing = static_cast<bool>(_videoWatchedDelegate.call);
    if (isShowing || !platform().isReady(RewardedVideoAppKey())) {
        OrvelLogger::Warning(call + ": No Video available");
        return false;
    }
    // Everything the event handlers read is stored before show, which may raise a failure before
    // it returns.
    _videoWatchedDelegate = std::move(del);
    _videoRequestor = videoRequestor;
    rewardName = adPlacementName;
    GameManager::PauseMusic();
    OrvelLogger::Info(call);
    platform().show(RewardedVideoAppKey(),
                    requestorNames.at(static_cast<int>(videoRequestor) - 1) + AttributionScript::installSource());
    return true;
}

void RewardedVideoService::OnRewardedAdLoadedEvent(const std::string& adUnitId) {
    OrvelLogger::Info("Rewarded video loaded: " + adUnitId);
    adsAvailable = true;
}

void RewardedVideoService::OnRewardedAdFailedEvent(const std::string& adUnitId, int errorCode) {
    OrvelLogger::Info(fmt::format("Rewarded video failed to load: {}, code {}", adUnitId, errorCode));
    adsAvailable = false;
    // Each failed load schedules the next one, so the attempts go on until a video is loaded.
    after(reloadDelay, [this] { LoadRewardedAd(); });
}

void RewardedVideoService::OnRewardedAdFailedToDisplayEvent(const std::string& adUnitId, int errorCode) {
    OrvelLogger::Info(fmt::format("Rewarded video failed to display: {}, code {}", adUnitId, errorCode));
    if (_videoWatchedDelegate.call)
        endWithoutReward(fmt::format("Rewarded VideoAd Show Failed for {}: code :  {}", rewardName, errorCode));
    else
        OrvelLogger::Error("RewardedVideoAdShowFailedEvent: no handler registered to be informed!");
    LoadRewardedAd();
}

void RewardedVideoService::OnRewardedAdDisplayedEvent(const std::string& adUnitId) {
    OrvelLogger::Info("Rewarded video displayed: " + adUnitId);
}

void RewardedVideoService::OnRewardedAdClickedEvent(const std::string& adUnitId) {
    OrvelLogger::Info("Rewarded video clicked: " + adUnitId);
}

void RewardedVideoService::OnRewardedAdDismissedEvent(const std::string& adUnitId) {
    OrvelLogger::Info("Rewarded video dismissed: " + adUnitId);
    // After a reward the delegate is already empty, so the dismissal that follows reports no
    // failure.
    if (_videoWatchedDelegate.call) endWithoutReward(closedEarly + rewardName);
    LoadRewardedAd();
}

void RewardedVideoService::OnRewardedAdReceivedRewardEvent(const std::string& adUnitId, const VideoReward& reward) {
    OrvelLogger::Info(fmt::format("Rewarded video paid: {}, {} {}", adUnitId, reward.amount, reward.label));
    // Taken out first, so that a repeated event cannot pay twice.
    const VideoWatchedDelegate del = std::exchange(_videoWatchedDelegate, {});
    if (!del.call) {
        OrvelLogger::Error("RewardedVideoAdRewardedEvent: no handler registered to be informed!");
        return;
    }
    // Reporting and music come before the handler, which may call watchAd again and so replace
    // _videoRequestor and pause the music anew. Both happen even if the owner is gone.
    reportWatchedVideo();
    GameManager::ResumeMusic();
    if (del.owner) del.call(true, reward.label);
}

void RewardedVideoService::reportWatchedVideo() {
    // The enum's number as text, so FreeChest is sent as "7".
    const std::string requestor = std::to_string(static_cast<int>(_videoRequestor));
    PlayerDataController::countWatchedAd(_videoRequestor);
    get<StatisticAdsForm>()->Request(UserController::GetUserId(), UserController::GetSecret(), requestor);
    AttributionScript::sendEvent("RV_Finish", {{"Placement", requestor}});
}

bool RewardedVideoService::wasClosedEarly(const std::string& errorDescription) {
    return errorDescription.starts_with(closedEarly);
}

// The delegate is taken out at once although it is called later, so a new video can be requested
// in between.
void RewardedVideoService::endWithoutReward(const std::string& why) {
    GameManager::ResumeMusic();
    // A platform may fail from inside `show`, before the caller has noted that its video is playing.
    after(0, [del = std::exchange(_videoWatchedDelegate, {}), why] {
        // The owner is tested when the delayed call runs, since it may have disappeared after the
        // call was scheduled.
        if (del.owner) del.call(false, why);
    });
}

} // namespace quorrin
