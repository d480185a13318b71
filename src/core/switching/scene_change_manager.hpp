#pragma once

#include "core/panels/start_dialog.hpp"
#include "platform/scene/scenes.hpp"

#include <type_traits>

namespace quorrin {

/// The one way from scene to scene: it opens and closes panels, travels behind the loading panel, and saves
/// beforehand. Every operation returns at once and finishes in later frames.
class SceneChangeManager : public Component {
public:
    /// Saves, then replaces everything with this scene.
    void LoadScene(const std::string& sceneName);
    /// Saves, except on the start screen, then opens a panel.
    void LoadSceneAdditive(const std::string& sceneName);
    /// Opens a panel in place of the active one.
    void ReplaceAdditiveScene(const std::string& sceneName);
    void LoadNotEnoughInhabitantsScene();
    void openShopWithPanel(const std::string& panelName);

    /// Opens a panel without saving, and hands the argument to its first IStartDialog<T> ("CityBuildingsScene":
    /// IStartDialog2<T>, with `source`). The caller starts the routine. T must be exactly the panel's:
    ///
    ///     "LevelScene", "RecruitManagerScene"        Handle<IdleBase>
    ///     "IdleOverviewScene"                        Handle<FloorControler>
    ///     "BoostScene"                               Handle<IdleManager>
    ///     "BoostSceneCity"                           Handle<CityManager>
    ///     "BoostSceneContinent"                      Handle<GameManager>
    ///     "PrestigeScene" ("A1"), "MessageScene"     std::string
    ///     "CardScene"                                std::vector<Ressource>
    ///     "ChangingRoomScene"                        std::shared_ptr<Outfit>
    ///     "ConfirmPurchase", "ConfirmPurchaseChest"  Handle<ShopItem>
    ///     "QuestInfoScene"                           std::shared_ptr<Quest>
    ///     "CityBuildingsScene"                       BuildingTypes
    template <class T>
    static Routine LoadSceneAndStartDialog(std::string sceneName, std::type_identity_t<T> argument,
                                           Handle<Object> source = {}) {
        const bool takesSource = sceneName == "CityBuildingsScene";
        return openAndHandOver(std::move(sceneName), [=](Object& root) {
            if (takesSource) return start(root.getInChildren<IStartDialog2<T>>(), argument, source);
            return start(root.getInChildren<IStartDialog<T>>(), argument);
        });
    }

    /// Closes the active panel.
    void UnloadScene();
    void UnloadSceneWithName(const std::string& sceneName);
    /// Closes the named panel, then opens the super candy machine.
    void UnloadSceneAndReplace(const std::string& actSceneName);
    void UnloadSceneAndReplaceAdditive(const std::string& actSceneName, const std::string& newSceneName);
    /// Closes the named panel, then opens a fresh shop in place of any that is open.
    void UnloadNotEnoughDiamondsPanelAsnyc(const std::string& actSceneName);

    // These close every panel first.
    void UnloadAllAdditiveScenesBeforeLoadingScene(const std::string& sceneName);
    void UnloadAllAditiveScenesBeforeLoadingCity();
    void UnloadAllAditiveScenesAndLoadNewAdditive(const std::string& sceneName);
    void UnloadAllAdditiveScenesAndStartZezoTutorial();

    /// Writes every file that the next scene will read.
    void saveToJSONs();

    static bool IsSceneLoaded(std::string_view sceneName) { return Scenes::isLoaded(sceneName); }
    static void LogAvailableScenes(const std::string& prefix);
    /// Opens a panel and makes it the active scene.
    static Routine LoadSceneAdditiveMain(std::string sceneName);
    /// The back key where no panel is open, and on a map, which is left by travelling: opens the quit dialog, after
    /// saving, unless it is open or a scene is on its way. The consent and the story have no managers; there the
    /// asker opens it.
    static bool askToQuit(Component& asker);

protected:
    bool onBackKey() override;
    /// While the game cannot be saved, closing the window first opens the quit dialog, which says so and offers to
    /// try again; closing it once more with the dialog open quits anyway.
    bool onCloseAsked() override;

private:
    template <class Panel, class... Arguments>
    static bool start(const Handle<Panel>& panel, const Arguments&... arguments) {
        if (panel) panel->startDialog(arguments...);
        return panel;
    }
    static Routine openAndHandOver(std::string sceneName, std::function<bool(Object& root)> handOver);
};

} // namespace quorrin
