#pragma once

#include "core/panels/panel_controller_base.hpp"
#include "core/timing/tick_timer.hpp"
#include "production_management/managers/manager_kinds.hpp"

#include <array>

namespace quorrin {

class IdleBase;
class IdlePropsBaseClass;
class Label;

/// The panel's tabs, which sort the spare managers by effect. Earn speed and load speed share one.
enum class ManagerTab { CostReduction, Speed, MoveSpeed, Capacity };

/// What a tab's objects are called, and its picture.
struct ManagerTabLook {
    const char *button, *icon, *scrollView, *sprite;
};
inline constexpr std::array<ManagerTabLook, 4> managerTabs{{
    {"CostReduction", "CostImage", "ScrollViewCostDecrease", "icons/discount"},
    {"EarnSpeed", "SpeedImage", "ScrollViewLoadSpeed", "icons/loadSpeed"},
    {"MoveSpeed", "MoveImage", "ScrollViewMoveSpeed", "icons/walkSpeed"},
    {"Capacity", "CapacityImage", "ScrollViewCapacity", "icons/capacity"},
}};

/// Hires, assigns and sells the managers of one production element.
class RecruitManagerPanelController : public PanelControllerBase, public IStartDialog<Handle<IdleBase>> {
public:
    void startDialog(Handle<IdleBase> element) override;

    void OnHireButtonClicked();
    void OnEffectButtonClicked(ManagerTab tab);
    void OnUnassignedManagerAssignButtonClicked(int row);
    void OnUnassignedManagerSellButtonClicked(int row);
    void OnAssignedManagerAssignButtonClicked();
    void OnAssignedManagerSellButtonClicked();
    void openExplainPanel();
    void closeExplainPanel();

protected:
    void onCreate() override;
    void onFrame() override;
    void onGui() override;
    Handle<Button> getExitButton() override;

private:
    IdlePropsBaseClass& props() const;
    ManagerEffect effectOf(ManagerTab tab) const;
    void startTutorialHints();
    void assign(int managerIndex);
    void sell(int managerIndex);
    void onStaffChanged();
    void refresh();
    std::vector<int> spareManagersOfCurrentTab() const;
    void addRow(Object& grid);

    Handle<IdleBase> idleInUse;
    ManagerTab currentTab = ManagerTab::CostReduction;
    /// For each row of the current tab, its manager's place in the element's list.
    std::vector<int> rowManagers;
    Handle<Object> hireArrow, hireHint, exitTutArrow, infoArrow, explainPanel;
    /// Whether the hand shows where the explanation is found again, once the explanation is out of the way.
    bool pointsAtInfo = false;
    Handle<Label> priceText;
    Handle<Button> hireButton;
    TickTimer tickTimer{0.3f};
};

} // namespace quorrin
