/*
 * Runs the welcome-back dialog, where the player takes the offline earnings plain, multiplied for
 * a video, or multiplied by five for diamonds. The amounts arrive as ready texts in preferences,
 * written before the dialog opens. Each button ends in `answer`, which stores the choice and
 * closes the scene; the cash itself is paid by `OfflineManager` once the scene is gone. While a
 * video plays, `isWatchingVideo` greys its button and blocks another start.
 */
#include "core/offline/welcome_back_panel_controller.hpp"

#include "core/dialogs/message_scene_controller.hpp"
#include "core/logging/orvel_logger.hpp"
#include "core/offline/offline_manager.hpp"
#include "core/offline/welcome_back_answer.hpp"
#include "core/rewards/spawn_objects.hpp"
#include "core/scripts.hpp"
#include "core/state/game_manager.hpp"
#include "core/state/location.hpp"
#include "core/switching/scene_change_manager.hpp"
#include "core/texts/script_texts.hpp"
#include "core/timing/double_click_suppressor.hpp"
#include "platform/storage/preferences.hpp"
#include "platform/widgets/button.hpp"
#include "platform/widgets/image.hpp"
#include "platform/widgets/label.hpp"
#include "quests/daily/daily_quest_manager.hpp"
#include "shop_online/shop/shop_items_manager.hpp"
#include "shop_online/statistics/diamond_reasons.hpp"
#include "shop_online/videos/rewarded_video_service.hpp"
#include "ui/availability.hpp"

#include <fmt/core.h>

