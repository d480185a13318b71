#pragma once

#include "platform/scene/component.hpp"
#include "shop_online/sessions/session_record.hpp"

namespace quorrin {

/// Divides the player's time into sessions, looks up the device's country, keeps the session file, and uploads
/// each finished session when the next one begins.
class PlayerSessionsController : public Component {
public:
    static const PlaySession& session();
    static int getTotalSessions();
    /// Empty before the first lookup has ended, "123" after a failed one.
    static std::string getCountryCode();
    static void endCurrentSession();
    static void setStateOfCameFromPushNotification();
    static SessionTicks calculateTotalsessionTime(SessionTicks endTime);
    static void aggregateSessionValues();

    void startNewSession();
    void startLocationRequest();
    void saveSessionToJSON();

protected:
    void onStart() override;
    void onFrame() override;

private:
    void loadSessionFromJSON();
    void takeOver(PlayerSessionDataForm file);
    void initializeSession();
    static void setSessionValues();
    /// The text of the session file; empty if there is none.
    static std::string getJSON();
    void continueSession(SessionTicks timeAway);
    Routine lookUpLocation();
    Routine uploadSession();

    bool isLoaded = false;
    /// A resume came too soon after the end to be a real one; this scene then waits for a new session.
    bool isCalculationError = false;
};

} // namespace quorrin
