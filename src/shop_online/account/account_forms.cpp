/*
 * Builds the account requests for the web API and turns their answers into an id and secret or a
 * status. The forms with parameters store them first and then start the request, because
 * getApiParameterString makes the path from what is stored. Callers read the outcome through
 * HasResult and the getters once the answer is in.
 */
#include "shop_online/account/account_forms.hpp"

#include "core/logging/orvel_logger.hpp"
#include "platform/services/device.hpp"
#include "platform/storage/json.hpp"
#include "platform/text/strings.hpp"
#include "shop_online/account/user_controller.hpp"
#include "shop_online/attribution/attribution_script.hpp"
#include "shop_online/sessions/player_sessions_controller.hpp"

namespace quorrin {
namespace {

// The server may send an id as 42 or as "42", and both become the same text. Any other kind of
// value becomes empty, which isAcceptableAccount refuses.
std::string textOrNumber(const Json& value) {
    return value.isString() || value.isNumber() ? value.toText() : "";
}

} // namespace

bool AccountForm::parseResult(const Json& answer) {
    id = textOrNumber(answer["id"]);
    secret = textOrNumber(answer["secret"]);
    if (UserController::isAcceptableAccount(id, secret)) {
        OrvelLogger::Info("Found id " + id);
    } else {
        // HasResult looks at the id alone, so a refused pair must be cleared: the id "12a" would
        // otherwise pass for a result.
        id = secret = "";
        OrvelLogger::Warning("The answer holds no account");
    }
    // True even without an account, so a caller has to ask HasResult.
    return true;
}

std::string CreateUserForm::getBasicOperatingSystem() {
    // The system's text only has to contain the name: "Android OS 13" gives "Android".
    for (const char* system : {"Android", "iOS"})
        if (contains(service<Device>().operatingSystem(), system)) return system;
    return "NoInfo";
}

std::string CreateUserForm::getApiParameterString() const {
    // The segments carry no names, so their order is their meaning.
    return pathSegments({service<Device>().model(), service<Device>().language(), getBasicOperatingSystem(),
                         AttributionScript::installSource(), PlayerSessionsController::getCountryCode()});
}

Routine CreateUserForm::Request() {
    const Device& device = service<Device>();
    OrvelLogger::Info("CreateUserForm.Request(" + device.model() + ", " + device.language() + ")");
    return requestITso("create_user");
}

void CheckPlatformSavedForm::Request(std::string userId, std::string userSecret, std::string platformId,
                                     std::string platform) {
    parameters = {std::move(userId), std::move(userSecret), std::move(platformId), std::move(platform)};
    startRoutine(requestITso("check_platform_saved"));
}

void UserPlatformGameIdForm::Request(std::string userId, std::string secret, std::string platformId,
                                     std::string platform) {
    parameters = {std::move(userId), std::move(secret), std::move(platformId), std::move(platform)};
    startRoutine(requestITso("add_user_platform_game_id"));
}

bool UserPlatformGameIdForm::IsStatusOk() const {
    // "already_saved" counts too, so asking for the same binding twice still ends well.
    return contains(StatusString(), "added") || contains(StatusString(), "already_saved");
}

bool UserPlatformGameIdForm::parseResult(const Json& answer) {
    // Dropping the earlier status first keeps a repeated request without a status from showing the
    // old one.
    statusString.reset();
    if (answer.has("status"))
        statusString = answer["status"].toText();
    else
        OrvelLogger::Warning("The answer to add_user_platform_game_id holds no status");
    return true;
}

} // namespace quorrin
