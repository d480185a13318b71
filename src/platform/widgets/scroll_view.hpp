#pragma once

#include "platform/scene/layout.hpp"
#include "platform/widgets/control.hpp"

namespace quorrin {

/// A window onto a larger content object, which the player drags, flings or turns the wheel on.
class ScrollView : public Control {
public:
    Handle<Object> content;
    /// These, like disabling the component, only stop the player; code can always scroll.
    bool horizontal = false;
    bool vertical = false;

    /// How far the view has moved into the content, from 0 to maxOffset().
    Vec2 offset() const { return -content->position(); }
    void setOffset(Vec2 offset);
    Vec2 maxOffset() const;
    Vec2 clamped(Vec2 offset) const;
    /// The reachable offset that brings this descendant of the content nearest to the middle.
    Vec2 offsetToCentre(const Object& target) const;
    void scrollTo(const Object& target) { setOffset(offsetToCentre(target)); }
    /// Scales the content about the middle of the view.
    void setContentScale(float scale);
    void stopMovement() { velocity = {}; }

    void press(Vec2) override { stopMovement(); }
    void release(bool) override { dragging = false; }
    bool wantsDrag(Vec2 way) const override;
    void drag(Vec2 point, Vec2 step) override;
    bool isTappable() const override { return false; }

protected:
    void onLateFrame() override;
    void onDisable() override { stopMovement(); }
    bool onWheel(float notches) override;
    void onPresent(Look&) override { setOffset(offset()); }

private:
    Vec2 freeAxes() const { return {horizontal ? 1 : 0, vertical ? 1 : 0}; }

    Vec2 velocity;
    Vec2 draggedThisFrame;
    bool dragging = false;
};

enum class Axis { Horizontal, Vertical, Both };

/// Spreads over its parent unless given a size. The content needs a size of its own, or must be a row, column or grid.
Layout scrollView(std::string name, Axis axis, const Layout& content, std::string viewportName = {});

} // namespace quorrin
