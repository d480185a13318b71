#pragma once

#include "platform/scene/component.hpp"

namespace quorrin {

/// Pans and zooms every subtree whose Object::camera it is. Anything else is drawn straight onto the canvas.
class Camera : public Component {
public:
    /// The point of the world that is shown in the middle of the canvas.
    Vec2 centre = canvasSize / 2;
    float zoom = 1;
    /// What an overlay camera sees is drawn over the rest of its scene, and only while it is stacked on another camera.
    bool isOverlay = false;

    void addOverlay(Camera& overlay) { overlay.base = this; }
    void removeOverlay(Camera& overlay) {
        if (overlay.base == this) overlay.base = nullptr;
    }
    bool isShown() const { return !isOverlay || base; }

    Transform view() const { return Transform::place(canvasSize / 2, centre, {zoom, zoom}, 0); }

private:
    Handle<Camera> base;
};

} // namespace quorrin
