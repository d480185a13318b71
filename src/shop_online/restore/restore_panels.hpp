#pragma once

#include "core/panels/panel_controller_base.hpp"

namespace quorrin {

/// "FoundOldUserScene": tells the player that they have an earlier game.
class FoundOldScorePanelController : public PanelControllerBase {
public:
    void onRestoreButtonClicked();
    /// Declines the earlier game.
    void OnExitButtonClicked() override;

protected:
    Handle<Button> getExitButton() override;
    bool onBackKey() override;
};

/// "RestoreScoreScene": finds the player's earlier account, downloads its game and goes on with it.
class RestoreScorePanelController : public PanelControllerBase {
public:
    void OnFindOldUserButtonClicked();
    void OnRestoreButtonClicked();
    /// Restores the account that was typed in, without switching the device to it.
    void OnRestoreUserIdButtonClicked();
    void OnContinueButtonClicked();
    void OnCallSettingsButtonClicked();
    void OnCancelButtonClicked() { OnExitButtonClicked(); }
    void OnExitButtonClicked() override;

protected:
    void onStart() override;
    Handle<Button> getExitButton() override;

private:
    void setPanelActive(std::string_view part);
    void NewGroupSetActive(bool active);
    Routine findOldUser();
    Routine LoadFiles(std::string userId, std::string secret);
    void finishRestore(bool succeeded);

    /// The earlier account; empty until it is found.
    std::string newUserId, newSecret;
    std::string _newSceneId;
    bool filesAreReplaced = false;
};

} // namespace quorrin
