#include "core/start/close_game_scene.hpp"

#include "core/panels/panel_controller_base.hpp"
#include "core/save/save_load_manager.hpp"
#include "core/save/save_trouble.hpp"
#include "core/switching/scene_change_manager.hpp"
#include "platform/services/device.hpp"
#include "platform/widgets/label.hpp"
#include "ui/kit.hpp"
#include "ui/vignette.hpp"

namespace quorrin {
namespace {

/// Quits the game or lets the player go on. While the game could not be saved it says so, and offers to try again
/// before the player quits and loses what is not on disk.
class CloseGame : public PanelControllerBase {
public:
    void close() { requestQuit(); }
    void keepPlaying() {
        // Over the consent or the story there are no managers.
        if (!sceneChangeManager) return void(Scenes::unload(object().scene().name()));
        sceneChangeManager->UnloadScene();
    }
    /// A save takes along whatever earlier ones could not write.
    void tryAgain() {
        // The start screen saves nothing of its own, but may hold a new game.
        if (SaveLoadManager::isStartAnimationScene() || !sceneChangeManager)
            service<Files>().retry();
        else
            sceneChangeManager->saveToJSONs();
        tellWhetherSaved(true);
    }

protected:
    void onCreate() override {
        PanelControllerBase::onCreate();
        // Opening the dialog has just saved.
        tellWhetherSaved(false);
    }
    Handle<Button> getExitButton() override { return child<Button>("Close"); }

private:
    void tellWhetherSaved(bool triedAgain) {
        const Files::Trouble trouble = service<Files>().trouble();
        const bool isSaved = trouble == Files::Trouble::None;
        if (isSaved)
            child<Label>("QuitText")->setKey("QuitText");
        else
            child<Label>("QuitText")->setText(unsavedQuitText(trouble, triedAgain));
        for (const char* answer : {"QuitButton", "KeepPlayingButton"})
            child(answer)->setActive(isSaved);
        for (const char* answer : {"QuitAnywayButton", "TryAgainButton"})
            child(answer)->setActive(!isSaved);
    }
};

} // namespace

Layout closeGameScene() {
    // Unsaved, quitting is as weighty as trying again.
    const Layout answers =
        row({textButton("QuitButton", Text{"QuitGame"}, theme::red).width(330).onClick(&CloseGame::close),
             primaryButton("KeepPlayingButton", Text{"KeepPlaying"}).fillWidth().onClick(&CloseGame::keepPlaying),
             textButton("QuitAnywayButton", Text{"QuitAnyway"}, theme::red)
                 .fillWidth()
                 .onClick(&CloseGame::close)
                 .hidden(),
             primaryButton("TryAgainButton", Text{"TryAgain"}).fillWidth().onClick(&CloseGame::tryAgain).hidden()})
            .gap(28)
            .fillWidth();
    return dialog("CloseGamePanel", Text{"QuitTitle"},
                  {vignette("Picture", "goodbye", 540), paragraph("QuitText", Text{"QuitText"}), answers},
                  {.exitButton = "Close", .gap = 32})
        .with<CloseGame>();
}

} // namespace quorrin
