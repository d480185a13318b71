/*
 * Looks after the device's account from within a scene. Without an account it waits for the
 * country code and then asks the server for one; with an account it reports the start and sends
 * the user data. The requests run as routines beside the frames, and their results go to the
 * preferences through SetUserId. If the server answers the start report with an unknown status,
 * the path leads back to making an account.
 */
#include "shop_online/account/user_controller.hpp"

#include "core/logging/orvel_logger.hpp"
#include "core/scripts.hpp"
#include "core/switching/scene_change_manager.hpp"
#include "platform/services/device.hpp"
#include "platform/storage/json.hpp"
#include "platform/widgets/label.hpp"
#include "shop_online/account/account_forms.hpp"
#include "shop_online/referral/refer_friends.hpp"
#include "shop_online/sessions/player_sessions_controller.hpp"
#include "shop_online/statistics/statistics_forms.hpp"

#include <fmt/core.h>

namespace quorrin {
namespace {

// Counts all the tries, the first one included.
constexpr int appStartTries = 3;

/// It outlasts the scene that made the account, since the binding may be answered much later.
struct AccountCreation {
    // Turns true when the account is requested, not when it arrives, and is not set back here.
    bool newUserCreated = false;
};

std::shared_ptr<const HttpResponse> sendGet(const std::string& path) {
    return service<Http>().send(FormBase::createGetWebRequest(FormBase::serverUrl(), path));
}

void logFailure(const std::string& text) {
    logRequestFailure(FormBase::serverUrl(), text);
}

/// An answer can hold the secret, so the log only gets its size.
std::string describeAnswer(const HttpResponse& response) {
    return fmt::format("{} bytes", response.body.size());
}

// The texts are taken by value because the routine goes on after handleUserDataRequest has
// returned and its local operatingSystem is gone. The outcome is only logged.
Routine CheckIfUserDataIsComplete(std::string countryCode, std::string operatingSystem) {
    const std::string path = FormBase::apiPath(
        "check_userdata", {UserController::GetUserId(), UserController::GetSecret(), countryCode, operatingSystem});
    const auto response = sendGet(path);
    co_await answerOf(response);
    if (response->succeeded())
        OrvelLogger::Info("Result was = " + describeAnswer(*response));
    else
        logFailure("Error in CheckIfUserDataIsComplete request. Errror: " + response->error);
}

} // namespace

void UserController::onCreate() {
    object().add<ReferFriends>();
    // A new account needs the country code, so the location is requested here, ahead of onStart. A
    // PlayerSessionsController must sit on the same object.
    if (!isUserAlreadyCreated()) get<PlayerSessionsController>()->startLocationRequest();
}

void UserController::onStart() {
    if (isUserAlreadyCreated()) {
        startRoutine(CallStatistcAppStart());
        // Without a country code the call below sends nothing, and the flag gives it a second
        // chance in onFrame.
        userUpdateNeeded = !checkIfCountryCodeIsViable();
        handleUserDataRequest();
    } else if (checkIfCountryCodeIsViable()) {
        startRoutine(RequestCreateUser());
    } else {
        userCreationNeeded = true;
    }
    showAccount();
}

void UserController::onFrame() {
    if (userCreationNeeded && checkIfCountryCodeIsViable()) {
        // Cleared before the request starts, or every further frame would ask for another account.
        userCreationNeeded = false;
        startRoutine(RequestCreateUser());
    }
    // The exchange clears the flag in the same step, so the report gets this one extra try even if
    // the code is still missing.
    if (std::exchange(userUpdateNeeded, false)) handleUserDataRequest();
}

// Making the account

bool UserController::checkIfCountryCodeIsViable() {
    return !PlayerSessionsController::getCountryCode().empty();
}

Routine UserController::RequestCreateUser() {
    // Set before the wait, so that SocialUser sees it even if the bound account is found while
    // this request is still under way.
    runState<AccountCreation>().newUserCreated = true;
    OrvelLogger::Info("System language: " + service<Device>().language());
    CreateUserForm form;
    co_await form.Request();
    // Nothing is stored and nothing is retried here; the next UserController to start without an
    // account asks again.
    if (!form.HasResult()) co_return;
    SetUserId(form.GetId(), form.GetSecret());
    createUAForm();
}

void UserController::createUAForm() {
    startRoutine(AquisitionForm::uploadConversionDataToServer());
}

bool UserController::newUserWasCreated() {
    return runState<AccountCreation>().newUserCreated;
}

void UserController::loadOldUserFoundScene() {
    scripts<SceneChangeManager>()->LoadSceneAdditive("FoundOldUserScene");
}

// Reports

void UserController::handleUserDataRequest() {
    const std::string operatingSystem = CreateUserForm::getBasicOperatingSystem();
    const GeoLocation& location = PlayerSessionsController::session().location;
    // The report is left out unless both the country and the system are known; "NoInfo" stands for
    // an unknown system.
    if (!checkIfCountryCodeIsViable() || location.isFailure() || operatingSystem == "NoInfo") return;
    startRoutine(CheckIfUserDataIsComplete(location.countryCode, operatingSystem));
}

Routine UserController::CallStatistcAppStart() {
    // Kept for the whole routine, as SocialUser may switch the account during a wait and the log
    // should name the one that was reported.
    const std::string userId = GetUserId();
    const std::string path = FormBase::apiPath("statistic_app_start", {userId, GetSecret(), sceneLabel});
    // A failed request or an answer without a status uses up a try, and the next follows without a
    // pause. An unreadable answer ends the routine at once. With two failures and then a status,
    // three requests are sent and the closing error is not logged.
    for (int attempt = 1; attempt <= appStartTries; ++attempt) {
        const auto response = sendGet(path);
        co_await answerOf(response);

        const std::string failed = fmt::format("Error in try #{} in statistic_app_start request. ", attempt);
        if (!response->succeeded()) {
            logFailure(failed + "Errror: " + response->error);
            continue;
        }
        std::optional<Json> answer;
        co_await readAnswer(response, &answer);
        if (!answer) {
            logFailure("Cannot read the answer to statistic_app_start");
            co_return;
        }
        if (getUserIdFrom_statistic_app_start_JSonAnswer(*answer, userId)) co_return;
        logFailure(failed + "Answer with no status: <" + describeAnswer(*response) + ">");
    }
    logFailure("Too many errors in statistic_app_start web request");
}

bool UserController::getUserIdFrom_statistic_app_start_JSonAnswer(const Json& answer, const std::string& userId) {
    if (!answer.has("status")) return false;
    const std::string status = answer["status"].toText();
    // Every status other than these two counts as an unknown account and leads to a new one, which
    // replaces the stored pair. A further good status from the server would have to be added here.
    if (status == "updated" || status == "added")
        OrvelLogger::Info("User <" + userId + "> existiert bereits!");
    else
        startRoutine(RequestCreateUser());
    return true;
}

// What the scene shows of it

void UserController::showAccount() {
    const auto show = [this](const char* name, const std::string& text) {
        // A scene may lack a label; that one is then passed over.
        if (const Handle<Object> label = tryFind(name)) {
            label->get<Label>()->setText(text);
            label->show();
        }
    };
    if (sceneLabel == "map") {
        show("UserIdLabel", "ZUR" + GetUserId());
        show("SecretLabel", "n/a");
    } else if (sceneLabel == "loading" && !GetUserId().empty()) {
        // The id 42 in version 1.5 reads "ZUR42 V1.5".
        show("UserIdLabel", "ZUR" + GetUserId() + " V" + service<Device>().appVersion());
    }
}

void UserController::openInfoPanel() {
    find("Account/InfoPanel")->show();
}

void UserController::closeInfoPanel() {
    find("Account/InfoPanel")->hide();
}

} // namespace quorrin
