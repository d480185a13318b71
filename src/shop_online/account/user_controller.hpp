#pragma once

#include "platform/scene/component.hpp"

namespace quorrin {

class Json;

/// The device's account on the web API: an id and a secret that the server issues and every request carries.
/// In a scene it makes the account if there is none, and otherwise reports the start.
class UserController : public Component {
public:
    /// The label goes with the report; "loading" and "map" also show the account in the scene's "UserIdLabel".
    explicit UserController(std::string sceneLabel) : sceneLabel(std::move(sceneLabel)) {}

    /// Both are empty while the device has no account. The secret belongs in no log line and on no screen.
    static std::string GetUserId();
    static std::string GetSecret();
    static void SetUserId(const std::string& newUserId, const std::string& newSecret);
    static bool isUserAlreadyCreated();
    /// Whether a pair that a server sent may be stored: an id of digits only, and a secret.
    static bool isAcceptableAccount(const std::string& userId, const std::string& secret);
    /// From the moment the sign-in finds the player's earlier account until the player has restored its game or gone
    /// on with this one: the cloud save of that account is not to be replaced, and the offer comes again at each start.
    static bool isFoundAccountAwaitingChoice();
    static void setFoundAccountAwaitingChoice(bool awaiting);

    /// This run of the game has asked for a new account.
    static bool newUserWasCreated();
    static void loadOldUserFoundScene();
    static bool checkIfCountryCodeIsViable();

    void handleUserDataRequest();
    void createUAForm();
    void openInfoPanel();
    void closeInfoPanel();

protected:
    void onCreate() override;
    void onStart() override;
    void onFrame() override;

private:
    void showAccount();
    Routine RequestCreateUser();
    Routine CallStatistcAppStart();
    /// False if the answer has no status. Asks for a new account if the server does not know this one.
    bool getUserIdFrom_statistic_app_start_JSonAnswer(const Json& answer, const std::string& userId);

    std::string sceneLabel;
    /// Both wait for the country code: the account for as long as it takes, the report for one frame.
    bool userCreationNeeded = false;
    bool userUpdateNeeded = false;
};

} // namespace quorrin
