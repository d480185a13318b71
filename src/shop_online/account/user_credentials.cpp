/*
 * Keeps the account and the pending choice in the preferences. The getters read the store on each
 * call, so a switch made by SetUserId is seen by the next caller without any notice.
 */
#include "core/logging/orvel_logger.hpp"
#include "platform/storage/preferences.hpp"
#include "shop_online/account/user_controller.hpp"

namespace quorrin {
namespace {

constexpr const char* awaitingChoiceKey = "FoundAccountAwaitsChoice";

} // namespace

std::string UserController::GetUserId() {
    return Preferences::getString("userid");
}

std::string UserController::GetSecret() {
    return Preferences::getString("secret");
}

// The pair is stored unchecked; AccountForm has already put it through isAcceptableAccount.
void UserController::SetUserId(const std::string& newUserId, const std::string& newSecret) {
    Preferences::setString("userid", newUserId);
    Preferences::setString("secret", newSecret);
    OrvelLogger::Info("The user has now the id: QVT" + newUserId);
}

bool UserController::isFoundAccountAwaitingChoice() {
    return Preferences::getInt(awaitingChoiceKey) == 1;
}

void UserController::setFoundAccountAwaitingChoice(bool awaiting) {
    // Leaves the store and the log alone when nothing changes.
    if (awaiting == isFoundAccountAwaitingChoice()) return;
    if (awaiting)
        Preferences::setInt(awaitingChoiceKey, 1);
    else
        Preferences::deleteKey(awaitingChoiceKey);
    OrvelLogger::Info(awaiting ? "The earlier game waits for the player's choice, and the cloud save keeps it"
                               : "The player has chosen, and the cloud save follows this device again");
}

bool UserController::isUserAlreadyCreated() {
    // An id without its secret counts as no account.
    return !GetUserId().empty() && !GetSecret().empty();
}

bool UserController::isAcceptableAccount(const std::string& userId, const std::string& secret) {
    // "1234" with a secret passes, while "12a", "-5" and an empty id do not.
    return !userId.empty() && userId.find_first_not_of("0123456789") == std::string::npos && !secret.empty();
}

} // namespace quorrin
