#include "shop_online/restore/restore_panels.hpp"

#include "core/dialogs/message_scene_controller.hpp"
#include "core/state/game_manager.hpp"
#include "core/switching/scene_change_manager.hpp"
#include "core/texts/script_texts.hpp"
#include "platform/widgets/button.hpp"
#include "platform/widgets/input_field.hpp"
#include "platform/widgets/label.hpp"
#include "progression/boosts/boost_info.hpp"
#include "shop_online/account/account_forms.hpp"
#include "shop_online/account/social_user.hpp"
#include "shop_online/account/user_controller.hpp"
#include "shop_online/restore/load_json_form.hpp"

namespace quorrin {

void FoundOldScorePanelController::onRestoreButtonClicked() {
    sceneChangeManager->ReplaceAdditiveScene("RestoreScoreScene");
}

void FoundOldScorePanelController::OnExitButtonClicked() {
    // The player goes on with the game of this device, which from now on is the one that the cloud keeps.
    UserController::setFoundAccountAwaitingChoice(false);
    PanelControllerBase::OnExitButtonClicked();
}

bool FoundOldScorePanelController::onBackKey() {
    // Only closes: the offer comes again at the next start.
    PanelControllerBase::OnExitButtonClicked();
    return true;
}

Handle<Button> FoundOldScorePanelController::getExitButton() {
    return child<Button>("Background/Exit");
}

Handle<Button> RestoreScorePanelController::getExitButton() {
    return child<Button>("Titel/ExitButton");
}

void RestoreScorePanelController::onStart() {
    if (!SocialUser::HasInfos()) {
        child<Label>("ActivateInSetupPanel/Panel/Platform")->setText(SocialUser::getPlatformName());
        return setPanelActive("ActivateInSetupPanel");
    }
    child<Label>("UserId")->setText(UserController::GetUserId());
    child<Label>("SocialId")->setText(SocialUser::Instance().GetUserId());
    child<Label>("SocialPlatform")->setText(SocialUser::getPlatformName());
    setPanelActive("RequestPanel");
}

void RestoreScorePanelController::setPanelActive(std::string_view part) {
    child("RequestPanel")->hide();
    child(part)->show();
}

// Finding the account

void RestoreScorePanelController::OnFindOldUserButtonClicked() {
    startRoutine(findOldUser());
}

void RestoreScorePanelController::NewGroupSetActive(bool active) {
    for (const char* name : {"NewUserIdLabel", "FieldBackgroundNewUser", "NewUserId", "RestoreButton"})
        child(name)->setActive(active);
}

Routine RestoreScorePanelController::findOldUser() {
    // The form serves one request at a time, and once it has answered there is nothing left to find.
    child("FindButton")->hide();
    NewGroupSetActive(true);
    const Handle<CheckPlatformSavedForm> form = get<CheckPlatformSavedForm>();
    form->Request(UserController::GetUserId(), UserController::GetSecret(), SocialUser::Instance().GetUserId(),
                  SocialUser::getPlatformName());
    while (!form->answerAvailable())
        co_await nextFrame();

    newUserId = form->GetId();
    newSecret = form->GetSecret();
    child<Label>("NewUserId")->setText(newUserId);
    if (!form->HasResult()) setPanelActive("UserNotFoundPanel");
}

// The download

void RestoreScorePanelController::OnRestoreButtonClicked() {
    if (newUserId.empty())
        MessageSceneController::startMessageScene(
            *this, ScriptTexts::Localize("No_previous_user_found_who_registered_with_same_Id"));
    else
        startRoutine(LoadFiles(newUserId, newSecret));
}

void RestoreScorePanelController::OnRestoreUserIdButtonClicked() {
    startRoutine(LoadFiles(child<InputField>("UserIdInput")->text(), child<InputField>("SecretInput")->text()));
}

Routine RestoreScorePanelController::LoadFiles(std::string userId, std::string secret) {
    exitButton->setInteractable(false);
    setPanelActive("LoadingPanel");
    const Handle<Label> timePassed = child<Label>("LoadingPanel/Panel/TimePassed");
    const double filesLoadingStartTime = Time::now();
    const Handle<LoadJSONForm> form = child<LoadJSONForm>("LoadJSONForm");
    form->Request(std::move(userId), std::move(secret));
    while (!form->answerAvailable()) {
        timePassed->setText(BoostInfo::TimeSpanToString(static_cast<float>(Time::now() - filesLoadingStartTime)));
        co_await nextFrame();
    }

    // A panel that is on its way out could not lead into the restored game any more.
    if (object().scene().isUnloading()) co_return;
    filesAreReplaced = form->hasResult() && form->ProcessDownloadedFiles();
    _newSceneId = filesAreReplaced ? form->GetNewSceneId() : GameManager::getActiveSceneId();
    finishRestore(filesAreReplaced);
}

void RestoreScorePanelController::finishRestore(bool succeeded) {
    child("LoadingPanel")->hide();
    child<Label>("FinishedText")->setKey(succeeded ? "RestoreDone" : "RestoreUnchanged");
    setPanelActive("RestoreFinishedPanel");
    if (!succeeded) {
        MessageSceneController::startWarning(*this, ScriptTexts::Localize("Something_went_wrong__Cannot_etc"));
        return;
    }
    if (!newUserId.empty()) UserController::SetUserId(newUserId, newSecret);
    UserController::setFoundAccountAwaitingChoice(false);
}

// Leaving

void RestoreScorePanelController::OnContinueButtonClicked() {
    if (Scenes::isChangingBaseScene()) return;
    // The open game is saved only if it is the one that goes on.
    if (!filesAreReplaced) sceneChangeManager->saveToJSONs();
    Scenes::load(GameManager::getSceneNameFromSceneId(_newSceneId));
}

void RestoreScorePanelController::OnCallSettingsButtonClicked() {
    sceneChangeManager->ReplaceAdditiveScene("SettingsScene");
}

void RestoreScorePanelController::OnExitButtonClicked() {
    // The scene below has stopped for good, so there is no going back to it.
    if (filesAreReplaced)
        OnContinueButtonClicked();
    else
        PanelControllerBase::OnExitButtonClicked();
}

} // namespace quorrin
