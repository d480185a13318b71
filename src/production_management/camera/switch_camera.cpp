/*
 * Scrolls the production strip sideways to a chosen object. The buttons and the switch functions
 * go through scrollToFirstLockedTransform(), which lets a touch break off the glide; a direct
 * scrollToObject() runs to its end or until another replaces it. The glide itself is a routine
 * kept in currentCorutine, and camMoveActive tells onFrame() whether to watch for touches.
 */
#include "production_management/camera/switch_camera.hpp"

#include "core/logging/orvel_logger.hpp"
#include "core/tutorial/tutorial_controller.hpp"
#include "platform/scene/input.hpp"
#include "platform/services/time.hpp"
#include "platform/widgets/button.hpp"
#include "platform/widgets/scroll_view.hpp"
#include "production/floors/floor_controler.hpp"

namespace quorrin {
namespace {

/// The tap that starts a glide must not stop it.
constexpr float timeBufferBeforeTriggering = 0.4f;
constexpr int lastStageWithoutFastForward = 16;

} // namespace

void SwitchCamera::onStart() {
    leftFastForward->get<Button>()->onClick.add(this, &SwitchCamera::switchToLeftEnd);
    rigthFastForward->get<Button>()->onClick.add(this, &SwitchCamera::switchToRightEnd);
    exclamationMark->get<Button>()->onClick.add(this, &SwitchCamera::switchToRightEnd);
    // Read once at the start, so passing the stage later does not bring up the buttons while this
    // scene runs.
    const bool areOffered = TutorialController::getTutorialStageForProdScene() > lastStageWithoutFastForward;
    leftFastForward->setActive(areOffered);
    rigthFastForward->setActive(areOffered);
}

void SwitchCamera::onFrame() {
    if (!camMoveActive) return;
    timeSinceTriggering += Time::delta();
    // A finger still down after 0.4 seconds also ends the glide, as the test is for a present
    // touch and not for a new one.
    if (Input::touches().empty() || timeSinceTriggering < timeBufferBeforeTriggering) return;
    OrvelLogger::Info("Touch detected!");
    currentCorutine.stop();
    camMoveActive = false;
}

void SwitchCamera::switchToLeftEnd() {
    scrollToFirstLockedTransform(harbour);
}

void SwitchCamera::switchToTrainStation() {
    scrollToFirstLockedTransform(trainStation);
}

void SwitchCamera::switchToRightEnd() {
    const auto floors = find<FloorControler>("Floors");
    // The floors' left value takes precedence, and the first locked one is the fallback. If both
    // are empty, the view stays where it is.
    scrollToFirstLockedTransform(floors->getLeftValue() ? floors->getLeftValue() : floors->getFirstLockedRT());
}

void SwitchCamera::scrollToFirstLockedTransform(Handle<Object> target) {
    if (!target) return;
    scrollToObject(target);
    // Has to follow scrollToObject(), which clears the flag.
    camMoveActive = true;
}

void SwitchCamera::scrollToObject(Handle<Object> target, float duration) {
    if (!target) return;
    camMoveActive = false;
    timeSinceTriggering = 0;
    // The old glide ends before the new one starts; otherwise both would set the offset in turn.
    currentCorutine.stop();
    currentCorutine = startRoutine(glide(target, duration));
}

/// Each frame closes a growing share of what is left of the way, so the view starts gently and settles softly.
Routine SwitchCamera::glide(Handle<Object> target, float duration) {
    // The target may move on, and the strip may grow, while the view is under way.
    const float middle = positionInContent(*target);
    bool hasArrived = false;
    for (float t = 0; !hasArrived;) {
        // The share t adds up over the frames. With a duration of 1 and frames of 0.1 seconds, 0.9
        // of the way is left, then 0.72, then 0.504.
        t += Time::delta() / duration;
        // Half the view's width is taken off to centre the target, and clamping keeps the view
        // within the strip near its ends.
        const Vec2 destination = scrollRect->clamped({middle - scrollRect->object().size().x / 2, 0});
        const Vec2 next = lerp(scrollRect->offset(), destination, t);
        // Within half a unit the view snaps to the destination, so the glide can end before the
        // duration is over.
        hasArrived = (next - destination).squaredLength() < 0.25f;
        scrollRect->stopMovement();
        scrollRect->setOffset(hasArrived ? destination : next);
        co_await nextFrame();
    }
    camMoveActive = false;
}

float SwitchCamera::positionInContent(const Object& target) const {
    // Subtracting the content's origin cancels the current scroll. A target centred at 700 on
    // screen, with the content starting at -300, lies at 1000; a view 400 wide then scrolls to
    // 800.
    return target.screenRect().centre().x - scrollRect->content->screenRect().origin.x;
}

} // namespace quorrin
