#pragma once

#include "core/panels/panel_controller_base.hpp"
#include "core/timing/tick_timer.hpp"

namespace quorrin {

class IdleBase;

/// Sells the levels of one production element by 1, 10 or "Max", and steps from element to element.
class LevelDialogControler : public PanelControllerBase, public IStartDialog<Handle<IdleBase>> {
public:
    void startDialog(Handle<IdleBase> element) override;

    void OnNextButtonClicked() { step(1); }
    void OnPreviousButtonClicked() { step(-1); }
    void OnUpgradeFactorSwitchButtonClicked(int amount);
    void OnUpgradeButtonClicked();
    void onTailoringButtonClicked();
    /// Hides the panel and leaves its scene loaded.
    void onExitButtonClicked();
    virtual void updateUpgradeStats();

protected:
    void onCreate() override;
    void onFrame() override;
    void onGui() override;
    Handle<Button> getExitButton() override;

private:
    void step(int direction);
    void initFromIdleBaseAndIdleMetaInfo(Handle<IdleBase> element);
    void showIllustration();
    void showOutfit();
    void showLevel();
    void showNextBoost();
    void markBuyAmount(const std::string& buttonName, bool chosen);
    void celebratePurchase();
    void sayWhyNoLevelIsLeft();
    bool isMaxReached() const;
    bool canBuyNow() const;

    Handle<IdleBase> idleBase;
    Handle<Object> tutArrow, exitTutArrow;
    Handle<Button> buyButton;
    TickTimer tickTimer{0.3f};
};

} // namespace quorrin
