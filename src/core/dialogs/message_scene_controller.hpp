#pragma once

#include "core/panels/panel_controller_base.hpp"

namespace quorrin {

class Layout;

/// "MessageScene": shows a text until the player taps OK.
class MessageSceneController : public PanelControllerBase, public IStartDialog<std::string> {
public:
    static constexpr auto messageSceneName = "MessageScene";

    /// The message is shown as it is given. The opening runs on `component`, and ends with it.
    static void startMessageScene(Component& component, std::string message);
    static bool isPanelOpen();

    void startDialog(std::string message) override;
    void CloseMessagePanel() { OnExitButtonClicked(); }

protected:
    void onCreate() override;
    Handle<Button> getExitButton() override;
};

Layout messageScene();

} // namespace quorrin
