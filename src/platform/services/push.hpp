#pragma once

#include "platform/services/service.hpp"

#include <functional>
#include <string>

namespace quorrin {

/// Notifications that a server sends to the device.
class Push : public Service {
public:
    /// `onOpened` is called whenever the player taps a push, for the rest of the run.
    virtual void initialise(const std::string& appId, std::function<void()> onOpened) = 0;
    /// Whether a push that arrives during play is shown like any other.
    virtual void setShownInForeground(bool shown) = 0;
};

} // namespace quorrin
