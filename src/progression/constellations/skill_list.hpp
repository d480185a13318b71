#pragma once

#include "platform/scene/component.hpp"

namespace quorrin {

/// Makes the ScrollView on its object a drum: the entry nearest to the middle is chosen, grows and snaps into place.
class SkillList : public Component {
public:
    /// From one entry to the next.
    static constexpr float pitch = 150;

    Object& entry(int index) const;
    void jumpTo(int index);
    /// One frame of scrolling; gives the chosen entry.
    int step();

private:
    void moveTo(float offset);

    int chosen = 0;
    float restingOffset = 0;
};

} // namespace quorrin
