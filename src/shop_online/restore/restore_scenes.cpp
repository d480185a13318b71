/*
 * Lays out the notice about an earlier game and the dialog that finds and downloads it. The dialog
 * contains all its steps from the beginning, hidden, and the controller shows the one it needs by
 * name. Names and nesting are therefore shared with the panel controllers, and a change here must
 * be made there too.
 */
#include "shop_online/restore/restore_scenes.hpp"

#include "shop_online/account/account_forms.hpp"
#include "shop_online/account/social_user.hpp"
#include "shop_online/restore/load_json_form.hpp"
#include "shop_online/restore/restore_panels.hpp"
#include "ui/kit.hpp"
#include "ui/vignette.hpp"

namespace quorrin {
namespace {

using Controller = RestoreScorePanelController;

Layout wide(const Layout& button) {
    return button.size(620, 146);
}

/// One step of the restore. All start hidden.
Layout step(std::string name, Layouts content) {
    // The inner column's name is part of the paths that the controller uses, such as
    // "LoadingPanel/Panel/TimePassed".
    return column(std::move(name), {column("Panel", std::move(content)).gap(24).fillWidth()}).fillWidth().hidden();
}

// The band gets no name of its own; a caller that has to switch it on and off names it afterwards.
Layout field(const char* icon, Layout caption, Layout value) {
    return band("", {image(icon).size(72), caption.fillWidth(), value.size(360, 56)});
}

Layout caption(std::string name, const char* textKey) {
    return label(std::move(name), Text{textKey}, theme::body.sized(36).left());
}

Layout value(std::string name, const char* placeholder = "") {
    return label(std::move(name), placeholder, theme::body.right());
}

/// For restoring an account by hand, with the help of our support. Players are never shown these.
Layouts supportControls() {
    // Each platform name fills both fields of its tab.
    std::vector<Tab> platforms;
    for (const std::string& platform : SocialUser::getPlatformNames())
        platforms.push_back({platform, platform});
    // Hidden controls are still in use: the controller writes the platform's name into
    // "SocialPlatform" when it starts, and the restore button here reads "UserIdInput" and
    // "SecretInput".
    Layouts controls{caption("SecretLabel", "RestoreSecret"),
                     value("Secret"),
                     dropdown("SocialPlatformDropdown", platforms).holding({value("SocialPlatform")}),
                     inputField("UserIdInput", Text{"RestoreThisAccount"}),
                     inputField("SecretInput", Text{"RestoreSecret"}),
                     inputField("SocialIdInput", Text{"RestoreSignedInAs"}),
                     wide(primaryButton("RestoreUserIdButton", Text{"RestoreAction"}))
                         .onClick(&Controller::OnRestoreUserIdButtonClicked)};
    // The loop variable must be a reference, since hidden() returns the changed layout and the
    // result has to go back into the list.
    for (Layout& control : controls)
        control = control.hidden();
    return controls;
}

// Starts hidden like the other steps, and is shown at the start only if the player's social
// account is known. Otherwise the sign-in step appears instead.
Layout requestPanel() {
    // The caption, the value, this band and the restore button are switched on together by
    // NewGroupSetActive when a search begins. The value then reads "..." until the answer brings
    // the account's id.
    const Layout found = field("icons/cloud", caption("NewUserIdLabel", "RestoreEarlierAccount").hidden(),
                               value("NewUserId", "...").hidden())
                             .named("FieldBackgroundNewUser")
                             .hidden();
    return column("RequestPanel",
                  {paragraph("Warning", Text{"RestoreWarning"}),
                   field("icons/account", caption("UserIdLabel", "RestoreThisAccount"), value("UserId")),
                   field("icons/world", caption("SocialIdLabel", "RestoreSignedInAs"), value("SocialId")), found,
                   wide(secondaryButton("FindButton", Text{"RestoreFind"}, "icons/search"))
                       .onClick(&Controller::OnFindOldUserButtonClicked),
                   wide(primaryButton("RestoreButton", Text{"RestoreAction"}, "icons/cloud"))
                       .hidden()
                       .onClick(&Controller::OnRestoreButtonClicked)})
        .holding(supportControls())
        .gap(22)
        .fillWidth()
        .hidden();
}

} // namespace

Layout foundOldUserScene() {
    // Replaces this notice with the restore dialog; nothing is downloaded yet.
    const Layout restore = wide(primaryButton("RestoreButton", Text{"RestoreAction"}, "icons/cloud"))
                               .onClick(&FoundOldScorePanelController::onRestoreButtonClicked);
    // The exit button is looked up as "Background/Exit". Pressing it declines the earlier game,
    // whereas the back key only closes the notice.
    const Layout panel =
        dialog("Background", Text{"FoundOldGameTitle"},
               {vignette("Picture", "cloudSave"), paragraph("InfoText", Text{"FoundOldGameText"}), restore},
               {.exitButton = "Exit", .gap = 30});
    // The controller sits on the group around the dialog, so its paths begin with "Background".
    return group({panel}).with<FoundOldScorePanelController>();
}

Layout restoreScoreScene() {
    // Shown when there is no social account to search with; the controller fills in the platform's
    // name.
    const Layout signIn =
        step("ActivateInSetupPanel",
             {paragraph("InfoText", Text{"RestoreSignInFirst"}), label("Platform", "", theme::heading),
              wide(secondaryButton("SettingsButton", Text{"RestoreOpenSettings"}, "icons/settings"))
                  .onClick(&Controller::OnCallSettingsButtonClicked)});
    // "TimePassed" is rewritten every frame while the download runs.
    const Layout loading = step("LoadingPanel", {paragraph("InfoText", Text{"RestoreDownloading"}),
                                                 image("icons/spinner").size(130).moving(motion::spin(1.2f)),
                                                 label("TimePassed", "", theme::note.sized(40)).size(400, 56)});
    // The button acts like the dialog's exit, which just closes the panel as long as no files have
    // been replaced.
    const Layout notFound =
        step("UserNotFoundPanel",
             {paragraph("InfoText", Text{"No_previous_user_found_who_registered_with_same_Id"}),
              secondaryButton("CancelButton", Text{"Close"}).onClick(&Controller::OnCancelButtonClicked)});
    // Serves success and failure alike: finishRestore sets the text to "RestoreDone" or
    // "RestoreUnchanged", and the button leads into the restored game or back into the current
    // one.
    const Layout finished =
        step("RestoreFinishedPanel",
             {paragraph("FinishedText", ""),
              wide(primaryButton("ContinueButton", Text{"Continue"})).onClick(&Controller::OnContinueButtonClicked)});

    // The title part is renamed once built, because the controller looks for its exit button under
    // "Titel/ExitButton". The download form has a child object of its own, found by name, while
    // the account check must be on the same object as the controller, which fetches it with get.
    return dialog("RestorePanel", Text{"RestoreTitle"},
                  {vignette("Picture", "cloudSave", 480), signIn, requestPanel(), loading, notFound, finished})
        .holding({group("LoadJSONForm").with<LoadJSONForm>()})
        .whenBuilt([](Object& built) { built.child("TitlePanel")->setName("Titel"); })
        .with<CheckPlatformSavedForm>()
        .with<Controller>();
}

} // namespace quorrin
