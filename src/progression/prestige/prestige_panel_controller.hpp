#pragma once

#include "core/amounts/idle_number.hpp"
#include "core/panels/panel_controller_base.hpp"

namespace quorrin {

/// The prestige dialog: a scene's factor now and after a prestige, and the button that pays for it.
class PrestigePanelController : public PanelControllerBase, public IStartDialog<std::string> {
public:
    /// `id` is a scene id such as "A1". The city stands for its continent's first scene.
    void startDialog(std::string id) override;

protected:
    void onCreate() override;
    Handle<Button> getExitButton() override;

private:
    void OnPrestigeButtonClicked();
    void showOffer(int counter);
    bool canPrestige() const;
    void showMaximum(const std::string& displayName);

    Handle<Button> prestigeButton;
    std::string sceneId;
    IdleNumber cashToUnlock;
    bool isOffered = false;
};

} // namespace quorrin
