#include "core/switching/scene_change_manager.hpp"

#include "city/state/city_manager.hpp"
#include "core/logging/orvel_logger.hpp"
#include "core/save/save_load_manager.hpp"
#include "core/scripts.hpp"
#include "core/state/game_manager.hpp"
#include "core/switching/loading_panel.hpp"
#include "core/tutorial/tutorial_controller.hpp"
#include "platform/storage/files.hpp"
#include "platform/storage/preferences.hpp"
#include "production_management/ledger/production_continent_manager.hpp"
#include "production_management/machine/scm_element_manager.hpp"
#include "production_management/tutorial/production_tutorial.hpp"
#include "progression/skills/skill_tree_manager.hpp"
#include "quests/daily/daily_quest_manager.hpp"
#include "quests/story/quest_manager.hpp"
#include "shop_online/shop/shop_items_manager.hpp"
#include "shop_online/statistics/player_data_controller.hpp"

#include <algorithm>
#include <fmt/core.h>

namespace quorrin {
namespace {

using FollowUp = std::function<void()>;

constexpr auto shopScene = "ShopScene";
constexpr auto quitDialog = "CloseGame";

std::vector<Scene*> openPanels() {
    return {Scenes::loaded().begin() + 1, Scenes::loaded().end()};
}

/// A panel that is open or on its way; a second copy of these would only have to be closed twice.
bool isOpenOrOpening(std::string_view sceneName) {
    return Scenes::isLoaded(sceneName) || Scenes::isLoading(sceneName);
}

Routine finishUnloading(SceneOperation unload, FollowUp followUp = {}) {
    co_await unload.finished();
    Scenes::setActive(*Scenes::topmost());
    if (followUp) followUp();
}

/// While it lives, the base scene takes no taps.
struct BaseSceneShield {
    BaseSceneShield() { root->takesInput = false; }
    ~BaseSceneShield() {
        if (root) root->takesInput = true;
    }
    const Handle<Object> root = &Scenes::loaded().front()->root();
};

Routine unloadAllPanels(FollowUp followUp) {
    // A tap on the bare scene could open a panel over the one that is to follow.
    const BaseSceneShield shield;
    // A panel still on its way is closed too once it stands: whoever asked for it may be gone with the others, and
    // it would stay open without what it was to be handed. Two seconds bound the wait for a panel that keeps coming.
    constexpr int mostFrames = 120;
    for (int frame = 0; frame < mostFrames && (Scenes::count() > 1 || Scenes::isLoadingPanel()); ++frame) {
        for (Scene* panel : openPanels())
            Scenes::unload(*panel);
        co_await nextFrame();
    }
    // One frame with the bare scene lets whoever waited for a panel to close have their turn first.
    co_await nextFrame();
    followUp();
}

Handle<Object> findLoadingPanel() {
    const Handle<Object> panel = tryFind("Canvas_GUI/LoadingPanel");
    return panel ? panel : tryFind("CanvasGUI/LoadingPanel");
}

/// Open panels would be drawn over the loading panel, which belongs to the scene beneath them.
void setPanelsShown(bool shown, const Object& loadingPanel) {
    for (Scene* panel : openPanels())
        if (panel != &loadingPanel.scene()) panel->root().childAt(0)->setActive(shown);
}

Routine travel(std::string sceneName) {
    const Handle<Object> loadingPanel = findLoadingPanel();
    if (loadingPanel) {
        showLoadingPanel(*loadingPanel, sceneName);
        setPanelsShown(false, *loadingPanel);
    }
    OrvelLogger::Info("Loading scene " + sceneName);
    const SceneOperation load = Scenes::load(sceneName);
    while (!load.isDone()) {
        if (loadingPanel) showLoadingProgress(*loadingPanel, load.progress());
        co_await nextFrame();
    }

    // A load that succeeds ends this routine with its scene, so this one has failed: give the game back.
    if (!loadingPanel) co_return;
    loadingPanel->hide();
    setPanelsShown(true, *loadingPanel);
}

} // namespace

// Opening

void SceneChangeManager::LoadScene(const std::string& sceneName) {
    if (Scenes::isChangingBaseScene()) return;
    saveToJSONs();
    TutorialController::hideCurrentHint();
    startRoutine(travel(sceneName));
}

void SceneChangeManager::LoadSceneAdditive(const std::string& sceneName) {
    saveToJSONs();
    startRoutine(LoadSceneAdditiveMain(sceneName));
}

Routine SceneChangeManager::LoadSceneAdditiveMain(std::string sceneName) {
    const SceneOperation load = Scenes::loadAdditive(sceneName);
    co_await load.finished();
    if (const auto scene = Scenes::named(sceneName)) Scenes::setActive(*scene);
    if (sceneName == "QuestScene") {
        DailyQuestManager::justOpenedQuestScene() = true;
        Preferences::setInt("DailyQuestOpened", 1);
    }
}

Routine SceneChangeManager::openAndHandOver(std::string sceneName, std::function<bool(Object&)> handOver) {
    co_await LoadSceneAdditiveMain(sceneName);
    const Handle<Scene> scene = Scenes::named(sceneName);
    if (scene && !handOver(scene->root())) OrvelLogger::Error("No controller found in PanelCanvas children");
}

void SceneChangeManager::ReplaceAdditiveScene(const std::string& sceneName) {
    startRoutine(LoadSceneAdditiveMain(sceneName));
    UnloadScene();
}

void SceneChangeManager::LoadNotEnoughInhabitantsScene() {
    constexpr auto panel = "NotEnoughInhabitantSpaces";
    if (!isOpenOrOpening(panel)) LoadSceneAdditive(panel);
}

void SceneChangeManager::openShopWithPanel(const std::string& panelName) {
    Preferences::setString("PanelToOpen", panelName);
    LoadSceneAdditive(shopScene);
}

bool SceneChangeManager::askToQuit(Component& asker) {
    if (Scenes::isChangingBaseScene() || isOpenOrOpening(quitDialog)) return false;
    if (const Handle<SceneChangeManager> manager = scripts<SceneChangeManager>())
        manager->LoadSceneAdditive(quitDialog);
    else
        asker.startRoutine(LoadSceneAdditiveMain(quitDialog));
    return true;
}

bool SceneChangeManager::onBackKey() {
    return Scenes::count() == 1 && askToQuit(*this);
}

bool SceneChangeManager::onCloseAsked() {
    if (service<Files>().trouble() == Files::Trouble::None || Scenes::isChangingBaseScene() ||
        isOpenOrOpening(quitDialog))
        return false;
    LoadSceneAdditive(quitDialog);
    return true;
}

// Closing

void SceneChangeManager::UnloadScene() {
    startRoutine(finishUnloading(Scenes::unload(*Scenes::active())));
}

void SceneChangeManager::UnloadSceneWithName(const std::string& sceneName) {
    startRoutine(finishUnloading(Scenes::unload(sceneName)));
}

void SceneChangeManager::UnloadSceneAndReplace(const std::string& actSceneName) {
    UnloadSceneAndReplaceAdditive(actSceneName, "SCMScene");
}

void SceneChangeManager::UnloadSceneAndReplaceAdditive(const std::string& actSceneName,
                                                       const std::string& newSceneName) {
    startRoutine(finishUnloading(Scenes::unload(actSceneName),
                                 [this, newSceneName] { startRoutine(LoadSceneAdditiveMain(newSceneName)); }));
}

void SceneChangeManager::UnloadNotEnoughDiamondsPanelAsnyc(const std::string& actSceneName) {
    startRoutine(finishUnloading(Scenes::unload(actSceneName), [this] {
        Scenes::unload(shopScene);
        startRoutine(LoadSceneAdditiveMain(shopScene));
    }));
}

void SceneChangeManager::UnloadAllAdditiveScenesBeforeLoadingScene(const std::string& sceneName) {
    startRoutine(unloadAllPanels([this, sceneName] { LoadScene(sceneName); }));
}

void SceneChangeManager::UnloadAllAditiveScenesBeforeLoadingCity() {
    const Location location = GameManager::getCurrentLocation();
    if (location == Location::Location1) UnloadAllAdditiveScenesBeforeLoadingScene("Choclate_City");
    if (location == Location::Location2) UnloadAllAdditiveScenesBeforeLoadingScene("Icecream_City");
}

void SceneChangeManager::UnloadAllAditiveScenesAndLoadNewAdditive(const std::string& sceneName) {
    startRoutine(unloadAllPanels([this, sceneName] { LoadSceneAdditive(sceneName); }));
}

void SceneChangeManager::UnloadAllAdditiveScenesAndStartZezoTutorial() {
    startRoutine(unloadAllPanels([] {
        if (const auto tutorial = scripts<ProductionTutorial>()) tutorial->activateZezoToCityTutorial();
    }));
}

void SceneChangeManager::saveToJSONs() {
    if (SaveLoadManager::isStartAnimationScene()) return;
    const Files::Together together;
    Preferences::save();
    if (const auto saves = scripts<SaveLoadManager>()) saves->Save();
    if (const auto ledger = scripts<ProductionContinentManager>()) ledger->SaveContinentToJSON();
    if (const auto city = scripts<CityManager>()) city->saveCityToJson();
    if (const auto machine = scripts<SCMElementManager>()) machine->saveSCMElementsToJson();
    if (scripts<ShopItemsManager>()) ShopItemsManager::SaveShopItemsToJSON();
    PlayerDataController::saveSessionToJSON();
    if (const auto quests = scripts<QuestManager>()) quests->saveQuestsToJson();
    // The payment for a skill has just been saved, so the skill must be too.
    SkillTreeManager::Instance().SaveSkilltree();
}

void SceneChangeManager::LogAvailableScenes(const std::string& prefix) {
    OrvelLogger::Info(prefix + "Available Scenes:");
    for (int index = 0; index < Scenes::count(); ++index)
        OrvelLogger::Info(fmt::format("{}   Scene #{}: {}", prefix, index, Scenes::nameAt(index)));
}

} // namespace quorrin
