/*
 * Runs the cycle of Zezo's visits to a city on two timers. The first counts the wait and, once it
 * is full, keeps the offer on show; the second then counts how long he stays. Clearing both starts
 * the cycle again, either when his stay runs out or when the offer's panel calls resetTimer.
 */
#include "progression/zezo/city_zezo_boost.hpp"

#include "core/scripts.hpp"
#include "core/switching/scene_change_manager.hpp"
#include "core/tutorial/tutorial_controller.hpp"
#include "platform/services/time.hpp"

namespace quorrin {
namespace {

constexpr int firstStageWithZezo = 16;

// Seconds.
constexpr float interpolationPeriod = 60;
// Counted from the moment he appears, so an ignored offer comes round about every 60 + 48 = 108
// seconds.
constexpr float appearanceTime = 48;
constexpr double infoTime = 2.5;

} // namespace

void CityZezoBoost::onStart() {
    zezo = find("CityZezoOffer/Zezo");
    zezoSign = find("CityZezoOffer/ZezoSign");
    zezoInfoPanel = find("CityZezoOffer/ZezoInfoPanel");
}

void CityZezoBoost::onFrame() {
    // Before this tutorial stage the wait stands still, so the first offer comes a full minute
    // after the stage is reached.
    if (TutorialController::getTutorialStageForCity() >= firstStageWithZezo) time += Time::delta();
    const bool isDue = time >= interpolationPeriod;
    zezo->setActive(isDue);
    zezoSign->setActive(isDue);
    if (!isDue) return;

    appearanceTimer += Time::delta();
    if (appearanceTimer > appearanceTime) resetTimer();
}

void CityZezoBoost::OnZezoBonusClicked() {
    scripts<SceneChangeManager>()->LoadSceneAdditive("ZezoBonusCity");
}

void CityZezoBoost::resetTimer() {
    time = appearanceTimer = 0;
}

void CityZezoBoost::openInfoPanelZezo() {
    zezoInfoPanel->show();
    // A hide still pending from an earlier tap would otherwise cut the new display short.
    hidingInfo.stop();
    hidingInfo = after(infoTime, [this] { zezoInfoPanel->hide(); });
}

} // namespace quorrin
