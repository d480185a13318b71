#pragma once

#include "platform/scene/signal.hpp"
#include "platform/services/service.hpp"

#include <string>

namespace quorrin {

struct PlatformPlayer {
    std::string name;
    std::string id;
    bool isUnderage = false;
};

/// The platform's game services, which know the player across devices.
class SignIn : public Service {
public:
    virtual void initialise(bool debugLog) = 0;
    /// Whether the device has an account to sign in with.
    virtual bool isSetUp() const = 0;
    /// `onAuthenticated` tells later whether it succeeded.
    virtual void authenticate() = 0;
    /// Empty until a sign-in has succeeded.
    virtual PlatformPlayer localPlayer() const = 0;

    Signal<bool> onAuthenticated;
};

} // namespace quorrin
