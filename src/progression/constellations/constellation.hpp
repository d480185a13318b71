#pragma once

#include "platform/scene/component.hpp"

namespace quorrin {

/// One figure in the sky. Seen from afar it is an outline with a name; once shown, its skills fade in.
class Constellation : public Component {
public:
    /// The point of the sky at which the camera looks to show it.
    Vec2 cameraPosition() const;
    /// What its skills fade towards: 0 hidden, 1 shown.
    void setFade(float target);

protected:
    void onFrame() override;

private:
    float fade = 0;
    float currentSpeed = 0;
};

/// Glides the Camera on its object between the overview of the sky and close-ups.
class ConstellationCameraMover : public Component {
public:
    struct View {
        Vec2 centre;
        float zoom;
    };

    ConstellationCameraMover(View overview, float closeupZoom)
        : origin(overview), target(overview), closeupZoom(closeupZoom) {}

    void SetTarget(Vec2 point) { target = {point, closeupZoom}; }
    /// Heads for a constellation, and fades it in with the close-up's controls.
    void SendTargetPosition(Constellation& constellation);
    void Overview();

protected:
    void onCreate() override;
    void onFrame() override;

private:
    void fadeCloseup(float fade);

    View origin;
    View target;
    float closeupZoom;
    View speed{{}, 0};
};

/// Scatters the planets below "tilt_axis/rotation_axis", each further than the last. Being flat pictures, they face
/// the camera of their own accord.
class planetsLookAt : public Component {
public:
    explicit planetsLookAt(float spread) : spread(spread) {}

protected:
    void onStart() override;

private:
    float spread;
};

} // namespace quorrin
