/*
 * Scrolls by moving the content: the offset is the content's position negated, and every scroll
 * here goes through setOffset(), so drags, flings, wheel turns and calls from code obey the same
 * limits. drag() adds up the distance moved in a frame, and onLateFrame() turns it into the
 * velocity that carries the content on after release.
 */
#include "platform/widgets/scroll_view.hpp"

#include "platform/scene/input.hpp"
#include "platform/services/time.hpp"

namespace quorrin {

Vec2 ScrollView::maxOffset() const {
    // Content smaller than the view gives a negative excess; raising it to 0 pins the content to
    // the top left and keeps std::clamp's limits in order.
    const Vec2 excess = content->size() * content->scale() - object().size();
    return {std::max(0.0f, excess.x), std::max(0.0f, excess.y)};
}

Vec2 ScrollView::clamped(Vec2 offset) const {
    const Vec2 most = maxOffset();
    return {std::clamp(offset.x, 0.0f, most.x), std::clamp(offset.y, 0.0f, most.y)};
}

void ScrollView::setOffset(Vec2 offset) {
    content->setPosition(-clamped(offset));
}

Vec2 ScrollView::offsetToCentre(const Object& target) const {
    const Transform placed = target.worldTransform();
    const Vec2 inView = object().worldTransform().inverse()(placed(target.size() / 2));
    return clamped(offset() + inView - object().size() / 2);
}

void ScrollView::setContentScale(float scale) {
    const Vec2 half = object().size() / 2;
    // The middle is held in unscaled content units: a view 400 wide at offset 300 and scale 1 has
    // 500 in its middle, so scale 2 gives 500 * 2 - 200 = 800.
    const Vec2 middle = (offset() + half) / content->scale().x;
    content->setScale(scale);
    setOffset(middle * scale - half);
}

bool ScrollView::wantsDrag(Vec2 way) const {
    return isEnabled() && (std::abs(way.x) > std::abs(way.y) ? horizontal : vertical);
}

void ScrollView::drag(Vec2, Vec2 step) {
    if (!isEnabled()) return;
    dragging = true;
    const Vec2 before = offset();
    setOffset(before - step * freeAxes());
    // Counts the distance really moved, so pulling against an edge builds up no fling.
    draggedThisFrame += offset() - before;
}

void ScrollView::onLateFrame() {
    constexpr float keptPerSecond = 0.03f, restingSpeed = 12;
    const float delta = Time::delta();
    if (dragging && delta > 0) {
        velocity = lerp(velocity, draggedThisFrame / delta, delta * 25);
    } else if (velocity.length() > restingSpeed) {
        setOffset(offset() + velocity * freeAxes() * delta);
        // The power makes the slowing independent of the frame rate: 1000 pixels per second fall
        // to 30 after one second.
        velocity = velocity * std::pow(keptPerSecond, delta);
        Input::noteCoasting();
    }
    draggedThisFrame = {};
}

bool ScrollView::onWheel(float notches) {
    constexpr float pixelsPerNotch = 160;
    if (!horizontal && !vertical) return false;
    stopMovement();
    setOffset(offset() - (vertical ? Vec2{0, 1} : Vec2{1, 0}) * (notches * pixelsPerNotch));
    return true;
}

Layout scrollView(std::string name, Axis axis, const Layout& content, std::string viewportName) {
    const Layout placed = content.pivot(Anchor::TopLeft).at(0, 0).blocksInput();
    return group(std::move(name), {group(std::move(viewportName), {placed}).fill().clipped()})
        .fill()
        .with<ScrollView>()
        .wire<ScrollView>([axis](ScrollView& view) {
            // Viewport first, then content; a layer put between them would make the wrong object
            // scroll.
            view.content = view.object().childAt(0)->childAt(0);
            view.horizontal = axis != Axis::Vertical;
            view.vertical = axis != Axis::Horizontal;
        });
}

} // namespace quorrin
