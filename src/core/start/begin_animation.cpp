/*
 * Runs the start screen: it settles which scene is due, shows that scene's picture and, after a
 * short wait, loads the destination while the bar follows the progress. onCreate finds the bar and
 * makes sure that the consent preference exists before startITso needs them. startITso runs at the
 * start and again for the start button, each time with a new load routine.
 */
#include "core/start/begin_animation.hpp"

#include "core/logging/orvel_logger.hpp"
#include "core/start/privacy_agreement.hpp"
#include "core/state/game_manager.hpp"
#include "core/timing/double_click_suppressor.hpp"
#include "platform/scene/scenes.hpp"
#include "platform/services/device.hpp"
#include "platform/services/log.hpp"
#include "platform/storage/preferences.hpp"
#include "platform/text/numbers.hpp"
#include "platform/widgets/image.hpp"
#include "platform/widgets/label.hpp"

namespace quorrin {
namespace {

constexpr double titleSeconds = 2;

} // namespace

void BeginAnimation::onCreate() {
    loadingBarForeground = child<Image>("LoadingBarForeground");
    child<Label>("ApplicationVersion")->setText("Version : " + service<Device>().appVersion());
    // Written only if the key is absent, so an agreement given earlier survives.
    if (!Preferences::hasKey(PrivacyAgreement::preferenceKey)) Preferences::setInt(PrivacyAgreement::preferenceKey, 0);
}

void BeginAnimation::OnStartButtonClicked() {
    if (!DoubleClickSuppressor::suppress()) startITso();
}

void BeginAnimation::fillit() {
    loadingBarForeground->setFillAmount(loadingBarForeground->fillAmount() + 0.1f);
    Log::info(formatNumber(loadingBarForeground->fillAmount()));
}

void BeginAnimation::startITso() {
    // Without this, a tap during the wait would leave two routines running, each loading a scene.
    stopAllRoutines();
    resolveSceneId();
    const Handle<Object> panel = child("LoadingPanel");
    panel->show();
    // The pictures are named after scene ids; a scene without one shows just the panel.
    if (const auto picture = panel->tryChild(sceneId)) picture->show();
    child("LoadingBar")->show();

    const bool hasAgreed = Preferences::getInt(PrivacyAgreement::preferenceKey) != 0;
    startRoutine(load(hasAgreed ? GameManager::getSceneNameFromSceneId(sceneId) : "SecurityDialog"));
}

void BeginAnimation::resolveSceneId() {
    std::string origin = "the first start";
    // An id found by an earlier run is kept, and only then does the origin stay "the first start".
    if (sceneId.empty()) {
        sceneId = GameManager::getActiveSceneId();
        origin = "the saved game";
    }
    if (sceneId.empty()) {
        sceneId = "A1";
        origin = "the default";
    }
    OrvelLogger::RedInfo("Scene id " + sceneId + " from " + origin);
}

// The destination is taken by value because the routine outlives the call that started it.
Routine BeginAnimation::load(std::string destination) {
    co_await seconds(titleSeconds);
    child<Label>("TipText")->setText(GameManager::getRandomTip());
    child("Tip")->show();
    OrvelLogger::Info("Loading scene " + destination);

    const SceneOperation loading = Scenes::load(destination);
    while (!loading.isDone()) {
        loadingBarForeground->setFillAmount(loading.progress());
        // The percentage is cut, not rounded: 0.768 reads 76 %.
        child<Label>("LoadingBarText")->setText(std::to_string(truncateToInt(loading.progress() * 100)) + " %");
        co_await nextFrame();
    }
}

} // namespace quorrin