namespace quorrin {
namespace {

constexpr double secondsBeforePlainAnswer = 1;

/// How rich the fly-in looks; it has nothing to do with what is paid.
double flyInAmount(int factor) {
    // Factor 1 gives 5, factor 2 gives 8 * 20 = 160, and factor 5 gives 125 * 40 = 5000.
    return factor * factor * factor * (factor == 2 ? 20 : factor == 5 ? 40 : 5);
}

} // namespace

void WelcomeBackPanelController::onCreate() {
    PanelControllerAndroidBackButtonHandler::onCreate();
    isCityScene = isCityName(Scenes::baseName());
    videoAmount = child<Label>("Panel/InfoPanel/x2Text");
    videoButton = child<Button>("ButtonX2");
    child<Label>("ButtonX2/Text1")->setKey(isCityScene ? "EarnX3" : "EarnX2");
    // Grey buttons still take their taps, so that they can say why.
    greyUnless(videoButton->object(),
               [this] { return !isWatchingVideo && RewardedVideoService::getInstance().isAdAvailable(); });
    // `OnButtonX5Clicked` tests the price again, because a grey button still passes its taps on.
    greyUnless(*child("ButtonX5"), [] { return GameManager::getDiamonds() >= diamondPrice; });
    showCurrency();
    // The plain answer is shown a second after the panel is created, later than the other two.
    after(secondsBeforePlainAnswer, [this] { child("Panel/TopBarHolder/ButtonX1")->show(); });
}

void WelcomeBackPanelController::showCurrency() {
    const char* continent = GameManager::getCurrentLocation() == Location::Location2 ? "Ice" : "";
    // A city at the second location gets "dialogs/welcomeBackCityIce" and heaps like
    // "shop/offers/candy1Ice"; a production scene elsewhere gets "dialogs/welcomeBack" and
    // "shop/offers/cash1".
    child<Image>("Picture")->setSprite(fmt::format("dialogs/welcomeBack{}{}", isCityScene ? "City" : "", continent));
    for (const int heap : {1, 2, 3})
        child<Image>(fmt::format("Panel/InfoPanel/CashImage0{}", heap))
            ->setSprite(fmt::format("shop/offers/{}{}{}", isCityScene ? "candy" : "cash", heap, continent));
}

void WelcomeBackPanelController::onStart() {
    // These texts come from `OfflineManager::openWelcomeBackDialog`, which writes them before it
    // loads this scene.
    const std::string timeAway = Preferences::getString("WelcomeBackRemaingBoostText");
    if (timeAway.empty()) OrvelLogger::Error("WelcomeBack text not found");
    child<Label>("RemainingBoostText")->setText(timeAway);
    child<Label>("Panel/InfoPanel/MoneyAmount")->setText(Preferences::getString("WelcomeBack:Earnings"));
    child<Label>("Panel/InfoPanel/x5Text")->setText(Preferences::getString("WelcomeBack:EarningsX5"));
    // Kept rather than shown at once, since `onGui` swaps the label between this amount and the
    // state of the video.
    EarningsX2String = Preferences::getString("WelcomeBack:EarningsX2");
}

void WelcomeBackPanelController::onGui() {
    const bool isVideoReady = RewardedVideoService::getInstance().isAdAvailable();
    // Playing is tested first, as the availability of another ad says nothing about the one being
    // watched.
    videoAmount->setText(isWatchingVideo ? "PLAYING" : isVideoReady ? EarningsX2String : "LOADING");
}

void WelcomeBackPanelController::OnButtonX1Clicked() {
    if (!DoubleClickSuppressor::suppress()) answer(1);
}

void WelcomeBackPanelController::OnButtonX2Clicked() {
    OrvelLogger::Info("onX2ButtonCLicked");
    if (isWatchingVideo) return;
    // Players who have removed the ads get the video's reward straight away, by the same path as a
    // watched video.
    if (ShopItemsManager::getRemoveAds()) return OnVideoWatched(true, "");
    if (!RewardedVideoService::getInstance().isAdAvailable()) {
        if (!MessageSceneController::isPanelOpen())
            MessageSceneController::startMessageScene(*this, ScriptTexts::Localize("VideoNotReady"));
        return;
    }
    // Holds what `watchAd` returns, so if that is false the button stays usable. The callback
    // clears it again.
    isWatchingVideo = RewardedVideoService::getInstance().watchAd(
        "WelcomeBack", isCityScene ? VideoRequestors::WelcomeBackCity : VideoRequestors::WelcomeBack,
        {this, [this](bool success, const std::string& detail) { OnVideoWatched(success, detail); }});
}

void WelcomeBackPanelController::OnVideoWatched(bool success, const std::string& rewardNameOrErrorDescription) {
    isWatchingVideo = false;
    // A failed video still answers, with the plain amount, so the player doesn't lose the
    // earnings.
    if (!success) {
        OrvelLogger::Warning("WelcomeBackPanelController.OnVideoWatched() Error:" + rewardNameOrErrorDescription);
        return answer(1);
    }
    answer(2);
    // Reached after a success alone: a failed video or the other buttons don't count towards the
    // daily quest.
    for (const TaskType task : DailyQuestManager::getTaskTypesOfRandomQuest())
        if (task == TaskType::SPECIAL_DOUBLE_OFFLINE_TIME) GameManager::setOrAddWelcomeBackBoostCounter(1);
}

void WelcomeBackPanelController::OnButtonX5Clicked() {
    // Too few diamonds leave the dialog open and unanswered, so another choice can still be made
    // after the shortage panel.
    if (GameManager::getDiamonds() < diamondPrice)
        return scripts<SceneChangeManager>()->LoadSceneAdditive("NotEnoughDiamonds");
    // Without this the second tap of a double tap could take the diamonds twice.
    if (DoubleClickSuppressor::suppress()) return;
    answer(5);
    GameManager::removeDiamonds(diamondPrice, isCityScene ? ShopItemsForDiamonds::WELCOME_BACK_CITY
                                                          : ShopItemsForDiamonds::WELCOME_BACK_PRODUCTION);
}

void WelcomeBackPanelController::answer(int factor) {
    OrvelLogger::Info(fmt::format("WelcomeBackPanelController.OnButtonClicked(x{0}, {0})", factor));
    // The answer must be stored before the scene is unloaded: `OfflineManager` looks for it as
    // soon as it sees the scene gone, and logs an error if there is none.
    WelcomeBackAnswer::give(factor);
    OfflineManager::setWelcomeBackSceneIsAboutToStart(false);
    scripts<SceneChangeManager>()->UnloadSceneWithName(object().scene().name());
    Preferences::setInt("WelcomeBackClosed", 1);

    using Target = SpawnObjects::MoneyTargetType;
    // The fly-in is mere decoration: without a spawner it is left out, and the payment goes on as
    // usual.
    if (const auto spawner = Scenes::findComponent<SpawnObjects>())
        spawner->SpawnObjectsOfType(flyInAmount(factor), child("AdCoins"),
                                    isCityScene ? Target::Supercandy : Target::Cash);
}

} // namespace quorrin
