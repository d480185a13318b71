#pragma once

#include "platform/scene/component.hpp"

namespace quorrin {

/// Starts the push service, and marks the session when the player came in through a push.
class PushNotificationStarter : public Component {
protected:
    void onCreate() override;

private:
    static void HandleNotificationOpened();
};

} // namespace quorrin
