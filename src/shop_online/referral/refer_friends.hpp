#pragma once

#include "shop_online/web/form_base.hpp"

namespace quorrin {

/// Reports a referral to the web API, and fetches the bonus that the player has earned by referring friends.
class ReferFriends : public FormBase {
public:
    /// Stores the bonus under the preference "bonus_by_friend_referring".
    Routine Request();
    void sendNewReferPlayerRequest(const std::string& invitedUser);

protected:
    std::string getApiParameterString() const override;
    bool parseResult(const Json& answer) override;

private:
    Routine sendReferPlayerRequestToServer(std::string jsonString);
};

} // namespace quorrin
