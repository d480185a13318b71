/*
 * Lays out the account number and the bubble that explains it, both hidden at first.
 * UserController finds "UserIdLabel" by name, fills it and shows it, while taps open and close the
 * bubble through the path "Account/InfoPanel", so these names must stay in step.
 */
#include "shop_online/account/account_label.hpp"

#include "shop_online/account/user_controller.hpp"
#include "ui/kit.hpp"

namespace quorrin {

Layout accountLabel() {
    const Layout number = label("UserIdLabel", "", theme::outlined.sized(30))
                              .size(520, 96)
                              .anchor(Anchor::Top)
                              .hidden()
                              .onClick(&UserController::openInfoPanel);
    const Layout info =
        box("InfoPanel", theme::bubble, {paragraph("InfoText", Text{"AccountInfo"}, theme::body.sized(34))})
            .asColumn()
            .padding(36, 28)
            .width(820)
            .anchor(Anchor::Top, 0, 96)
            .hidden()
            .onClick(&UserController::closeInfoPanel);
    return group("Account", {number, info});
}

} // namespace quorrin
