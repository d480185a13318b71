/*
 * Gives the core's tests a small game in which scenes and dialogs are replaced by bare ones.
 * restart() boots and then swaps the entries of the scene catalogue; giveSave() writes a game
 * file, and enter() loads a scene that reads it. The accessors look their manager up on each call,
 * so they still work after a change of scene.
 */
#pragma once

#include "core/panels/panel_controller_base.hpp"
#include "core/save/game_save_data.hpp"
#include "core/save/save_load_manager.hpp"
#include "core/scripts.hpp"
#include "core/state/balance_figure.hpp"
#include "core/state/game_manager.hpp"
#include "core/switching/loading_panel_scene.hpp"
#include "core/switching/scene_change_manager.hpp"
#include "scenes/managers.hpp"
#include "support/game_test.hpp"
#include "ui/kit.hpp"

namespace quorrin {

/// A panel that can only be closed, and that remembers what it was opened with.
class PlainPanel : public PanelControllerBase, public IStartDialog<std::string> {
public:
    void startDialog(std::string argument) override { message = std::move(argument); }
    std::string message;

protected:
    // The button the base class closes the panel with; it is looked up by name among the children.
    Handle<Button> getExitButton() override { return child<Button>("ExitButton"); }
};

/// A game with a blank start screen, cities that have only the core's managers, and plain panels.
class CoreTest : public GameTest {
protected:
    static constexpr auto gameFile = "Game_save.json";

    void SetUp() override { restart(); }

    // Kills a running game, so a test that needs its state saved calls quit() first. The catalogue
    // entries are set again on every call, which discards scenes a test has put in their place.
    void restart() {
        if (isRunning()) kill();
        boot();
        Scenes::catalogue()["StartAnimation"] = startScreenScripts;
        for (const char* name : {"Choclate_City", "Icecream_City"})
            Scenes::catalogue()[name] = bareScene;
        for (const char* name : {"CloseGame", "ShopScene", "MapScene", "MessageScene", "NotEnoughDiamonds", "RateGame",
                                 "UpdateScene", "WelcomeBackScene"})
            Scenes::catalogue()[name] = [] { return dialog("Panel", "Title", {}).with<PlainPanel>(); };
    }

    // Waits for the end of the load itself, then a little longer so that the new scene has run
    // some frames before the test looks at it.
    void enter(const std::string& sceneName) {
        const SceneOperation load = Scenes::load(sceneName);
        waitUntil([&] { return load.isDone(); });
        wait(0.2);
    }

    /// Writes the game file of a player who has been through the tutorials.
    void giveSave(const std::function<void(GameSaveData&)>& change = {}) {
        GameSaveData data;
        data.savedActiveSceneId = "A1";
        data.savedCashMoney = 1000;
        data.savedSuperCashMoney = 30;
        data.productionTutorialStage = 20;
        data.cityTutorialStage = 22;
        data.tutAfterFirstProd = 1;
        data.ratedGame = "true";
        if (change) change(data);
        writeFile(gameFile, toJson(data));
    }

    // An amount is saved as an object, and the number itself is under "value".
    double savedAmount(const char* key) const { return fileJson(gameFile)[key]["value"].asDouble(); }
    static GameManager& game() { return *scripts<GameManager>(); }
    static SaveLoadManager& saves() { return *scripts<SaveLoadManager>(); }
    static SceneChangeManager& switcher() { return *scripts<SceneChangeManager>(); }

    // Holds the three managers and a label for the cash, "BankText", in which tests read what the
    // player would see.
    static Layout bareScene() {
        return group({group("Scripts").with<GameManager>().with<SaveLoadManager>().with<SceneChangeManager>(),
                      group("Canvas_GUI", {showingBalance(label("BankText", "", theme::body), BalanceFigure::cash()),
                                           loadingPanel()})});
    }
};

} // namespace quorrin
