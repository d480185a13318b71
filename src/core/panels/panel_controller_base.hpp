#pragma once

#include "core/panels/start_dialog.hpp"
#include "platform/scene/component.hpp"

namespace quorrin {

class Button;
class GameManager;
class SceneChangeManager;

/// A panel that answers the back key as it answers its exit button. An override of onCreate calls this one first.
class PanelControllerAndroidBackButtonHandler : public Component {
public:
    virtual void OnExitButtonClicked() = 0;

protected:
    void onCreate() override;
    bool onBackKey() override;

    Handle<GameManager> gameManager;
};

/// A panel that its exit button and the back key close. An override of onCreate calls this one first.
class PanelControllerBase : public PanelControllerAndroidBackButtonHandler {
public:
    /// Closes the panel, unless this is the second of two quick taps.
    void OnExitButtonClicked() override;

protected:
    void onCreate() override;
    virtual Handle<Button> getExitButton() = 0;

    Handle<SceneChangeManager> sceneChangeManager;
    Handle<Button> exitButton;
};

} // namespace quorrin
