#include "shop_online/account/social_user.hpp"

#include "core/logging/orvel_logger.hpp"
#include "platform/scene/layout.hpp"
#include "platform/services/sign_in.hpp"

#include <fmt/core.h>

namespace quorrin {

namespace {

struct SocialUserSlot {
    Handle<SocialUser> instance;
};

} // namespace

SocialUser& SocialUser::Instance() {
    Handle<SocialUser>& instance = runState<SocialUserSlot>().instance;
    if (!instance) {
        instance = Scenes::persistent().instantiate(group("SocialUser").with<SocialUser>())->get<SocialUser>();
        initAndroid();
    }
    return *instance;
}

bool SocialUser::HasInfos() {
    return Instance().hasInfos;
}

void SocialUser::initAndroid() {
    OrvelLogger::ReleaseInfo("SocialUser.initAndroid(). Step: Build");
    OrvelLogger::ReleaseInfo("SocialUser.initAndroid(). Step: InitializeInstance");
    service<SignIn>().initialise(true);
    OrvelLogger::ReleaseInfo("SocialUser.initAndroid(). Step: Activate");
}

void SocialUser::onStart() {
    service<SignIn>().onAuthenticated.add(this, &SocialUser::AuthenticateCallback);
    Authenticate();
}

void SocialUser::Authenticate() {
    OrvelLogger::ReleaseInfo("SocialUser.Authenticate(). Step: Authenticate");
    service<SignIn>().authenticate();
}

void SocialUser::AuthenticateCallback(bool success) {
    hasInfos = success;
    if (!success) {
        // A device without an account cannot sign in, and that is no fault.
        OrvelLogger::Log(service<SignIn>().isSetUp() ? OrvelLogger::LError : OrvelLogger::LWarning,
                         "SocialUser: authentication failed");
        return;
    }
    const PlatformPlayer player = service<SignIn>().localPlayer();
    userName = player.name;
    socialUserId = player.id;
    OrvelLogger::Info(
        fmt::format("SocialUser: signed in as {}, id {}, underage {}", userName, socialUserId, player.isUnderage));
}

} // namespace quorrin
