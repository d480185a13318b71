/*
 * Signs in to the platform and then walks through a small state machine, one step per frame at
 * most. It first asks whether the platform player already has an account; if so, the device takes
 * that account over, and if not, its own account is bound to the player. Each request waits until
 * both the sign-in and the device's account are there. The object lives in the persistent scene,
 * so a change of scene does not interrupt the exchange.
 */
#include "shop_online/account/social_user.hpp"

#include "core/logging/orvel_logger.hpp"
#include "core/save/save_load_manager.hpp"
#include "core/scripts.hpp"
#include "platform/scene/layout.hpp"
#include "platform/services/sign_in.hpp"
#include "platform/services/time.hpp"
#include "shop_online/account/account_forms.hpp"
#include "shop_online/account/user_controller.hpp"

#include <fmt/core.h>

namespace quorrin {

namespace {

struct SocialUserSlot {
    Handle<SocialUser> instance;
};

bool isAccountReadyForBinding() {
    constexpr std::size_t shortestSecret = 5;
    // A secret of four characters still counts as not ready, one of five is enough.
    return !UserController::GetUserId().empty() && UserController::GetSecret().size() >= shortestSecret;
}

/// The start screen, a journey to another scene and the welcome-back dialog would each take a panel with them.
bool wouldPanelStay() {
    return scripts<SaveLoadManager>() && !SaveLoadManager::isStartAnimationScene() && !Scenes::isChangingBaseScene() &&
           !Scenes::isLoaded("WelcomeBackScene");
}

Routine offerRestore() {
    // Long enough for a scene that has just begun to open its own panels first.
    constexpr double calmSeconds = 0.5;
    // The calm has to be unbroken: a scene change after 0.4 seconds sets the count back to 0, and
    // the full half second starts again.
    for (double calm = 0; calm < calmSeconds; calm = wouldPanelStay() ? calm + Time::delta() : 0)
        co_await nextFrame();
    UserController::loadOldUserFoundScene();
}

} // namespace

SocialUser& SocialUser::Instance() {
    Handle<SocialUser>& instance = runState<SocialUserSlot>().instance;
    // The handle belongs to this run's state, and the object is built by the first call that finds
    // it empty.
    if (!instance) {
        // Both forms must sit on the same object, because onStart fetches them from there.
        const Layout layout =
            group("SocialUser").with<SocialUser>().with<CheckPlatformSavedForm>().with<UserPlatformGameIdForm>();
        instance = Scenes::persistent().instantiate(layout)->get<SocialUser>();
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
    _checkPlatformSavedForm = get<CheckPlatformSavedForm>();
    _userPlatformGameIdForm = get<UserPlatformGameIdForm>();
    // The listener goes in before Authenticate, so that an answer given at once is not missed.
    service<SignIn>().onAuthenticated.add(this, &SocialUser::AuthenticateCallback);
    Authenticate();
}

void SocialUser::Authenticate() {
    OrvelLogger::ReleaseInfo("SocialUser.Authenticate(). Step: Authenticate");
    service<SignIn>().authenticate();
}

void SocialUser::AuthenticateCallback(bool success) {
    // After a failure this stays false, and onFrame then waits in its first state without sending
    // anything.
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

// The binding

template <class Form>
void SocialUser::requestOnceReady(Form& form, State next) {
    // Returning without a change of state makes onFrame try again in the next frame, for as long
    // as it takes.
    if (!hasInfos || !isAccountReadyForBinding()) return;
    // The first two values are the game's account, the third is the platform's id for the player.
    form.Request(UserController::GetUserId(), UserController::GetSecret(), socialUserId, getPlatformName());
    _updateState = next;
}

void SocialUser::onFrame() {
    switch (_updateState) {
    case State::StartCheckPlatformSavedFormRequest:
        requestOnceReady(*_checkPlatformSavedForm, State::WaitForCheckPlatformSavedFormRequestAnswer);
        break;
    case State::WaitForCheckPlatformSavedFormRequestAnswer:
        if (_checkPlatformSavedForm->answerAvailable()) takeBoundAccount();
        break;
    case State::StartUserPlatformGameIdFormRequest:
        requestOnceReady(*_userPlatformGameIdForm, State::WaitForUserPlatformGameIdFormRequestAnswer);
        break;
    case State::WaitForUserPlatformGameIdFormRequestAnswer:
        if (_userPlatformGameIdForm->answerAvailable()) finishBinding();
        break;
    case State::NothingToDo: break;
    }
}

void SocialUser::takeBoundAccount() {
    // An answer whose account was refused by parseResult also ends up here, since the form then
    // holds no id.
    if (!_checkPlatformSavedForm->HasResult()) {
        OrvelLogger::Warning("SocialUser: no account is bound to this player");
        _updateState = State::StartUserPlatformGameIdFormRequest;
        return;
    }
    // The earlier account's cloud save holds the game that the player may want back, so it must not be replaced
    // before they have chosen: whether in this run or, if they leave first, in a later one.
    if (_checkPlatformSavedForm->GetId() != UserController::GetUserId())
        UserController::setFoundAccountAwaitingChoice(true);
    // Has to follow the comparison above: once the new pair is stored, both ids are equal and the
    // switch could no longer be noticed.
    UserController::SetUserId(_checkPlatformSavedForm->GetId(), _checkPlatformSavedForm->GetSecret());
    _updateState = State::NothingToDo;
    // The stored flag brings the offer back in a later run, when the ids already match and no new
    // account was requested.
    if (UserController::newUserWasCreated() || UserController::isFoundAccountAwaitingChoice())
        startRoutine(offerRestore());
}

void SocialUser::finishBinding() {
    // Set whatever the outcome, so a failed binding is not repeated by this object. The state is
    // not saved, and the next run begins again with the check.
    _updateState = State::NothingToDo;
    if (_userPlatformGameIdForm->HasResult())
        OrvelLogger::Warning("SocialUser: UserPlatformGameIdForm status " + _userPlatformGameIdForm->StatusString());
    else
        OrvelLogger::Warning("Error: SocialUser: UserPlatformGameIdForm NOT sent for userID QVT" +
                             UserController::GetUserId());
}

} // namespace quorrin
