#pragma once

#include "core/panels/panel_controller_base.hpp"
#include "core/state/location.hpp"

namespace quorrin {

/// The shop as a panel: it opens at the section that was asked for, shows the player's purse, and sells skill points.
class ShopPanelController : public PanelControllerBase {
public:
    /// Scrolls the section to the top of the view, or as near to it as the content allows.
    void SnapTo(const Object& target);
    static Location getLocationFromName(const std::string& name);

protected:
    Handle<Button> getExitButton() override;
    void onStart() override;
    void onFrame() override;

private:
    struct SkillPointRow {
        Handle<Object> object;
        Location location;
        int count;
    };

    void openRequestedSection();
    void addSkillpointsTransforms(const Object& root, const std::string& name);
    void OnCashMoneyClicked(const SkillPointRow& row);
    void OnBossMoneyClicked(const SkillPointRow& row);
    void OnSkillPointTransformChanged(Location location);

    std::vector<SkillPointRow> skillPointRows;
    /// The section asked for, until the first frame, when every section has started and shown or hidden itself.
    Handle<Object> requestedSection;
};

} // namespace quorrin
