/*
 * Follows a press from finger down to finger up, and passes keys, typed characters, the wheel and
 * the back key to whatever should get them. The static questions read the run state's Input, where
 * keys and fresh touches count until endFrame(). A press finds its object through a newly built
 * DisplayList and keeps that object's control in `held`. It then turns into a drag or not, and
 * ends in letGo(), the one place that releases a control.
 */
#include "platform/scene/input.hpp"

#include "platform/scene/display_list.hpp"
#include "platform/scene/scenes.hpp"
#include "platform/scene/scheduler.hpp"
#include "platform/services/time.hpp"
#include "platform/widgets/input_field.hpp"

namespace quorrin {
namespace {

// In canvas units. Beyond it a press may become a drag; up to it a lifted finger counts as still.
constexpr float dragThreshold = 20;

/// A panel that is on its way is as good as open: closing its opener now would leave it without its argument.
bool isSceneOnItsWay() {
    return std::ranges::any_of(Scenes::catalogue(), [](const auto& entry) { return Scenes::isLoading(entry.first); });
}

} // namespace

const std::vector<Touch>& Input::touches() {
    return runState<Input>().fingers;
}

bool Input::keyDown(std::string_view key) {
    return std::ranges::count(runState<Input>().keys, key) > 0;
}

void Input::setMultiTouch(bool enabled) {
    runState<Input>().multiTouch = enabled;
}

void Input::noteCoasting() {
    // The frame's number needs no reset: isBusy() stops matching it once the count moves on.
    runState<Input>().coastedInFrame = Time::frameCount();
}

bool Input::isBusy() {
    const Input& input = runState<Input>();
    return !input.fingers.empty() || input.coastedInFrame == Time::frameCount();
}

InputField* Input::focusedField() {
    InputField* field = runState<Input>().focus;
    // A hidden or disabled field keeps the focus without being reported, so typing can reach it
    // again once it is back.
    return field && field->isActiveAndEnabled() ? field : nullptr;
}

Object* Input::targetAt(Vec2 point) {
    if (isSceneOnItsWay()) return nullptr;
    Object* target = DisplayList().hit(point);
    return target && !target->scene().isUnloading() ? target : nullptr;
}

void Input::fingerDown(std::int64_t id, Vec2 point) {
    if (!fingers.empty() && !multiTouch) return;
    fingers.push_back({id, point, true});
    letGo(false); // A second finger turns a press into a pinch.
    // pressedObject stays empty until all fingers are up, so the finger left over from a pinch
    // neither drags nor clicks.
    if (fingers.size() > 1) return;

    pressPoint = point;
    pressedObject = targetAt(point);
    held = pressedObject ? pressedObject->get<Control>() : nullptr;
    focus = pressedObject ? pressedObject->get<InputField>() : nullptr;
    if (held) guarded(*held, [&] { held->press(point); });
}

void Input::fingerMoved(std::int64_t id, Vec2 point) {
    const auto finger = std::ranges::find(fingers, id, &Touch::id);
    if (finger == fingers.end()) return;
    Vec2 step = point - std::exchange(finger->position, point);
    if (!dragging && pressedObject && distance(point, pressPoint) > dragThreshold) {
        // The first step covers the whole way from the press: pressed at x 100, moved to 115 and
        // then to 125, it is 25, not 10.
        step = point - pressPoint;
        beginDrag(step);
    }
    if (dragging && held) guarded(*held, [&] { held->drag(point, step); });
}

void Input::beginDrag(Vec2 way) {
    for (Object* object = pressedObject; object; object = object->parent()) {
        const Handle<Control> control = object->get<Control>();
        if (!control || !control->wantsDrag(way)) continue;
        if (control.get() != held.get()) {
            // This also clears `dragging`, which must therefore be set afterwards. The new control
            // is pressed where the finger went down, before its first drag.
            letGo(false);
            held = control;
            guarded(*held, [&] { held->press(pressPoint); });
        }
        dragging = true;
        return;
    }
}

void Input::fingerUp(std::int64_t id, Vec2 point) {
    // The last movement may still start a drag, which rules out a click.
    fingerMoved(id, point);
    if (std::erase_if(fingers, [id](const Touch& touch) { return touch.id == id; }) == 0) return;
    // A button that dips, or a figure that walks, may have left the finger: a still finger clicks all the same.
    const bool isStill = distance(point, pressPoint) <= dragThreshold;
    const Object* under = pressedObject && !dragging ? targetAt(point) : nullptr;
    const bool slippedOff =
        isStill && under && pressedObject->isActiveInHierarchy() && &under->scene() == &pressedObject->scene();
    letGo(under && (under == pressedObject || slippedOff));
}

void Input::letGo(bool isClick) {
    // All of this is cleared before release() runs, so an action that calls cancel() finds nothing
    // held and causes no second release.
    pressedObject = nullptr;
    dragging = false;
    if (const Handle<Control> control = std::exchange(held, nullptr))
        guarded(*control, [&] { control->release(isClick); });
}

void Input::cancel() {
    fingers.clear();
    letGo(false);
}

void Input::wheel(Vec2 point, float notches) {
    bool used = false;
    for (Object* object = targetAt(point); object && !used; object = object->parent())
        for (const auto& component : object->components())
            if (!used && component->isActiveAndEnabled())
                guarded(*component, [&] { used = component->onWheel(notches); });
}

void Input::key(const std::string& name) {
    InputField* field = focusedField();
    // Keys that go to a focused field never show up in keyDown().
    if (!field)
        keys.push_back(name);
    else if (name == "backspace")
        guarded(*field, [&] { field->eraseLast(); });
    else if (name == "return")
        focus = nullptr;
}

void Input::type(std::string_view characters) {
    if (InputField* field = focusedField()) guarded(*field, [&] { field->type(characters); });
}

void Input::back() {
    const bool overlayIsUp = std::ranges::any_of(Scenes::overlay().children(), &Object::isActive);
    const Scene* scene = overlayIsUp ? &Scenes::overlay().scene() : Scenes::topmost().get();
    if (scene && !scene->isUnloading() && !isSceneOnItsWay()) runState<Scheduler>().offerBackKey(*scene);
}

void Input::endFrame() {
    keys.clear();
    for (Touch& finger : fingers)
        finger.justBegan = false;
}

} // namespace quorrin
