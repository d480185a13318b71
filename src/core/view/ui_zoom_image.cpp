/*
 * Turns two-finger pinches and wheel notches into a content scale for the enclosing scroll view,
 * within limits taken from the built scale and the view's size. While two fingers are down the
 * scroll view is disabled, and a run-wide flag tells others, such as PositionRendererSorter, that
 * a pinch is going on. The wheel leaves that flag alone.
 */
#include "core/view/ui_zoom_image.hpp"

#include "core/logging/orvel_logger.hpp"
#include "platform/scene/input.hpp"
#include "platform/scene/run_state.hpp"
#include "platform/text/numbers.hpp"
#include "platform/widgets/scroll_view.hpp"

namespace quorrin {

namespace {

struct ZoomState {
    bool isZooming = false;
};

} // namespace

bool UIZoomImage::isCurrentlyZooming() {
    return runState<ZoomState>().isZooming;
}

void UIZoomImage::onCreate() {
    sr = object().getInParent<ScrollView>();
    // Has to be read before any zooming, as all limits are multiples of it. Only x is read, so the
    // scale is taken to be uniform.
    initialScale = object().scale().x;
    Input::setMultiTouch(true);
}

void UIZoomImage::onDestroy() {
    // The flag is shared and not a member, so it would otherwise stay set if the object went away
    // during a pinch.
    runState<ZoomState>().isZooming = false;
}

// The largest of three lower bounds wins. With an initial scale of 0.4, minZoom 1, a view of 1000
// by 800 and content of 2000 by 1000, they are 0.4, 0.5 and 0.8, so the result is 0.8.
float UIZoomImage::smallestScale() const {
    const Vec2 view = sr->object().size(), content = object().size();
    return std::max({initialScale * minZoom, view.x / content.x, view.y / content.y});
}

void UIZoomImage::setPinching(bool isPinching) {
    // Only a change is passed on, so that a tutorial may lock the view in between.
    if (std::exchange(runState<ZoomState>().isZooming, isPinching) != isPinching) sr->setEnabled(!isPinching);
}

void UIZoomImage::onFrame() {
    const std::vector<Touch>& touches = Input::touches();
    setPinching(touches.size() == 2);
    if (touches.size() != 2) return;

    const float spread = distance(touches[0].position, touches[1].position);
    // Starts a new pinch with no change; the distance left from the previous pinch would make the
    // zoom jump.
    if (touches[1].justBegan) oldDistance = spread;
    // With the default settings and a canvas 1000 high, spreading the fingers by 90 adds 10 * 90 *
    // 0.1 / 900 = 0.1 to the factor.
    const float change = maxZoom * (spread - oldDistance) * zoomSpeed / (maxDistanceFactor * canvasSize.y);
    actZoomFactor = std::clamp(actZoomFactor + change, smallestScale() / initialScale, maxZoom);
    oldDistance = spread;
    sr->setContentScale(initialScale * actZoomFactor);
    OrvelLogger::Fine("Zoomed to " + formatNumber(object().scale().x));
}

bool UIZoomImage::onWheel(float notches) {
    sr->setContentScale(std::clamp(object().scale().x + zoomSpeed * notches, smallestScale(), initialScale * maxZoom));
    return true;
}

} // namespace quorrin
