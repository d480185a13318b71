/*
 * Shows the player's card as a dialog of fact rows under a picture. The values are read from the
 * account, the statistics and the sessions while the layout is being made, so an open card keeps
 * the figures it was opened with.
 */
#include "shop_online/account/player_info_scene.hpp"

#include "core/amounts/idle_number.hpp"
#include "core/panels/panel_controller_base.hpp"
#include "platform/services/time.hpp"
#include "shop_online/account/user_controller.hpp"
#include "shop_online/sessions/player_sessions_controller.hpp"
#include "shop_online/statistics/player_data_controller.hpp"
#include "ui/kit.hpp"
#include "ui/vignette.hpp"

#include <fmt/core.h>

namespace quorrin {
namespace {

/// A panel that is only there to be read.
class PlayerInfoController : public PanelControllerBase {
protected:
    // This path only resolves because playerInfoScene renames the dialog's title panel to
    // "TopBar".
    Handle<Button> getExitButton() override { return child<Button>("TopBar/ExitButton"); }
};

// One row: the caption takes the width that the icon and the fixed value column leave over.
Layout fact(std::string name, std::string icon, Text caption, Caption value) {
    return band(std::move(name),
                {image(std::move(icon)).size(80), label("Name", std::move(caption), theme::body.left()).fillWidth(),
                 label("Value", std::move(value), theme::body.right().colored(theme::softInk)).size(300, 56)});
}

std::string playTime() {
    // Ticks become whole minutes and the rest is dropped, so 59 seconds count as 0.
    const auto minutes = PlayerDataController::getTotalPlayTime() / (60 * ticksPerSecond);
    // 125 minutes read "2h 05m". Hours do not roll over into days: 1500 minutes read "25h 00m".
    return fmt::format("{}h {:02}m", minutes / 60, minutes % 60);
}

} // namespace

Layout playerInfoScene() {
    const std::string id = UserController::GetUserId();
    const TotalCountersDataForm& total = PlayerDataController::records().total;
    return dialog("PlayerInfoPanel", Text{"PlayerCardTitle"},
                  {vignette("Picture", "congratulations", 480),
                   fact("PlayerId", "icons/account", Text{"PlayerCardId"},
                        id.empty() ? Caption(Text{"PlayerCardNoAccount"}) : Caption(id)),
                   fact("PlayTime", "icons/clock", Text{"PlayerCardPlayTime"}, playTime()),
                   fact("Visits", "icons/calendar", Text{"PlayerCardVisits"},
                        std::to_string(PlayerSessionsController::getTotalSessions())),
                   fact("DiamondsEarned", "icons/diamond", Text{"PlayerCardDiamonds"},
                        IdleNumber(total.amountOfDiamondsEarned).ToString())},
                  {.gap = 18})
        .whenBuilt([](Object& panel) { panel.child("TitlePanel")->setName("TopBar"); })
        .with<PlayerInfoController>();
}

} // namespace quorrin
