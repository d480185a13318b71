#pragma once

#include "core/panels/panel_controller_base.hpp"

namespace quorrin {

class Layout;

/// What the message scene shows: a text, under the info icon, or under the alert of something gone wrong.
struct Notice {
    std::string text;
    bool isWarning = false;
};

/// "MessageScene": shows a text until the player taps OK.
class MessageSceneController : public PanelControllerBase, public IStartDialog<Notice> {
public:
    static constexpr auto messageSceneName = "MessageScene";

    /// The message is shown as it is given. The opening runs on `component`, and ends with it.
    static void startMessageScene(Component& component, std::string message);
    /// The same, for something that went wrong and asks the player to act.
    static void startWarning(Component& component, std::string message);
    static bool isPanelOpen();

    void startDialog(Notice notice) override;
    void CloseMessagePanel() { OnExitButtonClicked(); }

protected:
    void onCreate() override;
    Handle<Button> getExitButton() override;
};

Layout messageScene();

} // namespace quorrin
