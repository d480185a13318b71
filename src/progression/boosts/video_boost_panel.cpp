/*
 * Handles the selling that the boost panels share, and leaves the boost itself to grant and
 * refresh of the derived class. Each frame of an opened panel, refresh calls showOffer, which
 * stores the reasons for refusing; the click handlers and the greying of the buttons read those
 * reasons. Video, diamonds and removed ads all meet in OnVideoWatched, from which grant is called.
 */
#include "progression/boosts/video_boost_panel.hpp"

#include "core/dialogs/message_scene_controller.hpp"
#include "core/logging/orvel_logger.hpp"
#include "core/state/game_manager.hpp"
#include "core/switching/scene_change_manager.hpp"
#include "core/texts/script_texts.hpp"
#include "core/timing/double_click_suppressor.hpp"
#include "platform/widgets/button.hpp"
#include "platform/widgets/image.hpp"
#include "platform/widgets/label.hpp"
#include "progression/boosts/boost_info.hpp"
#include "shop_online/shop/shop_items_manager.hpp"
#include "shop_online/videos/rewarded_video_service.hpp"
#include "ui/availability.hpp"

#include <fmt/core.h>

namespace quorrin {

void VideoBoostPanel::onCreate() {
    PanelControllerBase::onCreate();
    playButton = child<Button>("Panel/Background2/PlayButton");
    playText = playButton->child<Label>("PlayText");
    diamondsButton = child<Button>("DiamondsButton");
    playButton->onClick.add(this, &VideoBoostPanel::OnPlayButtonClicked);
    diamondsButton->onClick.add(this, &VideoBoostPanel::OnButtonDiamondsButtonClicked);
    // Grey buttons still take their taps, so that they can say why nothing is added.
    greyUnless(playButton->object(), [this] { return !offerRefusal && !videoRefusal; });
    // Too few diamonds also grey this button, but a tap then opens the NotEnoughDiamonds scene
    // instead of a message.
    greyUnless(diamondsButton->object(),
               [this] { return !offerRefusal && !diamondsRefusal && GameManager::getDiamonds() >= diamondPrice; });
}

Handle<Button> VideoBoostPanel::getExitButton() {
    return child<Button>("Panel/TopBarHolder/ExitButton");
}

// Refreshes at once, so that the labels and refusals are right before the first tap.
void VideoBoostPanel::open() {
    OrvelLogger::Info("Starting Boost Panel Dialog");
    isOpened = true;
    refresh();
}

void VideoBoostPanel::onFrame() {
    // Before open the derived class has no owner yet, and refresh would ask it for the time left.
    if (isOpened) refresh();
}

// The order of the tests matters. A refusal of the offer outranks everything, and removed ads
// grant at once, even when no video is loaded. An empty videoRefusal means one is playing, so the
// tap is ignored silently. The double-click check comes last, so only a tap that would start a
// video reaches it.
void VideoBoostPanel::OnPlayButtonClicked() {
    if (!isOpened) return;
    if (offerRefusal) return explain(offerRefusal);
    if (ShopItemsManager::getRemoveAds()) return OnVideoWatched(true, "");
    if (videoRefusal) return *videoRefusal == '\0' ? void() : explain(videoRefusal);
    if (DoubleClickSuppressor::suppress()) return;
    isWatchingVideo = RewardedVideoService::getInstance().watchAd(
        "BoostVideo", requestor,
        {this, [this](bool success, const std::string& text) { OnVideoWatched(success, text); }});
}

void VideoBoostPanel::OnButtonDiamondsButtonClicked() {
    if (!isOpened) return;
    if (const char* why = offerRefusal ? offerRefusal : diamondsRefusal) return explain(why);
    if (GameManager::getDiamonds() < diamondPrice) return sceneChangeManager->LoadSceneAdditive("NotEnoughDiamonds");
    if (DoubleClickSuppressor::suppress()) return;
    // Paid first, because the grant may save the game.
    GameManager::removeDiamonds(diamondPrice, item);
    OnVideoWatched(true, "");
}

void VideoBoostPanel::OnVideoWatched(bool success, const std::string& rewardNameOrErrorDescription) {
    OrvelLogger::Info(fmt::format("BoostPanelController.OnVideoWatched(sucess={}, rewardNameOrErrorDescription={})",
                                  success ? "True" : "False", rewardNameOrErrorDescription));
    // Cleared on failure too, so that the next refresh offers the video again.
    isWatchingVideo = false;
    if (success)
        grant();
    else
        OrvelLogger::Warning("BoostPanelController.OnVideoWatched() Error:" + rewardNameOrErrorDescription);
}

// Stores the refusals afresh on each call, except diamondsRefusal, which is set here and not
// cleared. The label ranks playing before loading before full, so a full boost without a loaded
// video reads "Loading", while a tap on it still explains that the boost is full.
void VideoBoostPanel::showOffer(const char* offerKey, bool isFull) {
    const bool hasVideo = RewardedVideoService::getInstance().isAdAvailable();
    offerRefusal = isFull ? "BoostFullAlready" : nullptr;
    if (isFull) diamondsRefusal = offerRefusal;
    videoRefusal = isWatchingVideo ? "" : !hasVideo ? "VideoNotReady" : nullptr;
    const char* key = isWatchingVideo ? "Playing" : !hasVideo ? "Loading" : isFull ? "Full" : offerKey;
    playText->setText(ScriptTexts::Localize(key));
}

void VideoBoostPanel::explain(const char* textKey) {
    // While a message is open, further taps do not stack a second one on it.
    if (!MessageSceneController::isPanelOpen())
        MessageSceneController::startMessageScene(*this, ScriptTexts::Localize(textKey));
}

// Fills the bar by the share of the time left: 1800 s of 7200 s gives 0.25. The two texts share
// one place, so exactly one of them is shown.
void VideoBoostPanel::showTimeLeft(float seconds, float secondsOfFullBar) {
    const Handle<Object> bar = child("BoostTimeGOs/ProgressBar");
    bar->child<Image>("Fill")->setFillAmount(seconds / secondsOfFullBar);
    bar->child("NoBoostText")->setActive(seconds <= 0);
    bar->child("Text")->setActive(seconds > 0);
    bar->child<Label>("Text")->setText(BoostInfo::TimeToString(seconds));
}

} // namespace quorrin
