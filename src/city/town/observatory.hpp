#pragma once

#include "platform/scene/component.hpp"

namespace quorrin {

/// The building that is bought with cash and opens the continent's constellation of skills.
class Observatory : public Component {
public:
    void OnUnlockObservatoryButtonClicked();
    void OpenSkillTreePanel();

protected:
    void onStart() override;

private:
    void showUnlocked();
};

} // namespace quorrin
