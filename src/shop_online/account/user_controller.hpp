#pragma once

#include "platform/scene/component.hpp"

namespace quorrin {

/// The device's account on the web API: an id and a secret that the server issues and every request carries.
class UserController : public Component {
public:
    /// Both are empty while the device has no account. The secret belongs in no log line and on no screen.
    static std::string GetUserId();
    static std::string GetSecret();
    static void SetUserId(const std::string& newUserId, const std::string& newSecret);
    static bool isUserAlreadyCreated();
    /// Whether a pair that a server sent may be stored: an id of digits only, and a secret.
    static bool isAcceptableAccount(const std::string& userId, const std::string& secret);
};

} // namespace quorrin
