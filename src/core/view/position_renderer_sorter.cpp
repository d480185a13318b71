#include "core/view/position_renderer_sorter.hpp"

#include "core/view/ui_zoom_image.hpp"
#include "platform/services/time.hpp"
#include "platform/text/numbers.hpp"

namespace quorrin {

namespace {

constexpr float timerMax = 0.1f;
/// Heights count from this far above the content's top edge.
constexpr float referenceHeight = 800;

} // namespace

void PositionRendererSorter::onLateFrame() {
    countdown -= Time::delta();
    if (countdown > 0) return;
    countdown = timerMax;
    if (runOnlyOnce && !isFirstTime && !UIZoomImage::isCurrentlyZooming()) return;
    isFirstTime = false;

    // Measured on the content itself, so that orders set at different zooms agree.
    const float y = content->worldTransform().inverse()(object().worldPosition()).y;
    const float height = -y - referenceHeight;
    object().sortingOrder = truncateToInt((static_cast<float>(sortingOrderBase) - (height + offset)) * 10);
}

} // namespace quorrin
