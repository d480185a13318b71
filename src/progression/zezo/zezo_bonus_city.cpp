/*
 * Offers super candies in a city in two sizes: a plain amount to collect at once, or a multiple of
 * it after a video. The plain amount is worked out when the panel opens, and both payments derive
 * from it. Collecting or finishing a video, even a failed one, restarts the wait in CityZezoBoost
 * and closes the panel.
 */
#include "progression/zezo/zezo_bonus_city.hpp"

#include "core/logging/orvel_logger.hpp"
#include "core/scripts.hpp"
#include "core/state/game_manager.hpp"
#include "core/switching/scene_change_manager.hpp"
#include "platform/widgets/button.hpp"
#include "platform/widgets/label.hpp"
#include "production_management/machine/scm_element_manager.hpp"
#include "progression/zezo/city_zezo_boost.hpp"
#include "shop_online/shop/shop_items_manager.hpp"
#include "shop_online/videos/rewarded_video_service.hpp"

namespace quorrin {
namespace {

constexpr double secondsOfProduction = 900;
constexpr double videoFactor = 4;

} // namespace

Handle<Button> ZezoBonusCity::getExitButton() {
    return child<Button>("PanelImage/HeaderBar/ExitButton");
}

void ZezoBonusCity::onStart() {
    // At 2 candies a second the plain offer is 1,800 and the video offer 7,200.
    zezoBonusCandys = scripts<SCMElementManager>()->getIdleSuperCandyProduction() * secondsOfProduction;
    child<Label>("PlainOffer/Amount")->setText(zezoBonusCandys.ToString());
    child<Label>("VideoOffer/Amount")->setText(IdleNumber(zezoBonusCandys * videoFactor).ToString());
}

void ZezoBonusCity::OnBonusButtonClicked() {
    if (isWatchingVideo) return;
    // Without ads the larger amount is paid at once.
    if (ShopItemsManager::getRemoveAds()) return OnVideoWatched(true, "");
    // False if no video was started, which leaves the button ready for another click.
    isWatchingVideo = RewardedVideoService::getInstance().watchAd(
        "ZezoBonusCity", VideoRequestors::ZezoBonusCity,
        {this, [this](bool success, const std::string& text) { OnVideoWatched(success, text); }});
}

void ZezoBonusCity::OnVideoWatched(bool success, const std::string& rewardNameOrErrorDescription) {
    isWatchingVideo = false;
    if (success)
        gameManager->addSuperCandies(zezoBonusCandys * videoFactor);
    else
        OrvelLogger::Warning(rewardNameOrErrorDescription);
    // Runs after a failure too: the player then gets neither amount, and the offer is over.
    endOfferAndClose();
}

void ZezoBonusCity::onCollectButtonClicked() {
    gameManager->addSuperCandies(zezoBonusCandys);
    endOfferAndClose();
}

// Only restarts the wait. Use endOfferAndClose where the panel should go as well.
void ZezoBonusCity::DeclineOffer() {
    scripts<CityZezoBoost>()->resetTimer();
}

void ZezoBonusCity::endOfferAndClose() {
    scripts<CityZezoBoost>()->resetTimer();
    sceneChangeManager->UnloadSceneWithName("ZezoBonusCity");
}

} // namespace quorrin
