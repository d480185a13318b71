/*
 * Turns two-finger pinches and wheel notches into a scale for the scroll view's content, kept
 * between .75 and 2. Neither zooms before city tutorial stage 15. During a pinch the scroll view
 * is switched off, so that the fingers do not also scroll it.
 */
#include "progression/maps/zoom_in_zoom_out.hpp"

#include "core/tutorial/tutorial_controller.hpp"
#include "platform/scene/input.hpp"
#include "platform/widgets/scroll_view.hpp"

namespace quorrin {
namespace {

constexpr int firstCityStageWithZoom = 15;
constexpr float zoomSpeed = .5f;
// Ten notches go from the smallest scale to the largest.
constexpr float zoomPerNotch = .125f;

bool mayZoom() {
    return TutorialController::getTutorialStageForCity() >= firstCityStageWithZoom;
}

} // namespace

void ZoomInZoomOut::onCreate() {
    view = object().getInParent<ScrollView>();
}

void ZoomInZoomOut::onFrame() {
    const std::vector<Touch>& touches = Input::touches();
    if (touches.size() == 2 && mayZoom()) {
        const float current = distance(touches[0].position, touches[1].position);
        // The first frame of a pinch has no earlier distance and changes nothing; after that, a
        // growth of .2 adds .1 to the scale.
        zoomBy((current - lastDistance.value_or(current)) * zoomSpeed);
        lastDistance = current;
    } else {
        lastDistance.reset();
    }
    view->setEnabled(!isCurrentlyZooming());
}

bool ZoomInZoomOut::onWheel(float notches) {
    if (mayZoom()) zoomBy(notches * zoomPerNotch);
    return true;
}

void ZoomInZoomOut::zoomBy(float change) {
    view->setContentScale(std::clamp(object().scale().x + change, smallestScale, largestScale));
}

} // namespace quorrin
