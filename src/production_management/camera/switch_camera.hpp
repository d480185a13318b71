#pragma once

#include "platform/scene/component.hpp"

namespace quorrin {

class ScrollView;

/// Glides the production view to a place, and owns the fast-forward buttons. One glide runs at a time.
class SwitchCamera : public Component {
public:
    Handle<ScrollView> scrollRect;
    Handle<Object> trainStation, harbour;
    Handle<Object> leftFastForward, rigthFastForward, exclamationMark;

    // A touch stops these glides.
    void switchToLeftEnd();
    void switchToTrainStation();
    void switchToRightEnd();
    void scrollToFirstLockedTransform(Handle<Object> target);
    /// A touch does not stop this one. It brings the target as near to the middle as the view can scroll, within
    /// `duration` seconds; with no target it does nothing.
    void scrollToObject(Handle<Object> target, float duration = 5);
    /// False once the last glide has arrived or was stopped.
    bool isGliding() const { return currentCorutine.isRunning(); }

protected:
    void onStart() override;
    void onFrame() override;

private:
    Routine glide(Handle<Object> target, float duration);
    float positionInContent(const Object& target) const;

    RoutineHandle currentCorutine;
    /// A glide runs that a touch may stop.
    bool camMoveActive = false;
    float timeSinceTriggering = 0;
};

} // namespace quorrin
