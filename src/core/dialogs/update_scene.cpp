/*
 * Builds the dialog with the news of an update: a picture, three lines of news and a button that
 * opens the community link. A small controller, attached to the outer group, answers that button
 * and tells the panel base where the exit button is.
 */
#include "core/dialogs/update_scene.hpp"

#include "core/dialogs/links.hpp"
#include "core/panels/panel_controller_base.hpp"
#include "ui/kit.hpp"
#include "ui/vignette.hpp"

namespace quorrin {
namespace {

class UpdateSceneController : public PanelControllerBase {
public:
    void joinDiscord() { openLinkOfSetting("discordUrl"); }

protected:
    Handle<Button> getExitButton() override { return child<Button>("Panel/TopBarHolder/Exit"); }
};

// The text key also serves as the name of the paragraph object.
Layout news(const char* icon, const char* textKey) {
    return band("", {image(icon).size(96), paragraph(textKey, Text{textKey}, theme::body.sized(36).left())});
}

} // namespace

Layout updateScene() {
    const Layout community = secondaryButton("CommunityButton", Text{"UpdateCommunity"}, "icons/share")
                                 .size(680, 146)
                                 .onClick(&UpdateSceneController::joinDiscord);
    // The title strip is renamed once built, because `getExitButton` looks for
    // "Panel/TopBarHolder/Exit"; without that the path would not match.
    const Layout panel = dialog("Panel", Text{"UpdateTitle"},
                                {vignette("Picture", "congratulations", 480), news("icons/snowflake", "UpdateNews1"),
                                 news("icons/tailor", "UpdateNews2"), news("icons/quests", "UpdateNews3"), community},
                                {.exitButton = "Exit"})
                             .whenBuilt([](Object& built) { built.child("TitlePanel")->setName("TopBarHolder"); });
    return group({panel}).with<UpdateSceneController>();
}

} // namespace quorrin
