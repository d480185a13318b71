#pragma once

#include "platform/scene/component.hpp"

namespace quorrin {

/// The arrows that a production scene can show for the first story quests: at the goal, the harbour and the train.
class QuestTutorial : public Component {
public:
    /// Stage 1 is the goal's arrow, 2 the harbour's and the train's, 3 the train's alone.
    void activateTutArrows(int stage);
    /// Hides the first, second or third arrow.
    void deactivateTutArrows(int stage);

protected:
    void onFrame() override;

private:
    Handle<Object> arrow(int number) const;
};

} // namespace quorrin
