#pragma once

#include "core/panels/panel_controller_base.hpp"

namespace quorrin {

class Label;
class SCMElement;
class SCMElementManager;

/// Sells and levels the elements of the continent's super candy machine, one page for each.
class SCMController : public PanelControllerBase {
public:
    void onLeftButtonClicked();
    void onRightButtonClicked();
    void openPage(int index);
    void OnUnlockButtonClicked(int index);
    void OnUpgradeButtonClicked(int index);
    void toggleInfoPanel();

protected:
    void onStart() override;
    void onGui() override;
    Handle<Button> getExitButton() override;

private:
    void onElementBought(int index);
    void showMachine();
    void fillPage(int index);
    void showMilestone(Object& page, const SCMElement& element);
    /// Marks the locked elements that the cash would buy.
    void checkIfUnlockable();

    /// The open page.
    int elementToActivate = 0;
    Handle<SCMElementManager> machine;
    Handle<Object> pages, pageButtons;
};

} // namespace quorrin
