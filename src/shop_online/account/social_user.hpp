#pragma once

#include "platform/scene/component.hpp"

namespace quorrin {

class CheckPlatformSavedForm;
class UserPlatformGameIdForm;

/// Signs the player in to the platform's game services, once in a run, and binds the account to that
/// player. If they have an earlier account, the device switches to it.
class SocialUser : public Component {
public:
    static SocialUser& Instance();
    /// The sign-in has succeeded.
    static bool HasInfos();

    static std::string getPlatformName() { return getPlatformNames().front(); }
    static std::vector<std::string> getPlatformNames() { return {"GooglePlayGames", "AppleGameCenter"}; }

    const std::string& GetUserId() const { return socialUserId; }
    const std::string& GetUserName() const { return userName; }

protected:
    void onStart() override;
    void onFrame() override;

private:
    enum class State {
        StartCheckPlatformSavedFormRequest,
        WaitForCheckPlatformSavedFormRequestAnswer,
        StartUserPlatformGameIdFormRequest,
        WaitForUserPlatformGameIdFormRequestAnswer,
        NothingToDo,
    };

    static void initAndroid();
    void Authenticate();
    void AuthenticateCallback(bool success);
    template <class Form>
    void requestOnceReady(Form& form, State next);
    void takeBoundAccount();
    void finishBinding();

    std::string userName;
    std::string socialUserId;
    bool hasInfos = false;
    Handle<CheckPlatformSavedForm> _checkPlatformSavedForm;
    Handle<UserPlatformGameIdForm> _userPlatformGameIdForm;
    State _updateState = State::StartCheckPlatformSavedFormRequest;
};

} // namespace quorrin
