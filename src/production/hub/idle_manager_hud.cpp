// The buttons of a production scene's HUD.
#include "core/scripts.hpp"
#include "core/switching/scene_change_manager.hpp"
#include "core/timing/double_click_suppressor.hpp"
#include "platform/animation/animator.hpp"
#include "platform/widgets/button.hpp"
#include "platform/widgets/image.hpp"
#include "production/hub/idle_manager.hpp"
#include "shop_online/statistics/player_data_controller.hpp"

namespace quorrin {
namespace {

/// By boost stage. Before the first video the button shows what that one will bring.
constexpr const char* boostButtonImages[] = {"production/controls/times2", "production/controls/times2",
                                             "production/controls/times3", "production/controls/times4"};

// A tap that the suppressor rejects is dropped without a trace. The panel is loaded additively, so
// the production scene stays loaded beneath it.
void openPanel(const std::string& sceneName) {
    if (!DoubleClickSuppressor::suppress()) scripts<SceneChangeManager>()->LoadSceneAdditive(sceneName);
}

void openShopAt(const std::string& section) {
    if (!DoubleClickSuppressor::suppress()) scripts<SceneChangeManager>()->openShopWithPanel(section);
}

} // namespace

// Ties the HUD's buttons to their handlers by path and looks up the two parts of the boost number
// that showBoostStage needs.
void IdleManager::bindHud() {
    const std::pair<const char*, void (IdleManager::*)()> buttons[] = {
        {"GUI_Panel/BottomNavBar/PrestigeButton", &IdleManager::OnPrestigeButtonClicked},
        {"GUI_Panel/BottomNavBar/Shop", &IdleManager::OnShopButtonClicked},
        {"GUI_Panel/BottomNavBar/PowerUp", &IdleManager::OnPowerUpButtonClicked},
        {"GUI_Panel/SettingsButton", &IdleManager::OnSettingsButtonClicked},
        {"GUI_Panel/TopNavBar/CashTextField", &IdleManager::OnCashButtonClicked},
        {"GUI_Panel/TopNavBar/DiamondsTextField", &IdleManager::OnDiamondsButtonClicked},
        {"GUI_Panel/TopNavBar/DailyRewardButton", &IdleManager::OnDailyRewardButtonClicked},
        {"BoostButton/Button", &IdleManager::OnBoostButtonClicked},
    };
    // A path that finds nothing is skipped, so a scene may lack some of these buttons. An object
    // that is found must carry a Button, because its onClick is used without a check.
    for (const auto& [path, handler] : buttons)
        if (const Handle<Object> button = tryFind(path)) button->get<Button>()->onClick.add(this, handler);
    // Without this object both handles stay empty, and showBoostStage then leaves the display
    // alone.
    if (const Handle<Object> number = tryFind("BoostButton/Number")) {
        boostStageImage = number->get<Image>();
        boostAnimator = number->get<Animator>();
    }
}

// `stage` is an index into boostButtonImages and must lie between 0 and 3. Widgets are touched
// only when something changed, so repeated calls with the same values cost little.
void IdleManager::showBoostStage(int stage, bool boostRuns) {
    // The number moves to draw the eye while a video would be of use.
    if (boostAnimator && boostAnimator->isEnabled() == boostRuns) {
        // The animator should be on exactly while no boost runs, so equal flags mean that it is in
        // the wrong state. When a boost starts, it is still enabled, true equals true, and it is
        // switched off here.
        boostAnimator->setEnabled(!boostRuns);
        // Switching off in the middle of a movement would leave the number in a half-way pose;
        // this puts it back to its resting one.
        if (boostRuns) boostAnimator->writeDefaultValues();
    }
    // shownBoostStage begins at -1, which no stage equals, so the first call sets the sprite in
    // any case.
    if (boostStageImage && stage != shownBoostStage) boostStageImage->setSprite(boostButtonImages[stage]);
    shownBoostStage = stage;
}

void IdleManager::OnPrestigeButtonClicked() {
    if (DoubleClickSuppressor::suppress()) return;
    startRoutine(SceneChangeManager::LoadSceneAndStartDialog<std::string>("PrestigeScene", getActiveSceneId()));
}

// The dialog receives a handle to this hub, not a copy of its figures, and so works on the live
// scene.
void IdleManager::OnBoostButtonClicked() {
    if (DoubleClickSuppressor::suppress()) return;
    startRoutine(SceneChangeManager::LoadSceneAndStartDialog<Handle<IdleManager>>("BoostScene", this));
}

void IdleManager::OnShopButtonClicked() {
    // Checked here instead of through openPanel, so that a suppressed tap is not counted as an
    // opening of the shop either.
    if (DoubleClickSuppressor::suppress()) return;
    scripts<SceneChangeManager>()->LoadSceneAdditive("ShopScene");
    PlayerDataController::trackShopButtonOpened();
}

void IdleManager::OnSettingsButtonClicked() {
    openPanel("SettingsScene");
}

void IdleManager::OnPowerUpButtonClicked() {
    openPanel("BoosterScene");
}

void IdleManager::OnDailyRewardButtonClicked() {
    openPanel("DailyReward");
}

void IdleManager::OnCashButtonClicked() {
    openShopAt("InstantCash");
}

void IdleManager::OnDiamondsButtonClicked() {
    openShopAt("Diamonds");
}

} // namespace quorrin
