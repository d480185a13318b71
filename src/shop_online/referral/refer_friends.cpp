/*
 * Exchanges referral data with the web API in two ways. Fetching the bonus goes through the form
 * base, with parseResult reading the answer into the preferences. Reporting a referral posts a
 * small JSON body directly and only logs how it went.
 */
#include "shop_online/referral/refer_friends.hpp"

#include "core/logging/orvel_logger.hpp"
#include "platform/storage/json.hpp"
#include "platform/storage/preferences.hpp"
#include "platform/text/strings.hpp"
#include "shop_online/account/user_controller.hpp"

#include <charconv>

namespace quorrin {
namespace {

constexpr const char* formKeyRefer = "refer_player";
constexpr const char* formKeyAllReferred = "get_referred_players";

} // namespace

std::string ReferFriends::getApiParameterString() const {
    return pathSegments({UserController::GetUserId(), UserController::GetSecret()});
}

Routine ReferFriends::Request() {
    co_await requestITso(formKeyAllReferred);
    OrvelLogger::Info("Request started");
}

bool ReferFriends::parseResult(const Json& answer) {
    // A missing bonus still counts as a handled answer and leaves the stored one as it was.
    if (!answer.has("bonus")) {
        OrvelLogger::Warning("The answer to get_referred_players holds no bonus");
        return true;
    }
    const std::string text = trim(answer["bonus"].toText());
    int bonus = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), bonus);
    // The whole text must be one number that fits an int: "12" passes, while "12a", an empty text
    // or too large a value fails before anything is stored.
    if (error != std::errc() || end != text.data() + text.size()) return false;
    Preferences::setInt("bonus_by_friend_referring", bonus);
    OrvelLogger::Info("Found bonuses = " + std::to_string(bonus));
    return true;
}

void ReferFriends::sendNewReferPlayerRequest(const std::string& invitedUser) {
    // The id goes in without quotes, so 1207 becomes {"userid_referrer":1207}.
    startRoutine(sendReferPlayerRequestToServer(R"({"userid_referrer":)" + invitedUser + "}"));
}

// The body is taken by value because the routine outlives the call that starts it.
Routine ReferFriends::sendReferPlayerRequestToServer(std::string jsonString) {
    const auto response = service<Http>().send(
        createPostWebRequest(serverUrl(), formKeyRefer + getApiParameterString(), std::move(jsonString), false));
    co_await answerOf(response);
    if (response->succeeded())
        OrvelLogger::Fine("SaveLoadManager: Referring player upload complete!");
    else
        OrvelLogger::Warning("SaveLoadManager: Referring player upload failed! " + response->error);
}

} // namespace quorrin
