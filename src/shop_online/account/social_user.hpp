#pragma once

#include "platform/scene/component.hpp"

namespace quorrin {

/// Signs the player in to the platform's game services, once in a run.
class SocialUser : public Component {
public:
    static SocialUser& Instance();
    /// The sign-in has succeeded.
    static bool HasInfos();

    const std::string& GetUserId() const { return socialUserId; }
    const std::string& GetUserName() const { return userName; }

protected:
    void onStart() override;

private:
    static void initAndroid();
    void Authenticate();
    void AuthenticateCallback(bool success);

    std::string userName;
    std::string socialUserId;
    bool hasInfos = false;
};

} // namespace quorrin
