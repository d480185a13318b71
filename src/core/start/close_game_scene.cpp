#include "core/start/close_game_scene.hpp"

#include "core/panels/panel_controller_base.hpp"
#include "core/switching/scene_change_manager.hpp"
#include "platform/services/device.hpp"
#include "ui/kit.hpp"
#include "ui/vignette.hpp"

namespace quorrin {
namespace {

/// Quits the game or lets the player go on.
class CloseGame : public PanelControllerBase {
public:
    void close() { requestQuit(); }
    void keepPlaying() { sceneChangeManager->UnloadScene(); }

protected:
    Handle<Button> getExitButton() override { return child<Button>("Close"); }
};

} // namespace

Layout closeGameScene() {
    const Layout answers =
        row({textButton("QuitButton", Text{"QuitGame"}, theme::red).width(330).onClick(&CloseGame::close),
             primaryButton("KeepPlayingButton", Text{"KeepPlaying"}).fillWidth().onClick(&CloseGame::keepPlaying)})
            .gap(28)
            .fillWidth();
    return dialog("CloseGamePanel", Text{"QuitTitle"},
                  {vignette("Picture", "goodbye", 540), paragraph("QuitText", Text{"QuitText"}), answers},
                  {.exitButton = "Close", .gap = 32})
        .with<CloseGame>();
}

} // namespace quorrin
