/*
 * Moves the camera over the sky of constellations and fades their skills in and out. A call such
 * as SendTargetPosition or Overview only sets targets; the onFrame methods then approach them a
 * little each frame, with the speeds kept in between. The planets are scattered once, when their
 * component starts.
 */
#include "progression/constellations/constellation.hpp"

#include "core/view/closeup_fade_out.hpp"
#include "platform/scene/camera.hpp"
#include "platform/scene/scenes.hpp"
#include "platform/services/random.hpp"
#include "platform/services/time.hpp"

namespace quorrin {
namespace {

constexpr float smoothSeconds = .5f;
constexpr float nearEnough = .1f;
constexpr float nearEnoughZoom = .001f;

} // namespace

Vec2 Constellation::cameraPosition() const {
    return child("Closeup_Position")->worldPosition();
}

// Input switches at once while the fade still runs: the skills take taps as soon as they begin to
// appear, and the figure's button only when they are to be hidden.
void Constellation::setFade(float target) {
    fade = target;
    child("Skills")->takesInput = fade > 0;
    child("Figure")->child("Button")->takesInput = fade == 0;
}

void Constellation::onFrame() {
    float& shown = child("Skills")->alpha;
    if (shown == fade) return;
    shown = smoothDamp(shown, fade, currentSpeed, smoothSeconds, Time::delta());
    // The name fades against the skills: at .25 for the skills it stands at .75.
    child("NameTag")->alpha = 1 - shown;
}

void ConstellationCameraMover::onCreate() {
    // Puts the camera straight at the overview. The target starts there too, so nothing glides on
    // opening.
    get<Camera>()->centre = origin.centre;
    get<Camera>()->zoom = origin.zoom;
}

void ConstellationCameraMover::SendTargetPosition(Constellation& constellation) {
    SetTarget(constellation.cameraPosition());
    constellation.setFade(1);
    fadeCloseup(1);
}

void ConstellationCameraMover::Overview() {
    target = origin;
    // All of them are faded out, since the mover does not keep which one was shown.
    for (const auto& constellation : object().scene().root().getAllInChildren<Constellation>())
        constellation->setFade(0);
    fadeCloseup(0);
}

void ConstellationCameraMover::fadeCloseup(float fade) {
    find<CloseupFadeOut>("Canvas_GUI_Constellations/Canvas_closeup")->fade = fade;
}

void ConstellationCameraMover::onFrame() {
    Camera& camera = *get<Camera>();
    // The centre may rest up to .1 short of its target, unlike the zoom below, which is set to it
    // exactly.
    if (distance(camera.centre, target.centre) > nearEnough)
        camera.centre = smoothDamp(camera.centre, target.centre, speed.centre, smoothSeconds, Time::delta());
    // The zoom must come to rest exactly, or the sky would be rasterised again and again.
    camera.zoom = std::abs(camera.zoom - target.zoom) > nearEnoughZoom
                      ? smoothDamp(camera.zoom, target.zoom, speed.zoom, smoothSeconds, Time::delta())
                      : target.zoom;
}

void planetsLookAt::onStart() {
    float reach = 0;
    for (Object* planet : child("tilt_axis/rotation_axis")->children()) {
        // Only the range grows: with a spread of 10, the third planet moves by up to 30 along each
        // axis, yet it may land nearer than the second. The offset is added to the planet's
        // position, so a second run would scatter them further.
        reach += spread;
        const float x = Random::range(-1.0f, 1.0f);
        const float y = Random::range(-1.0f, 1.0f);
        planet->setPosition(planet->position() + Vec2{x, y} * reach);
    }
}

} // namespace quorrin
