#pragma once

#include "platform/scene/component.hpp"

namespace quorrin {

/// Draws an object of a city in front of those whose pivot is higher up on its "Content".
class PositionRendererSorter : public Component {
public:
    int sortingOrderBase = 2000;
    /// Sorts the object as if it stood so much higher.
    float offset = 0;
    /// For things that never move: they are sorted once, and again only during a pinch.
    bool runOnlyOnce = false;

protected:
    void onCreate() override { content = find("Content"); }
    void onLateFrame() override;

private:
    Handle<Object> content;
    float countdown = 0;
    bool isFirstTime = true;
};

} // namespace quorrin
