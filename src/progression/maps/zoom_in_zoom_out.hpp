#pragma once

#include "platform/scene/component.hpp"

#include <optional>

namespace quorrin {

class ScrollView;

/// Zooms the content of a scroll view, on which it sits, with two fingers or the wheel.
class ZoomInZoomOut : public Component {
public:
    static constexpr float smallestScale = .75f;
    static constexpr float largestScale = 2;

    bool isCurrentlyZooming() const { return lastDistance.has_value(); }

protected:
    void onCreate() override;
    void onFrame() override;
    bool onWheel(float notches) override;

private:
    void zoomBy(float change);

    Handle<ScrollView> view;
    /// Between the two fingers of a pinch.
    std::optional<float> lastDistance;
};

} // namespace quorrin
