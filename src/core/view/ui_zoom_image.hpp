#pragma once

#include "platform/scene/component.hpp"

namespace quorrin {

class ScrollView;

/// Zooms the content of a scroll view, on which it sits, by a pinch or the wheel.
class UIZoomImage : public Component {
public:
    float zoomSpeed = 0.1f;
    /// Multiples of the scale that the object was built with. Whatever the least, the content never zooms out so far
    /// that it leaves part of the view empty.
    float minZoom = 1, maxZoom = 10;
    /// The share of the screen's height that a wide pinch covers.
    float maxDistanceFactor = 0.9f;

    static bool isCurrentlyZooming();

protected:
    void onCreate() override;
    void onFrame() override;
    void onDestroy() override;
    bool onWheel(float notches) override;

private:
    void setPinching(bool isPinching);
    float smallestScale() const;

    Handle<ScrollView> sr;
    float initialScale = 1;
    float actZoomFactor = 1;
    float oldDistance = 0;
};

} // namespace quorrin
